// The window beyond the written behaviour, for finding one's way about a board: the tooltip
// under the pointer, the navigator that steers, File > Reload and the boards opened last (kept
// in the settings, which each test program keeps in a folder of its own), the View menu and
// the colour key. Driven by Qt's own events on the offscreen platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "ColourKeyWindow.h"
#include "MainWindow.h"
#include "Modal.h"
#include "RecentFilesMenu.h"
#include "SurfaceWidget.h"
#include "TestBoards.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// The main window as created, never shown: its board picture keeps its creation size of 8,895 x
// 6,135 twips and its navigator 1,815 x 1,455.
struct Window {
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> w = std::make_unique<MainWindow>(QString{});

    QString write(const QString& name, const BoardSpec& spec = exampleBoard()) {
        return writeBoard(dir, name, spec);
    }
    bool waitForLoad() {
        return QTest::qWaitFor([this] { return !w->viewer().loading(); });
    }
    void open(const QString& path) {
        w->openChosenFile(path);
        ASSERT_TRUE(waitForLoad());
    }
    const BoardModel& model() const { return w->viewer().model(); }
    QAction* action(const char* name) const { return w->action(QString::fromLatin1(name)); }

    // A pointer event on a widget at a point given in twips (15 to a pixel at 96 dpi).
    static void mouse(QWidget* widget, QEvent::Type type, QPointF twips, Qt::MouseButton button,
                      Qt::MouseButtons held) {
        const QPointF px = twips / 15.0;
        QMouseEvent e(type, px, widget->mapToGlobal(px), button, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &e);
    }
    void hoverAt(QPointF twips) {
        QWidget* picture = w->boardPicture();
        // The pointer comes from beside the point and stops there.
        mouse(picture, QEvent::MouseMove, twips + QPointF(60, 60), Qt::NoButton, Qt::NoButton);
        mouse(picture, QEvent::MouseMove, twips, Qt::NoButton, Qt::NoButton);
    }
};

// The first pin of this part and name on the top face, in twips.
QPointF pinAt(const BoardModel& m, const char* part, const char* name) {
    const Board& b = *m.board;
    for (size_t i = 0; i < b.top.pins.size(); ++i) {
        const PinInfo& info = b.top.pins.info(i);
        if (b.text(info.part) == QLatin1String(part) && b.text(info.name) == QLatin1String(name))
            return {b.top.pins.place(i).x, b.top.pins.place(i).y};
    }
    ADD_FAILURE() << "no pin " << part << "." << name;
    return {};
}

}  // namespace

TEST(HoverTipInTheWindow, APointerAtRestShowsWhatAClickWouldReadOut) {
    Window t;
    t.open(t.write(QStringLiteral("b.qln")));
    const QPointF vcc = pinAt(t.model(), "U1", "2");
    const QPointF gnd = pinAt(t.model(), "U1", "1");  // nail N1 on it
    t.w->setStatusText(QStringLiteral("kept"));

    t.hoverAt(vcc);
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Part:U1  Pin:2  Net:VCC"));
    // A press takes it away; nothing was picked or written by the tooltip.
    Window::mouse(t.w->boardPicture(), QEvent::MouseButtonPress, vcc, Qt::RightButton,
                  Qt::RightButton);
    EXPECT_FALSE(QToolTip::isVisible());
    Window::mouse(t.w->boardPicture(), QEvent::MouseButtonRelease, vcc, Qt::RightButton,
                  Qt::NoButton);
    EXPECT_EQ(t.w->statusText(), QStringLiteral("kept"));
    EXPECT_EQ(t.model().board->top.pins.color(1), 7);

    t.hoverAt(gnd);
    ASSERT_TRUE(QTest::qWaitFor([] {
        return QToolTip::isVisible() && QToolTip::text().startsWith(QStringLiteral("Nail:"));
    }));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Nail:N1  Type:P100  Grid:A1  Net:GND"));
    QToolTip::hideText();
}

