// Help > Contents (F1) and Help > About: the legend and the About box as written, their places in
// twips, the keys that close them, and "&System Info..." with and without a tool on PATH.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "AboutBox.h"
#include "DialogTwips.h"
#include "HelpWindow.h"
#include "MainWindow.h"
#include "Modal.h"
#include "SurfaceWidget.h"

using namespace quillon;
using quillon::test::whenModal;

namespace {

// Each of the four numbers is converted on its own, at the scale of `w`, so an expected rectangle
// goes through the same conversion as the sizes checked beside it. At 15 twips to a pixel, a left
// of 840 gives 56 and a height of 255 gives 17.
QRect twipsRect(const QWidget* w, double left, double top, double width, double height) {
    return QRect(twipsToPixels(w, left), twipsToPixels(w, top), twipsToPixels(w, width),
                 twipsToPixels(w, height));
}

// One row of the legend, measured in twips. There is no left or height because the test gives each
// label the same ones, 840 and 255.
struct Caption {
    const char* name;
    double top;
    double width;
    QString text;
};

// The texts are compared character for character, dashes and spelling included, so a change to a
// caption in the window needs the same change here. Rows go by their top, not by the number in
// their name. The wider gaps leave room for the separators: Label4 ends at 1320 + 255 = 1575 and
// Label5 starts at 1920, with lines at 1680 and 1715 between them.
const Caption kLegend[] = {
    {"Label1", 240, 3855, QStringLiteral("Find Componet--------[C]")},
    {"Label2", 600, 3855, QStringLiteral("Find Nail------------------[A]")},
    {"Label3", 960, 3855, QStringLiteral("Find Pin-------------------[P]")},
    {"Label4", 1320, 3855, QStringLiteral("Find Net------------------[N]")},
    {"Label5", 1920, 3975,
     QStringLiteral("Zoom in -----------------[=] (Double clike left mouse)")},
    {"Label6", 2280, 3975, QStringLiteral("Zoom Out---------------[-] (Double clike left mouse)")},
    {"Label7", 2640, 3975, QStringLiteral("Zoom Perfect---------[Z]")},
    {"Label10", 3000, 3975, QStringLiteral("Zoom Customer------Right mouse drag box")},
    {"Label11", 3360, 3975, QStringLiteral("Drag View----------------Left mouse drag")},
    {"Label8", 3720, 3975, QStringLiteral("Turn ----------------------[ ](Space)")},
    {"Label12", 4320, 3975,
     QString::fromUtf8("Move Wiew window ---------[\u2190,\u2191,\u2192,\u2193]")},
    {"Label9", 5040, 3975, QStringLiteral("Help  --------------------[F1]")},
    {"Label13", 5400, 3975, QStringLiteral("Open/Close navigator----------[F3]")},
};

// A main window shown and active, with no board loaded.
struct Shown {
    MainWindow w{QString{}};
    Shown() {
        w.show();
        // A window's shortcuts answer only while it is active, so the F1 test depends on this
        // wait. It is an EXPECT because the fatal ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
};

}  // namespace

// The checks run in the callback while the window is open. The callback has to be registered
// before the key is pressed, because the key click comes back only once the modal window has
// closed.
TEST(HelpWindow, F1BeforeALoadShowsTheLegendAsWritten) {
    Shown s;
    // An ASSERT in the callback leaves only the lambda, so `seen` alone would not show that the
    // later checks were reached. This flag is set after the last of them.
    bool checked = false;
    auto seen = whenModal<HelpWindow>([&](HelpWindow* help) {
        EXPECT_EQ(help->windowTitle(), QStringLiteral("Help"));
        // The written size is the inside: the frame comes around it, and every control fits.
        EXPECT_EQ(help->size(), QSize(twipsToPixels(help, 4935), twipsToPixels(help, 6510)));
        // geometry() is given in the parent's coordinates, so it can be compared with the window's
        // rect() for controls placed directly on the window.
        for (const QWidget* c : help->findChildren<QWidget*>())
            EXPECT_TRUE(help->rect().contains(c->geometry())) << c->objectName().toStdString();
        // The hint is two flags in one, minimize and maximize, and the test passes only if neither
        // is set.
        EXPECT_FALSE(help->windowFlags() & Qt::WindowMinMaxButtonsHint);
        for (const Caption& c : kLegend) {
            SCOPED_TRACE(c.name);
            auto* label = help->findChild<QLabel*>(QString::fromLatin1(c.name));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), c.text);
            EXPECT_EQ(label->geometry(), twipsRect(help, 840, c.top, c.width, 255));
            // Each caption fits its label on one line.
            EXPECT_LE(label->fontMetrics().horizontalAdvance(c.text), label->width());
        }
        auto* close = help->findChild<QPushButton*>(QStringLiteral("cmdClose"));
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->text(), QStringLiteral("&Close"));
        EXPECT_TRUE(close->isDefault());
        EXPECT_EQ(close->geometry(), twipsRect(help, 1080, 5880, 2175, 375));
        checked = true;
        // Closing the window here is what lets the key click below return.
        help->reject();
    });
    QTest::keyClick(&s.w, Qt::Key_F1);
    EXPECT_TRUE(*seen);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(s.w.findChildren<HelpWindow*>().isEmpty());  // destroyed when closed
}

