// The mouse on the board picture of the real window, driven by Qt's own mouse and wheel events
// (offscreen): positions in pixels at 96 dpi, 15 twips each, fractions included.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

#include "MainWindow.h"
#include "NailDetailWindow.h"
#include "SurfaceWidget.h"
#include "TestBoards.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// The main window as created, never shown, so its board picture keeps its creation size of
// 8,895 x 6,135 twips, with the example board loaded.
struct Window {
    // Members are destroyed in reverse order, so the window goes before the folder that holds its
    // files. `picture` is taken from `w` and has to stay below it.
    QTemporaryDir dir;
    MainWindow w{QString{}};
    QWidget* picture = w.boardPicture();

    // Waits for loading() to end rather than for loaded() to become true, because on a second load
    // the model is already loaded from the first. The counter gives each load a new file name, so
    // a later board never overwrites an earlier one.
    void load(const BoardSpec& spec = exampleBoard()) {
        static int n = 0;
        w.openChosenFile(writeBoard(dir, QStringLiteral("b%1.qln").arg(++n), spec));
        // Read on a thread of its own, shown once read.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !w.viewer().loading(); }));
    }
    const BoardModel& model() { return w.viewer().model(); }

    // A pointer event at a point given in twips.
    void mouse(QEvent::Type type, QPointF twips, Qt::MouseButton button, Qt::MouseButtons held) {
        // The division keeps fractions: 3000 twips become 200 pixels, and a single twip becomes
        // 1/15 of a pixel. Tests that move by one twip depend on this.
        const QPointF px = twips / 15.0;
        QMouseEvent e(type, px, picture->mapToGlobal(px), button, held, Qt::NoModifier);
        // sendEvent() delivers before it returns, so a test can check the result on its next line.
        QApplication::sendEvent(picture, &e);
    }
    void move(QPointF at, Qt::MouseButtons held = Qt::NoButton) {
        mouse(QEvent::MouseMove, at, Qt::NoButton, held);
    }
    void press(QPointF at, Qt::MouseButton b, Qt::MouseButtons held = {}) {
        // Qt includes the button being pressed in the held buttons of a press, but leaves the
        // released one out on a release. That is why release() passes `held` unchanged.
        mouse(QEvent::MouseButtonPress, at, b, held | b);
    }
    void release(QPointF at, Qt::MouseButton b, Qt::MouseButtons held = {}) {
        mouse(QEvent::MouseButtonRelease, at, b, held);
    }
    // The move comes first so that the window knows where the pointer is; press and release are
    // then at exactly the same point.
    void click(QPointF at, Qt::MouseButton b) {
        move(at);
        press(at, b);
        release(at, b);
    }
    // As the platform delivers a double-click: press, release, double-click, release.
    void doubleClick(QPointF at, Qt::MouseButton b) {
        click(at, b);
        mouse(QEvent::MouseButtonDblClick, at, b, b);
        release(at, b);
    }
    // One single move with the button down, from start to end, with no positions in between.
    void drag(QPointF from, QPointF to, Qt::MouseButton b) {
        move(from);
        press(from, b);
        move(to, b);
        release(to, b);
    }
    // The angle is in eighths of a degree, as Qt reports it, so 120 is one notch of an ordinary
    // wheel and a negative value turns it back.
    void wheel(QPointF at, int angle) {
        const QPointF px = at / 15.0;
        QWheelEvent e(px, picture->mapToGlobal(px), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(picture, &e);
    }
    // The place is in picture twips under the current view. After a pan or zoom it has to be asked
    // for again.
    QPointF pin(int i) {
        const Point& p = model().board->top.pins.place(size_t(i));
        return {p.x, p.y};
    }
    QPointF nail(int i) {
        const Point& p = model().board->top.nails.place(size_t(i));
        return {p.x, p.y};
    }
    // Goes through click() so that the window reacts as it does to the user, and only when the
    // state differs, since a click always toggles. The box is disabled until a board is loaded,
    // and a disabled box ignores the click, so call load() first.
    void tickRightMouse(bool ticked) {
        auto* box = w.findChild<QCheckBox*>(QStringLiteral("chkEnableRightMouse"));
        if (box->isChecked() != ticked) box->click();
    }
};

}  // namespace