TEST(NavigatorInTheWindow, AClickCentresTheViewAndADragFollowsThePointerOnceAFrame) {
    Window t;
    t.open(t.write(QStringLiteral("b.qln")));
    t.w->viewer().ZoomInStep();
    t.w->viewer().ZoomInStep();
    QWidget* nav = t.w->navigatorWidget();
    const DrawingSurface& navigator = t.w->viewer().navigator();
    const DrawingSurface& picture = t.w->viewer().picture();
    // Where the navigator shows a pin: the frame's mapping.
    const auto navigatorPoint = [&](QPointF p) {
        const ViewState& v = t.model().view;
        const double k = 0.9 / (double(v.zoomScale) * v.boardWidth);
        const double m = 0.9 / (double(v.zoomScale) * v.boardHeight);
        return QPointF((0.5 - (v.centerX - p.x()) * k) * navigator.Width(),
                       (0.5 - (v.centerY - p.y()) * m) * navigator.Height());
    };
    const auto centred = [&](const char* part, const char* name) {
        const QPointF p = pinAt(t.model(), part, name);
        return std::abs(p.x() - picture.Width() / 2) < 8 &&
               std::abs(p.y() - picture.Height() / 2) < 8;  // within a navigator pixel's worth
    };

    const int32_t scale = t.model().view.zoomScale;
    const QPointF r1 = navigatorPoint(pinAt(t.model(), "J1", "1"));
    Window::mouse(nav, QEvent::MouseButtonPress, r1, Qt::LeftButton, Qt::LeftButton);
    Window::mouse(nav, QEvent::MouseButtonRelease, r1, Qt::LeftButton, Qt::NoButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return centred("J1", "1"); }));
    EXPECT_EQ(t.model().view.zoomScale, scale) << "the scale stays";

    // A drag: the moves come faster than frames; the view follows at the next frame, to the
    // last point.
    const double before = t.model().view.centerX;
    const QPointF u1 = navigatorPoint(pinAt(t.model(), "U1", "1"));
    Window::mouse(nav, QEvent::MouseButtonPress, r1, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 10; ++i)
        Window::mouse(nav, QEvent::MouseMove, r1 + (u1 - r1) * (i / 10.0), Qt::NoButton,
                      Qt::LeftButton);
    EXPECT_EQ(t.model().view.centerX, before) << "nothing redrawn within the frame";
    ASSERT_TRUE(QTest::qWaitFor([&] { return centred("U1", "1"); }));
    Window::mouse(nav, QEvent::MouseButtonRelease, u1, Qt::LeftButton, Qt::NoButton);
}

