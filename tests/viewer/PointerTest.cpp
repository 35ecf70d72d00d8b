// The pointer on the board picture through the viewer: the status bar, the box zoom and the
// wheel on a loaded board, the nail detail handed to the window.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>

#include "TestBoards.h"
#include "interaction/PointerGesture.h"
#include "viewer/RecordingWindow.h"
#include "viewer/Viewer.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// The example board in a picture of 8,895 x 6,135 twips.
struct Fixture {
    RecordingWindow window;
    Viewer viewer{window};
    QTemporaryDir dir;
    Fixture() {
        viewer.picture().setOuterSize(8895, 6135);
        viewer.navigator().setOuterSize(1815, 1455);
    }
    void load() { viewer.LoadBoard(writeBoard(dir, QStringLiteral("b.qln"), exampleBoard())); }
    const BoardModel& model() const { return viewer.model(); }
    const Board& board() const { return *viewer.model().board; }
    void click(int button, float x, float y) {
        viewer.MouseMove(0, x, y);
        viewer.MouseDown(button, x, y);
        viewer.MouseUp(button, x, y);
    }
    void drag(int button, float x1, float y1, float x2, float y2) {
        viewer.MouseMove(0, x1, y1);
        viewer.MouseDown(button, x1, y1);
        viewer.MouseMove(button, x2, y2);
        viewer.MouseUp(button, x2, y2);
    }
};

}  // namespace

TEST(Pointer, NothingHappensBeforeABoardIsLoaded) {
    Fixture f;
    f.drag(kLeftButton, 100, 100, 200, 200);
    f.drag(kRightButton, 100, 100, 2000, 2000);
    f.viewer.DblClick();
    f.viewer.mouseWheel(100, 100, 120);
    f.viewer.setRightMouseEnabled(true);
    f.click(kRightButton, 100, 100);
    EXPECT_FALSE(f.model().loaded());
    EXPECT_EQ(f.window.surfaceUpdates, 0);
    EXPECT_TRUE(f.window.status.isEmpty());
    EXPECT_EQ(f.model().view.zoomScale, 250);
}

TEST(Pointer, AClickReadsOutAPadAndTheStatusKeepsItsText) {
    Fixture f;
    f.load();
    const Point pin = f.board().top.pins.place(1);  // U1 pin 2, net VCC
    f.click(kLeftButton, float(pin.x), float(pin.y));
    EXPECT_EQ(f.window.status, QStringLiteral("Part:U1  Pin:2  Net:VCC"));
    EXPECT_EQ(f.model().marks.list(Side::Top, RecordKind::Pin).text(), QStringLiteral(" 1"));

    f.click(kLeftButton, 10, 10);  // empty board: the read-out stays
    EXPECT_EQ(f.window.status, QStringLiteral("Part:U1  Pin:2  Net:VCC"));
    f.viewer.ZoomInStep();
    EXPECT_EQ(f.window.status, QStringLiteral("Part:U1  Pin:2  Net:VCC"));

    // A pad under a nail: the nail's read-out wins.
    const Point nail = f.board().top.nails.place(0);
    f.click(kLeftButton, float(nail.x), float(nail.y));
    EXPECT_EQ(f.window.status, QStringLiteral("Nail:N1  Type:P100  Grid:A1  Net:GND"));
}

TEST(Pointer, BoxZoomOfTheWrittenExample) {
    Fixture f;
    f.load();
    const double cx = f.model().view.centerX, cy = f.model().view.centerY;
    const int32_t scale = f.model().view.zoomScale;
    f.drag(kRightButton, 100, 100, 600, 350);
    // s = min(8,895 / 500, 6,135 / 250) = 17.79: (100, 100) goes to (0, 0), (600, 350) to
    // about (8,895, 4,447.5).
    const double s = double(17.79f);
    EXPECT_EQ(f.model().view.zoomScale, std::lround(scale * s));
    EXPECT_NEAR(f.model().view.centerX, (cx - 100) * s, 1e-6);
    EXPECT_NEAR(f.model().view.centerY, (cy - 100) * s, 1e-6);
    EXPECT_NEAR((600 - 100) * s, 8895, 0.01);
    EXPECT_NEAR((350 - 100) * s, 4447.5, 0.01);
}

