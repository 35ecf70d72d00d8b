/*
 * Builds the key legend as a fixed-size dialog and runs it modally. The constructor walks two
 * constant tables, one of captions and one of separator lines, and places a control for each entry
 * in twips, so changing the legend means editing the tables. showHelpContents() creates the
 * window, waits for it and reports an exception through the main window.
 */
#include "HelpWindow.h"

#include <QLabel>
#include <QPushButton>
#include <exception>

#include "DialogFont.h"
#include "DialogTwips.h"
#include "Trace.h"
#include "viewer/WindowInterface.h"

namespace quillon {
namespace {

struct Legend {
    const char* name;
    double top;
    double width;
    // UTF-16, since the arrows in one of the captions are outside Latin-1.
    const char16_t* caption;
};

// Places in twips: every label stands at left 840 and is 255 high.
constexpr Legend kLegend[] = {
    {"Label1", 240, 3855, u"Find Componet--------[C]"},
    {"Label2", 600, 3855, u"Find Nail------------------[A]"},
    {"Label3", 960, 3855, u"Find Pin-------------------[P]"},
    {"Label4", 1320, 3855, u"Find Net------------------[N]"},
    {"Label5", 1920, 3975, u"Zoom in -----------------[=] (Double clike left mouse)"},
    {"Label6", 2280, 3975, u"Zoom Out---------------[-] (Double clike left mouse)"},
    {"Label7", 2640, 3975, u"Zoom Perfect---------[Z]"},
    {"Label10", 3000, 3975, u"Zoom Customer------Right mouse drag box"},
    {"Label11", 3360, 3975, u"Drag View----------------Left mouse drag"},
    {"Label8", 3720, 3975, u"Turn ----------------------[ ](Space)"},
    {"Label12", 4320, 3975, u"Move Wiew window ---------[\u2190,\u2191,\u2192,\u2193]"},
    {"Label9", 5040, 3975, u"Help  --------------------[F1]"},
    {"Label13", 5400, 3975, u"Open/Close navigator----------[F3]"},
};

// Engraved separators across the window: a dark line, and a light one just below it.
struct Separator {
    const char* dark;
    double darkY;
    const char* light;
    double lightY;
};
// Both lines of a pair are 1 pixel thick, and the light one lies 30 or 35 twips lower; at 96 dpi,
// where a pixel is 15 twips, 30 twips are 2 pixels.
constexpr Separator kSeparators[] = {
    {"Line1", 1680, "Line3", 1715},
    {"Line2", 4080, "Line4", 4110},
    {"Line6", 4800, "Line5", 4830},
};
constexpr double kWidth = 4935;
// The Close button ends at 5880 + 375 = 6255, 255 twips above this edge. Rows added at the end of
// the legend have to push both the button and this height down.
constexpr double kHeight = 6510;
// 15 twips short of the window's right edge.
constexpr double kLineEnd = 4920;

}  // namespace

HelpWindow::HelpWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Help"));
    setFont(dialogFont());
    setFixedSizeTwips(this, kWidth, kHeight);

    for (const Legend& l : kLegend) {
        auto* label = new QLabel(QString::fromUtf16(l.caption), this);
        label->setObjectName(QString::fromLatin1(l.name));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setTwipsGeometry(label, 840, l.top, l.width, 255);
    }
    for (const Separator& s : kSeparators) {
        // The window is the parent of the lines and deletes them, so no pointer is kept.
        new LineControl(this, QString::fromLatin1(s.dark), 0, kLineEnd, s.darkY, 1,
                        QPalette::WindowText);
        new LineControl(this, QString::fromLatin1(s.light), 0, kLineEnd, s.lightY, 1,
                        QPalette::Base);
    }

    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    setTwipsGeometry(close, 1080, 5880, 2175, 375);
    // The default button takes Enter; a dialog's Esc rejects it: both close the window.
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void showHelpContents(QWidget* owner, WindowInterface& window) {
    QString error;
    try {
        // The window is destroyed at the end of the try block, also when exec() throws, so the
        // message box appears after it has gone.
        HelpWindow help(owner);
        traceWhenActive(help, QStringLiteral("dialog: help"));
        help.exec();
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
    }
    if (!error.isEmpty()) window.showMessage(error, MessageIcon::None);
}

}  // namespace quillon