// The events are sent straight to the picture, but a disabled widget discards mouse and wheel
// input, so neither the model nor the status text changes.
TEST(PointerInTheWindow, NoPointerInputBeforeTheFirstLoad) {
    Window t;
    EXPECT_FALSE(t.picture->isEnabled());
    t.drag({100, 100}, {900, 900}, Qt::RightButton);
    t.click({100, 100}, Qt::LeftButton);
    t.wheel({100, 100}, 120);
    EXPECT_FALSE(t.model().loaded());
    EXPECT_TRUE(t.w.statusText().isEmpty());
}

TEST(PointerInTheWindow, AClickOnAPadReadsOutItsPartPinAndNet) {
    Window t;
    t.load();
    ASSERT_TRUE(t.picture->isEnabled());
    // Indexes start at 0, so pin(1) is the second pin, the one read out as Pin:2.
    t.click(t.pin(1), Qt::LeftButton);
    EXPECT_EQ(t.w.statusText(), QStringLiteral("Part:U1  Pin:2  Net:VCC"));
    EXPECT_EQ(t.model().board->top.pins.color(1), 10);
}

// One twip is far less than a pixel, yet it already counts as a drag. The view pans by that one
// unit, nothing is picked, and the pin keeps the colour 7 instead of the 10 that a pick gives it.
TEST(PointerInTheWindow, AReleaseOneUnitAwayIsADragNotAClick) {
    Window t;
    t.load();
    const double cx = t.model().view.centerX;
    const QPointF at = t.pin(1);
    t.drag(at, at + QPointF(1, 0), Qt::LeftButton);
    EXPECT_TRUE(t.w.statusText().isEmpty());
    EXPECT_EQ(t.model().board->top.pins.color(1), 7);
    EXPECT_NEAR(t.model().view.centerX, cx + 1, 1e-3);
}

TEST(PointerInTheWindow, APressWithoutAMoveBeforeItDragsFromThePress) {
    Window t;
    t.load();
    const double cx = t.model().view.centerX;
    t.move({300, 300});
    // The pointer came back elsewhere (a window over the picture closed): no move was seen.
    t.press({3000, 3000}, Qt::LeftButton);
    // Measured from the press the pan is 30. Measured from the last move seen, at 300, it would be
    // 2730.
    t.move({3030, 3000}, Qt::LeftButton);
    t.release({3030, 3000}, Qt::LeftButton);
    EXPECT_NEAR(t.model().view.centerX, cx + 30, 1e-3);
}

// The left button doubles the scale and the right one halves it again. Since the zoom is about the
// pointer, the pin clicked must be at the same place when it is read again afterwards.
TEST(PointerInTheWindow, ADoubleClickPicksOnceAndZoomsByTwoAboutThePointer) {
    Window t;
    t.load();
    const int32_t scale = t.model().view.zoomScale;
    const QPointF at = t.pin(1);
    t.doubleClick(at, Qt::LeftButton);
    EXPECT_EQ(t.model().view.zoomScale, scale * 2);
    EXPECT_EQ(t.model().marks.list(Side::Top, RecordKind::Pin).text(), QStringLiteral(" 1"))
        << "picked by the first click only";
    EXPECT_NEAR(t.pin(1).x(), at.x(), 1e-3) << "the point under the pointer stays";

    t.doubleClick(at, Qt::RightButton);
    EXPECT_EQ(t.model().view.zoomScale, scale);
}

TEST(PointerInTheWindow, ARightDragZoomsToItsBox) {
    Window t;
    t.load();
    // The expected factor below is worked out from these two sizes.
    ASSERT_EQ(t.w.viewer().picture().Width(), 8895);
    ASSERT_EQ(t.w.viewer().picture().Height(), 6135);
    const double cx = t.model().view.centerX;
    const int32_t scale = t.model().view.zoomScale;
    t.move({100, 100});
    t.press({100, 100}, Qt::RightButton);
    t.move({400, 300}, Qt::RightButton);
    EXPECT_TRUE(t.w.viewer().picture().hasOverlay()) << "the band";
    t.move({600, 350}, Qt::RightButton);
    t.release({600, 350}, Qt::RightButton);
    // The box runs from 100 to 600 and from 100 to 350, so it is 500 by 250. The width allows 8895
    // / 500 = 17.79 and the height 6135 / 250 = 24.54; the smaller is used so that the whole box
    // fits. The factor is a single-precision value, hence the float literal widened to double.
    const double s = double(17.79f);
    EXPECT_EQ(t.model().view.zoomScale, std::lround(scale * s));
    // The left edge of the box, at 100, becomes the origin before the scale is applied.
    EXPECT_NEAR(t.model().view.centerX, (cx - 100) * s, 1e-3);
    EXPECT_FALSE(t.w.viewer().picture().hasOverlay());
}