TEST(RecentFiles, SurviveARestartAndOpenThroughTheLoadPath) {
    Window t;
    const QString a = t.write(QStringLiteral("a.qln")), b = t.write(QStringLiteral("b&c.qln"));
    EXPECT_EQ(t.action("mnuRecentFile1"), nullptr) << "none at the first start";
    t.open(a);
    t.open(b);
    ASSERT_NE(t.action("mnuRecentFile2"), nullptr);
    EXPECT_EQ(t.action("mnuRecentFile1")->text(),
              QStringLiteral("&1 ") + t.dir.path() + QStringLiteral("/b&&c.qln"));
    EXPECT_EQ(t.action("mnuRecentFile2")->text(), QStringLiteral("&2 ") + a);
    // Just above Exit, after a separator of their own.
    const QList<QAction*> file = t.w->menuBar()->actions()[0]->menu()->actions();
    ASSERT_GE(file.size(), 4);
    EXPECT_EQ(file[file.size() - 4]->objectName(), QStringLiteral("mnuRecentFile1"));
    EXPECT_TRUE(file[file.size() - 2]->isSeparator());
    EXPECT_EQ(file.last()->objectName(), QStringLiteral("mnuFileExit"));

    // The settings are on disk, where the next start reads them.
    t.w.reset();
    QFile conf(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Quillon/Quillon.conf"));
    ASSERT_TRUE(conf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(conf.readAll().contains("a.qln"));
    t.w = std::make_unique<MainWindow>(QString{});
    ASSERT_NE(t.action("mnuRecentFile2"), nullptr);
    t.action("mnuRecentFile2")->trigger();
    EXPECT_TRUE(t.w->viewer().loading()) << "read off the user-interface thread, as File > Open";
    ASSERT_TRUE(t.waitForLoad());
    EXPECT_EQ(t.w->viewer().boardPath(), a);
    EXPECT_EQ(t.action("mnuRecentFile1")->text(), QStringLiteral("&1 ") + a) << "now the latest";
}

TEST(RecentFiles, AMissingOneIsTakenOutSayingSo) {
    Window t;
    const QString a = t.write(QStringLiteral("a.qln")), b = t.write(QStringLiteral("b.qln"));
    t.open(a);
    t.open(b);
    ASSERT_TRUE(QFile::remove(a));
    QString said;
    auto seen = whenModal<QMessageBox>([&](QMessageBox* box) {
        said = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    t.action("mnuRecentFile2")->trigger();
    EXPECT_TRUE(*seen);
    EXPECT_EQ(said, QStringLiteral("Can't find the file ") + a);
    EXPECT_EQ(t.w->recentFilesMenu()->paths(), QStringList{b});
    EXPECT_EQ(t.action("mnuRecentFile2"), nullptr);
    EXPECT_EQ(t.w->viewer().boardPath(), b) << "the board shown stays";
    EXPECT_FALSE(t.w->viewer().loading());
}

TEST(Reload, F5ReadsTheBoardAgainKeepingItsView) {
    Window t;
    const QString path = t.write(QStringLiteral("b.qln"));
    EXPECT_FALSE(t.action("mnuFileReload")->isEnabled()) << "until a board is shown";
    t.open(path);
    ASSERT_TRUE(t.action("mnuFileReload")->isEnabled());
    t.w->viewer().ZoomInStep();
    t.w->viewer().turnCommand();
    const ViewState shown = t.model().view;
    BoardSpec changed = exampleBoard();
    changed.pins[1].net = "VCC2";
    t.write(QStringLiteral("b.qln"), changed);
    t.w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.w.get()));
    QTest::keyClick(t.w.get(), Qt::Key_F5);
    ASSERT_TRUE(t.waitForLoad());
    EXPECT_EQ(t.model().view.zoomScale, shown.zoomScale);
    EXPECT_FALSE(t.model().view.showingTop);
    EXPECT_NEAR(t.model().view.centerX, shown.centerX, 0.01);
    const Board& b = *t.model().board;
    EXPECT_EQ(b.text(b.top.pins.info(1).net), QStringLiteral("VCC2")) << "read again";
    EXPECT_EQ(t.w->findChild<QLabel*>(QStringLiteral("lblTB"))->text(), QStringLiteral("Bottom"));
}

TEST(ViewMenu, ShowsAndHidesTheLayers) {
    Window t;
    t.open(t.write(QStringLiteral("b.qln")));
    // Zoomed about a pin, so that the pins are a few pixels wide.
    const QPointF pin = pinAt(t.model(), "U1", "2");
    t.w->viewer().ZoomAbout(8, float(pin.x()), float(pin.y()));
    t.w->viewer().Redraw();
    const QPointF vcc = pinAt(t.model(), "U1", "2");
    for (const char* name : {"mnuViewPins", "mnuViewNails", "mnuViewParts", "mnuViewLabels"}) {
        ASSERT_NE(t.action(name), nullptr) << name;
        EXPECT_TRUE(t.action(name)->isCheckable() && t.action(name)->isChecked()) << name;
    }
    const QImage shown = t.w->viewer().picture().copyImage();
    t.action("mnuViewPins")->trigger();
    EXPECT_FALSE(t.model().shown.pins);
    EXPECT_NE(t.w->viewer().picture().copyImage(), shown) << "drawn again without the pins";
    EXPECT_EQ(t.w->viewer().hoverReadOut(float(vcc.x()), float(vcc.y())),
              QStringLiteral("Part:U1"));
    t.action("mnuViewPins")->trigger();
    EXPECT_EQ(t.w->viewer().picture().copyImage(), shown);
}

TEST(ColourKey, TheHelpMenusKeyListsEveryColourOnce) {
    Window t;
    t.action("mnuHelpColourKey")->trigger();
    ColourKeyWindow* key = t.w->colourKeyWindow();
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(key->isVisible());
    EXPECT_EQ(key->windowTitle(), QStringLiteral("Colour Key"));
    const auto entries = t.w->viewer().colourKey();
    EXPECT_EQ(key->findChild<QLabel*>(QStringLiteral("lblColourKey1"))->text(),
              entries[0].meanings.join(QLatin1Char('\n')));
    EXPECT_NE(key->findChild<QLabel*>(QStringLiteral("lblColourKey%1").arg(entries.size())),
              nullptr);
    // Shown again, it is the same window, filled afresh.
    key->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    EXPECT_FALSE(key->isVisible());
    t.action("mnuHelpColourKey")->trigger();
    EXPECT_EQ(t.w->colourKeyWindow(), key);
    EXPECT_EQ(key->findChildren<QLabel*>().size(), qsizetype(entries.size() * 3 + 1));
}