// Each separator is a dark line with a light one just below it. At 15 twips to a pixel, the first
// pair at 1680 and 1715 falls on rows 112 and 114. The test checks both the geometry of the
// controls and the pixels they paint.
TEST(HelpWindow, SeparatorsAreEngravedInTheSystemColours) {
    // Opened with show(), not modally, so the test goes on at once and needs no callback.
    HelpWindow help(nullptr);
    help.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    // Positions in the grabbed image match widget positions as long as the device pixel ratio is
    // 1.
    const QImage shot = help.grab().toImage();
    // The expected colours come from the window's own palette, so the test does not depend on the
    // colour scheme in use.
    const QColor dark = help.palette().color(QPalette::WindowText);
    const QColor light = help.palette().color(QPalette::Base);
    const struct {
        const char* name;
        double y;
        QColor color;
    } lines[] = {{"Line1", 1680, dark},  {"Line3", 1715, light}, {"Line2", 4080, dark},
                 {"Line4", 4110, light}, {"Line6", 4800, dark},  {"Line5", 4830, light}};
    for (const auto& l : lines) {
        SCOPED_TRACE(l.name);
        auto* line = help.findChild<LineControl*>(QString::fromLatin1(l.name));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->geometry(),
                  QRect(0, twipsToPixels(&help, l.y), twipsToPixels(&help, 4920), 1));
        // Each line is one pixel high, so this row is the whole of it. Sampling both ends and the
        // middle shows that it is painted over its full width.
        const int y = twipsToPixels(&help, l.y);
        // From the left edge to x 4920, a pixel short of the window's inside.
        for (const int x : {0, shot.width() / 2, twipsToPixels(&help, 4920) - 1})
            EXPECT_EQ(shot.pixelColor(x, y), l.color) << x;
    }
}