TEST(Pointer, ARefusedBoxZoomKeepsThePan) {
    Fixture f;
    f.load();
    const double cx = f.model().view.centerX, cy = f.model().view.centerY;
    const int32_t scale = f.model().view.zoomScale;
    // A box of 1 x 1 twips: 8,895 times the scale is far beyond the limit.
    f.drag(kRightButton, 300, 200, 301, 201);
    EXPECT_EQ(f.model().view.zoomScale, scale);
    EXPECT_DOUBLE_EQ(f.model().view.centerX, cx - 300);
    EXPECT_DOUBLE_EQ(f.model().view.centerY, cy - 200);
}

TEST(Pointer, DoubleClickZoomsAboutThePointer) {
    Fixture f;
    f.load();
    const int32_t scale = f.model().view.zoomScale;
    const double cx = f.model().view.centerX;
    f.click(kLeftButton, 1000, 2000);
    f.viewer.DblClick();
    f.viewer.MouseUp(kLeftButton, 1000, 2000);
    EXPECT_EQ(f.model().view.zoomScale, scale * 2);
    EXPECT_DOUBLE_EQ(f.model().view.centerX, 1000 + (cx - 1000) * 2);
}

TEST(Pointer, TheWheelZoomsAboutThePointerWithinTheLimits) {
    Fixture f;
    f.load();
    const int32_t scale = f.model().view.zoomScale;
    const double cx = f.model().view.centerX;
    const int updates = f.window.surfaceUpdates;
    f.viewer.mouseWheel(1000, 2000, 120);
    const double root2 = double(float(std::sqrt(2.0)));
    EXPECT_EQ(f.model().view.zoomScale, std::lround(scale * root2));
    EXPECT_NEAR(f.model().view.centerX, 1000 + (cx - 1000) * root2, 1e-9);
    EXPECT_EQ(f.window.surfaceUpdates, updates + 1) << "one redraw";
    f.viewer.mouseWheel(1000, 2000, -120);
    f.viewer.mouseWheel(1000, 2000, -120);
    // Back by a notch and out by one: each factor is a single-precision value.
    EXPECT_NEAR(f.model().view.centerX, 1000 + (cx - 1000) / root2, 1e-3);
    // Out until the limit refuses: the scale stays strictly above 30.
    for (int i = 0; i < 40; ++i) f.viewer.mouseWheel(1000, 2000, -120);
    EXPECT_GT(f.model().view.zoomScale, 30);
    EXPECT_LE(f.model().view.zoomScale, 43);
}

TEST(Pointer, ARightClickOnANailWithTheBoxTickedShowsItsNet) {
    Fixture f;
    f.load();
    const Point nail = f.board().top.nails.place(0);  // N1 on GND
    f.click(kRightButton, float(nail.x), float(nail.y));
    EXPECT_EQ(f.window.nailDetailShows, 0) << "unticked";

    f.viewer.setRightMouseEnabled(true);
    f.click(kRightButton, float(nail.x), float(nail.y));
    ASSERT_TRUE(f.window.nailDetail);
    EXPECT_EQ(f.window.nailDetail->nail, QStringLiteral("Nail:N1"));
    EXPECT_EQ(f.window.nailDetail->net, QStringLiteral("Net:GND"));
    EXPECT_EQ(f.window.nailDetail->lines, (QStringList{"U1.1", "R1.1", "N1", "N2"}));
    EXPECT_EQ(f.model().marks.list(Side::Top, RecordKind::Nail).text(), QStringLiteral(" 0"));

    // The same click again: the nail marks are cleared first, so the nail stays marked alone.
    f.click(kRightButton, float(nail.x), float(nail.y));
    EXPECT_EQ(f.window.nailDetailShows, 2);
    EXPECT_EQ(f.model().marks.list(Side::Top, RecordKind::Nail).text(), QStringLiteral(" 0"));
}