// The box is 1 by 2 twips, which by the arithmetic of the test above would ask for a factor of
// 6135 / 2 = 3067.5. The scale stays as it was, but the shift of the box's left edge, 300, to the
// origin remains.
TEST(PointerInTheWindow, ARefusedBoxZoomKeepsThePan) {
    Window t;
    t.load();
    const double cx = t.model().view.centerX;
    const int32_t scale = t.model().view.zoomScale;
    t.drag({300, 300}, {301, 302}, Qt::RightButton);
    EXPECT_EQ(t.model().view.zoomScale, scale);
    EXPECT_NEAR(t.model().view.centerX, cx - 300, 1e-3);
}

TEST(PointerInTheWindow, LeftAndRightHeldTogetherNeitherPanNorDrawABand) {
    Window t;
    t.load();
    const double cx = t.model().view.centerX;
    t.move({1000, 1000});
    t.press({1000, 1000}, Qt::LeftButton);
    // The left button is passed as still held, so the picture sees both buttons down from here on.
    // The move that follows is long enough, 1000 twips, for a pan to show.
    t.press({1000, 1000}, Qt::RightButton, Qt::LeftButton);
    t.move({2000, 1500}, Qt::LeftButton | Qt::RightButton);
    EXPECT_DOUBLE_EQ(t.model().view.centerX, cx);
    EXPECT_FALSE(t.w.viewer().picture().hasOverlay());
}

TEST(PointerInTheWindow, RightAndMiddleClicksListTheNetOfANailWhenTheBoxIsTicked) {
    Window t;
    t.load();
    const QPointF nail = t.nail(0);
    t.click(nail, Qt::RightButton);
    // The detail window is created by the first listing, so the pointer stays null until then.
    EXPECT_EQ(t.w.nailDetailWindow(), nullptr) << "unticked: only a redraw";
    EXPECT_TRUE(t.model().marks.list(Side::Top, RecordKind::Nail).isEmpty());

    t.tickRightMouse(true);
    EXPECT_TRUE(t.w.viewer().rightMouseEnabled());
    t.click(nail, Qt::MiddleButton);
    NailDetailWindow* d = t.w.nailDetailWindow();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->nailLabel()->text(), QStringLiteral("Nail:N1"));
    EXPECT_EQ(d->netLabel()->text(), QStringLiteral("Net:GND"));
    EXPECT_EQ(t.w.statusText(), QStringLiteral("Nail:N1  Type:P100  Grid:A1  Net:GND"));

    t.tickRightMouse(false);
    // Closing only hides the window; `d` remains valid and is asked again after the next click.
    d->close();
    t.click(nail, Qt::RightButton);
    EXPECT_FALSE(d->isVisible());
}

TEST(PointerInTheWindow, TheWheelZoomsAboutThePointer) {
    Window t;
    t.load();
    const int32_t scale = t.model().view.zoomScale;
    t.wheel({2000, 1000}, 120);
    // One notch is a factor of the square root of 2, rounded to single precision before it is
    // applied, and the new scale is rounded to a whole number. Because of that rounding the way
    // back is checked to within 1.
    EXPECT_EQ(t.model().view.zoomScale, std::lround(scale * double(float(std::sqrt(2.0)))));
    t.wheel({2000, 1000}, -120);
    EXPECT_NEAR(t.model().view.zoomScale, scale, 1);
    t.wheel({2000, 1000}, 40);  // a third of a notch of a fine wheel: nothing yet
    // Two of these add up to 80, still short of the 120 of a full notch, so the scale does not
    // change.
    t.wheel({2000, 1000}, 40);
    EXPECT_NEAR(t.model().view.zoomScale, scale, 1);
}

// The focus needs a window that is shown and active, unlike in the other tests here. The box gets
// the focus first and is clicked with a real mouse event, so the last check proves that it was
// handed back.
TEST(PointerInTheWindow, TheRightMouseBoxGivesTheFocusBackToTheBoardPicture) {
    Window t;
    t.w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.w));
    t.load();
    auto* box = t.w.findChild<QCheckBox*>(QStringLiteral("chkEnableRightMouse"));
    box->setFocus();
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(t.w.viewer().rightMouseEnabled());
    EXPECT_EQ(QApplication::focusWidget(), t.picture);
}