// A dynamic property marks each window once it has been seen. If the same object were opened
// again, the next round would find the mark. Comparing pointers would prove less, since a new
// window may get the address of a destroyed one.
TEST(HelpWindow, EnterAndEscCloseANewWindowEachTime) {
    Shown s;
    // Qt has separate codes for the main Enter key (Key_Return) and the one on the keypad
    // (Key_Enter), so both are tried.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        bool fresh = false;
        auto seen = whenModal<HelpWindow>([&](HelpWindow* help) {
            fresh = !help->property("seen").isValid();
            help->setProperty("seen", true);
            QTest::keyClick(help, key);
        });
        s.w.action(QStringLiteral("mnuHelpContents"))->trigger();
        EXPECT_TRUE(*seen);
        EXPECT_TRUE(fresh);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// As with the help window, all checks run inside the callback, and the action's trigger() returns
// only after reject() has closed the box.
TEST(AboutBox, ShowsTheTitleVersionAndTextsInTheirPlaces) {
    Shown s;
    bool checked = false;
    auto seen = whenModal<AboutBox>([&](AboutBox* about) {
        EXPECT_EQ(about->windowTitle(), QStringLiteral("About Quillon"));
        EXPECT_EQ(about->size(), QSize(twipsToPixels(about, 8355), twipsToPixels(about, 4230)));
        for (const QPushButton* b : about->findChildren<QPushButton*>())
            EXPECT_TRUE(about->rect().contains(b->geometry())) << b->objectName().toStdString();
        // A label that is not found yields a marker text, so the comparisons fail with a readable
        // message instead of dereferencing null. The marker is not empty, so for the two isEmpty()
        // checks it is the table of places that proves the labels exist.
        auto text = [about](const char* name) {
            auto* l = about->findChild<QLabel*>(QString::fromLatin1(name));
            return l ? l->text() : QStringLiteral("<missing>");
        };
        EXPECT_EQ(text("lblTitle"), QStringLiteral("Quillon"));
        EXPECT_EQ(text("lblVersion"), QStringLiteral("Version 1.3.0"));
        EXPECT_TRUE(text("lblDisclaimer").startsWith(QStringLiteral("Warning: ")));
        EXPECT_FALSE(text("lblDescription").isEmpty());
        EXPECT_FALSE(text("Label1").isEmpty());
        // Built inside the callback because twipsRect() needs the live box for its scale.
        const struct {
            const char* name;
            QRect place;
        } places[] = {
            {"picIcon", twipsRect(about, 240, 120, 4260, 1950)},
            {"lblTitle", twipsRect(about, 4920, 360, 2325, 240)},
            {"lblVersion", twipsRect(about, 4920, 1140, 2805, 225)},
            {"lblDescription", twipsRect(about, 120, 2520, 7845, 210)},
            {"Label1", twipsRect(about, 120, 2880, 7845, 210)},
            {"lblDisclaimer", twipsRect(about, 135, 3465, 6030, 585)},
            {"cmdOK", twipsRect(about, 6765, 3345, 1260, 345)},
            {"cmdSysInfo", twipsRect(about, 6780, 3795, 1245, 345)},
        };
        for (const auto& p : places) {
            auto* w = about->findChild<QWidget*>(QString::fromLatin1(p.name));
            ASSERT_NE(w, nullptr) << p.name;
            EXPECT_EQ(w->geometry(), p.place) << p.name;
        }
        // The loop above has already asserted that a widget with this name exists, as it has for
        // the two buttons read next.
        auto* icon = about->findChild<QLabel*>(QStringLiteral("picIcon"));
        EXPECT_FALSE(icon->pixmap().isNull());
        auto* ok = about->findChild<QPushButton*>(QStringLiteral("cmdOK"));
        EXPECT_EQ(ok->text(), QStringLiteral("OK"));
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->text(),
                  QStringLiteral("&System Info..."));
        // The separator: grey over white.
        auto* grey = about->findChild<LineControl*>(QStringLiteral("Line1"));
        auto* white = about->findChild<LineControl*>(QStringLiteral("Line1Light"));
        ASSERT_TRUE(grey && white);
        EXPECT_EQ(grey->color(), QColor(128, 128, 128));
        EXPECT_EQ(white->color(), QColor(Qt::white));
        EXPECT_EQ(white->height(), 2);
        EXPECT_EQ(grey->y(), twipsToPixels(about, 3285));
        checked = true;
        about->reject();
    });
    s.w.action(QStringLiteral("mnuHelpAbout"))->trigger();
    EXPECT_TRUE(*seen);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(s.w.findChildren<AboutBox*>().isEmpty());
}

