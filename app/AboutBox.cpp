/*
 * Builds a fixed-size modal dialog whose controls sit at coordinates given in twips, with no
 * layout manager. The caption, title and picture are read from the application object, so
 * setUpApplication() has to run before the box is made. The constructor places the controls and
 * connects the two buttons; showAboutBox() then waits in exec() until the dialog is closed.
 */
#include "AboutBox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "DialogFont.h"
#include "DialogTwips.h"
#include "SystemInfo.h"
#include "Trace.h"

namespace quillon {
namespace {

// The parent owns the label, so a caller keeps the pointer only to change it further, as the
// disclaimer does. The plain text format stops Qt from reading tags in a string as markup.
QLabel* label(QWidget* parent, const char* name, const QString& text, double left, double top,
              double width, double height) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTwipsGeometry(l, left, top, width, height);
    return l;
}

}  // namespace

// Each arg() fills the lowest-numbered marker left, so the calls must stay in the order major,
// minor, patch.
QString AboutBox::versionText() {
    return QStringLiteral("Version %1.%2.%3")
        .arg(QUILLON_VERSION_MAJOR)
        .arg(QUILLON_VERSION_MINOR)
        .arg(QUILLON_VERSION_PATCH);
}

AboutBox::AboutBox(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    const QString title = QApplication::applicationName();
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About ") + title);
    setFont(dialogFont());
    setFixedSizeTwips(this, 8355, 4230);

    // The logo: the application's icon, in a box of the picture's size.
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    setTwipsGeometry(icon, 240, 120, 4260, 1950);
    // Read after the geometry is set, as the size comes from it. The box is 4260 by 1950 twips, so
    // the height decides and the square icon fits whole.
    const int side = std::min(icon->width(), icon->height());
    icon->setPixmap(QApplication::windowIcon().pixmap(QSize(side, side), devicePixelRatioF()));
    icon->setAlignment(Qt::AlignCenter);

    label(this, "lblTitle", title, 4920, 360, 2325, 240);
    label(this, "lblVersion", versionText(), 4920, 1140, 2805, 225);
    label(this, "lblDescription",
          QStringLiteral("A viewer for the board data of bed-of-nails test fixtures, built on Qt "
                         "and libmdb."),
          120, 2520, 7845, 210);
    label(this, "Label1",
          QStringLiteral("Questions and reports: the Quillon developers, with the board file and "
                         "the steps that led there."),
          120, 2880, 7845, 210);

    // The engraved separator: a grey line over a white one twice as thick.
    new LineControl(this, QStringLiteral("Line1Light"), -15, 8400, 3300, 2, QColor(Qt::white));
    // Made after the white line: a later sibling is stacked on top, so the grey stays visible
    // where the two overlap.
    new LineControl(this, QStringLiteral("Line1"), -30, 8400, 3285, 1, QColor(128, 128, 128));

    QLabel* disclaimer =
        label(this, "lblDisclaimer",
              QStringLiteral("Warning: Quillon shows only what a board file holds. Check each "
                             "position against the fixture and its drawings before you act on it."),
              135, 3465, 6030, 585);
    // The text is too long for one line. The label ends at 135 + 6030 = 6165 twips, short of the
    // buttons, which start at 6765.
    disclaimer->setWordWrap(true);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    setTwipsGeometry(ok, 6765, 3345, 1260, 345);
    // The default button takes Enter; a dialog's Esc rejects it: both close the box.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* sysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    setTwipsGeometry(sysInfo, 6780, 3795, 1245, 345);
    connect(sysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(); });
}

// A missing tool or a failing start both end in the one message; the About box stays open.
void AboutBox::StartSysInfo() {
    if (startSystemInformationTool()) return;
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(),
                    QStringLiteral("System Information Is Unavailable At This Time"),
                    QMessageBox::Ok, this);
    box.exec();
}

void showAboutBox(QWidget* owner) {
    AboutBox about(owner);
    // Has to come before exec(), which returns only when the box is closed.
    traceWhenActive(about, QStringLiteral("dialog: about"));
    about.exec();
}

}  // namespace quillon