TEST(NailDetailWindow, ItsControlsPlaceAndSizes) {
    Window t;
    t.load();
    t.tickRightMouse(true);
    t.click(t.nail(0), Qt::RightButton);
    NailDetailWindow* d = t.w.nailDetailWindow();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->objectName(), QStringLiteral("frmNailDetail"));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Nail Detail"));
    EXPECT_FALSE(d->isModal());
    EXPECT_EQ(d->parentWidget(), &t.w) << "owned by the main window";
    EXPECT_FALSE(d->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(d->size(), QSize(twipsToPixels(d, 3975), twipsToPixels(d, 5520)));
    EXPECT_EQ(d->minimumSize(), d->maximumSize()) << "a fixed frame";
    EXPECT_EQ(d->pos(), d->screen()->geometry().topLeft() +
                            QPoint(twipsToPixels(d, 1545), twipsToPixels(d, 1485)));
    // Places and sizes are in twips and are converted with the detail window's own scale.
    const struct {
        QWidget* w;
        const char* name;
        int left, top, width, height;
    } controls[] = {
        {d->nailLabel(), "labNail", 120, 120, 1095, 255},
        {d->netLabel(), "labNet", 1440, 120, 2055, 255},
        {d->detailList(), "lstDetail", 120, 600, 3615, 4155},
        {d->closeButton(), "cmdClose", 720, 4920, 2055, 495},
    };
    for (const auto& c : controls) {
        EXPECT_EQ(c.w->objectName(), QString::fromLatin1(c.name));
        EXPECT_EQ(c.w->geometry(), QRect(twipsToPixels(d, c.left), twipsToPixels(d, c.top),
                                         twipsToPixels(d, c.width), twipsToPixels(d, c.height)))
            << c.name;
    }
    EXPECT_EQ(d->closeButton()->text(), QStringLiteral("&Close"));
    EXPECT_TRUE(d->closeButton()->isDefault());
    EXPECT_FALSE(d->detailList()->isSortingEnabled());
    QStringList lines;
    for (int i = 0; i < d->detailList()->count(); ++i) lines << d->detailList()->item(i)->text();
    // With sorting off, the order is the one in which the window adds its lines: the pins on the
    // net, then its nails.
    EXPECT_EQ(lines, (QStringList{"U1.1", "R1.1", "N1", "N2"}));
}

TEST(NailDetailWindow, OneWindowRefilledReopenedAndKeptOverALoad) {
    Window t;
    BoardSpec spec = exampleBoard();
    // This adds a nail on VCC, a net other than that of N1. It comes out at index 1 of the top
    // face, which is what nail(1) clicks below.
    spec.nails.push_back({3, 2, "A2", "N5", "VCC", "P75", "(T)"});
    t.load(spec);
    t.tickRightMouse(true);
    t.click(t.nail(0), Qt::RightButton);
    NailDetailWindow* d = t.w.nailDetailWindow();
    ASSERT_NE(d, nullptr);
    // The shift makes it possible to tell a refill, which leaves the window where the user put it,
    // from a reopening, which returns it to its written place.
    d->move(d->pos() + QPoint(40, 30));  // the user moves it
    const QPoint moved = d->pos();

    // Open: refilled in place by the next nail.
    t.click(t.nail(1), Qt::RightButton);
    EXPECT_EQ(t.w.nailDetailWindow(), d);
    EXPECT_EQ(d->nailLabel()->text(), QStringLiteral("Nail:N5"));
    EXPECT_EQ(d->detailList()->count(), 2);  // U1.2 and N5
    EXPECT_EQ(d->pos(), moved);

    // Closed by its button (or Esc, or Enter): shown again, at its own place, with the new nail.
    for (const int key : {0, int(Qt::Key_Escape), int(Qt::Key_Return)}) {
        // 0 stands for the Close button; the other values are keys sent to the window.
        if (key == 0)
            d->closeButton()->click();
        else
            QTest::keyClick(d, Qt::Key(key));
        EXPECT_FALSE(d->isVisible()) << key;
        t.click(t.nail(0), Qt::RightButton);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->nailLabel()->text(), QStringLiteral("Nail:N1"));
        EXPECT_EQ(d->pos(), d->screen()->geometry().topLeft() +
                                QPoint(twipsToPixels(d, 1545), twipsToPixels(d, 1485)));
    }

    // Another board: the window keeps the old board's lines until the next right click.
    t.load();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->nailLabel()->text(), QStringLiteral("Nail:N1"));
    // The four lines are those listed by the last right click in the loop, on N1.
    EXPECT_EQ(d->detailList()->count(), 4);
}