TEST(AboutBox, EnterAndEscClose) {
    Shown s;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        auto seen = whenModal<AboutBox>([key](AboutBox* about) { QTest::keyClick(about, key); });
        s.w.action(QStringLiteral("mnuHelpAbout"))->trigger();
        EXPECT_TRUE(*seen);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// Two rounds with PATH pointing at one temporary folder: first empty, then holding a small script.
// The box is opened through showAboutBox() without a main window, and each call blocks until its
// callback accepts the box.
TEST(AboutBox, SystemInfoWithoutAToolSaysSoAndWithOneStartsIt) {
    QTemporaryDir bin;
    // PATH belongs to the whole process, so the old value is kept and put back once the second box
    // has closed.
    const QByteArray savedPath = qgetenv("PATH");
    // The script creates this file, which is the proof that it really ran.
    const QString marker = bin.filePath(QStringLiteral("started"));

    // No tool on PATH: the message, with only OK and no icon; the About box stays open.
    qputenv("PATH", bin.path().toLocal8Bit());
    QString text, title;
    QMessageBox::Icon icon{};
    int buttons = 0;
    bool aboutStillOpen = false;
    auto seen = whenModal<AboutBox>([&](AboutBox* about) {
        // Nested on purpose: the click on the button returns only after the message is closed, so
        // the callback that answers the message must be in place before it.
        auto message = whenModal<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            buttons = int(box->buttons().size());
            box->button(QMessageBox::Ok)->click();
        });
        about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();
        // Read after the message has gone: it must have appeared, and the About box must be the
        // active modal window again.
        aboutStillOpen = *message && QApplication::activeModalWidget() == about;
        about->accept();
    });
    showAboutBox(nullptr);
    EXPECT_TRUE(*seen);
    EXPECT_EQ(text, QStringLiteral("System Information Is Unavailable At This Time"));
    EXPECT_EQ(title, QStringLiteral("Quillon"));
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons, 1);
    EXPECT_TRUE(aboutStillOpen);

    // A stand-in tool on PATH is started, and no message shows.
    const QString tool = bin.filePath(QStringLiteral("hardinfo"));
    {
        // The inner scope closes the file before it is run. That flushes the script to disk, and
        // Linux refuses to execute a file still open for writing.
        QFile f(tool);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The single quotes keep a marker path with spaces in one piece for the shell.
        f.write("#!/bin/sh\necho started > '" + marker.toLocal8Bit() + "'\n");
    }
    // Without the execute permission the script could not be started; the shell that interprets it
    // also needs to read it.
    QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    bool messageShown = false;
    seen = whenModal<AboutBox>([&](AboutBox* about) {
        about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();
        // The tool runs as a process of its own, so the marker appears some time after the click.
        // The loop polls for at most 500 x 10 ms, about 5 seconds, with events still being
        // handled.
        for (int i = 0; i < 500 && !QFile::exists(marker); ++i) QTest::qWait(10);
        messageShown = QApplication::activeModalWidget() != about;
        about->accept();
    });
    showAboutBox(nullptr);
    qputenv("PATH", savedPath);
    EXPECT_TRUE(*seen);
    EXPECT_TRUE(QFile::exists(marker));
    EXPECT_FALSE(messageShown);
}

TEST(AppIcon, TheWindowAndEveryDialogUseTheApplicationIcon) {
    const QIcon app = QApplication::windowIcon();
    // Null icons all have the cache key 0, so without this check the comparisons below could pass
    // with no icon at all.
    ASSERT_FALSE(app.isNull());
    QList<int> sides;
    for (const QSize& size : app.availableSizes()) sides << size.width();
    // Sorted because the order in which the icon reports its sizes does not matter here.
    std::sort(sides.begin(), sides.end());
    EXPECT_EQ(sides, (QList<int>{16, 22, 24, 32, 48, 64, 128, 256}));
    MainWindow w{QString{}};
    HelpWindow help(&w);
    AboutBox about(&w);
    QMessageBox box(&w);
    // Equal cache keys mean that the windows share the application's icon data and not merely a
    // similar picture. None of them has to be shown, since windowIcon() falls back to the
    // application icon when a widget has none set. The casts give the list a single element type.
    for (const QWidget* shown : {static_cast<QWidget*>(&w), static_cast<QWidget*>(&help),
                                 static_cast<QWidget*>(&about), static_cast<QWidget*>(&box)})
        EXPECT_EQ(shown->windowIcon().cacheKey(), app.cacheKey())
            << shown->metaObject()->className();
}
