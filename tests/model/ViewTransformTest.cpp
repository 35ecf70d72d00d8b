#include <gtest/gtest.h>

#include "model/ViewTransform.h"

using namespace quillon;

namespace {

// A board as a load of a 900 x 600 picture leaves it: zoomScale 81, one record of each kind.
BoardModel loadedModel() {
    BoardModel m;
    m.arrays.emplace();
    BoardArrays& a = *m.arrays;
    a.outline = {{45, 97.5, 0, 0}, {855, 502.5, 0, 0}};
    a.topPins.resize(1);
    a.topPins[0].x = 100;
    a.topPins[0].y = 200;
    a.bottomPins.resize(1);
    a.bottomPins[0].x = 300;
    a.bottomPins[0].y = 200;
    a.topParts.resize(1);
    a.topParts[0] = {80, 180, 120, 220, 8, QStringLiteral("U1")};
    a.bottomParts.resize(1);
    a.topNails.resize(1);
    a.topNails[0].x = 450;
    a.topNails[0].y = 300;
    a.bottomNails.resize(1);
    m.centerX = 450;
    m.centerY = 300;
    m.boardWidth = 10;
    m.boardHeight = 600.0 / 90;
    m.zoomScale = 81;
    m.showingTop = true;
    return m;
}

}  // namespace

TEST(ViewTransform, ZoomInTwiceThenFitComesBack) {
    BoardModel m = loadedModel();
    ASSERT_TRUE(ZoomAbout(m, 2, 450, 300));
    EXPECT_EQ(m.zoomScale, 162);
    EXPECT_DOUBLE_EQ(m.arrays->topPins[0].x, -250);  // 450 + (100 - 450) * 2
    ASSERT_TRUE(ZoomAbout(m, 2, 450, 300));
    EXPECT_EQ(m.zoomScale, 324);

    const float factor = ZoomToFitFactor(m, 900, 600);
    EXPECT_FLOAT_EQ(factor, 0.25f);  // equal ratios take the height branch
    ASSERT_TRUE(ZoomAbout(m, factor, 0, 0));
    EXPECT_EQ(m.zoomScale, 81);
    PanCoordinates(m, CentringPanX(m, 900), CentringPanY(m, 600));
    EXPECT_DOUBLE_EQ(m.centerX, 450);
    EXPECT_DOUBLE_EQ(m.centerY, 300);
    EXPECT_DOUBLE_EQ(m.arrays->topPins[0].x, 100);
    EXPECT_DOUBLE_EQ(m.arrays->outline[1].y, 502.5);
}

TEST(ViewTransform, ZoomLimitsAreExclusive) {
    struct Case {
        int32_t scale;
        float factor;
        bool accepted;
        int32_t after;
    };
    const Case cases[] = {
        {128000, 2, false, 128000},                         // product exactly 256,000
        {127999, 2, true, 255998},  {60, 0.5f, false, 60},  // product exactly 30
        {61, 0.5f, true, 30},                               // 30.5 rounds to even
        {30, 0.5f, false, 30},
    };
    for (const auto& c : cases) {
        BoardModel m = loadedModel();
        m.zoomScale = c.scale;
        const BoardArrays before = *m.arrays;
        EXPECT_EQ(ZoomAbout(m, c.factor, 450, 300), c.accepted) << c.scale;
        EXPECT_EQ(m.zoomScale, c.after) << c.scale;
        // Refused: nothing moves. Accepted halving: coordinates halve exactly about the point.
        const double expectedX = !c.accepted        ? before.topPins[0].x
                                 : c.factor == 0.5f ? 450 + (100 - 450) * 0.5
                                                    : 450 + (100 - 450) * 2.0;
        EXPECT_DOUBLE_EQ(m.arrays->topPins[0].x, expectedX) << c.scale;
    }
}

TEST(ViewTransform, ZoomKeepsThePointItScalesAbout) {
    BoardModel m = loadedModel();
    ZoomAbout(m, 2, 100, 200);
    EXPECT_DOUBLE_EQ(m.arrays->topPins[0].x, 100);
    EXPECT_DOUBLE_EQ(m.arrays->topPins[0].y, 200);
    // The face not shown and the part corners move too.
    EXPECT_DOUBLE_EQ(m.arrays->bottomPins[0].x, 500);
    EXPECT_DOUBLE_EQ(m.arrays->topParts[0].x1, 60);
    EXPECT_DOUBLE_EQ(m.arrays->topParts[0].y2, 240);
}

TEST(ViewTransform, PanMovesEveryRecordAndTheCentre) {
    BoardModel m = loadedModel();
    PanCoordinates(m, 889.5f, -10);
    EXPECT_DOUBLE_EQ(m.arrays->outline[0].x, 45 + 889.5);
    EXPECT_DOUBLE_EQ(m.arrays->bottomNails[0].y, -10);
    EXPECT_DOUBLE_EQ(m.arrays->topParts[0].x2, 120 + 889.5);
    EXPECT_DOUBLE_EQ(m.centerX, 450 + 889.5);
}

TEST(ViewTransform, FitAfterLoadWithRoundedScale) {
    // A fit scale of 95 was reduced to 85.5 and rounded to 86: the fit scales by 85.5 / 86.
    BoardModel m = loadedModel();
    m.boardWidth = 900.0 / 95;
    m.boardHeight = 600.0 / 95;
    m.zoomScale = 86;
    EXPECT_FLOAT_EQ(ZoomToFitFactor(m, 900, 600), float(85.5 / 86));
}

TEST(TurnAndRotate, TurnMirrorsAboutTheMiddleAndSwitchesTheFace) {
    BoardModel m = loadedModel();
    TurnBoard(m, 900);
    EXPECT_DOUBLE_EQ(m.arrays->topPins[0].x, 800);
    EXPECT_DOUBLE_EQ(m.arrays->topPins[0].y, 200);
    EXPECT_DOUBLE_EQ(m.arrays->topParts[0].x1, 820);  // x1 is now the right edge
    EXPECT_DOUBLE_EQ(m.arrays->topParts[0].x2, 780);
    EXPECT_FALSE(m.showingTop);
    TurnBoard(m, 900);
    EXPECT_TRUE(m.showingTop);
    EXPECT_DOUBLE_EQ(m.arrays->topPins[0].x, 100);
    // After a resize the mirror axis moves: two turns shift the board by the change of width.
    TurnBoard(m, 900);
    TurnBoard(m, 1000);
    EXPECT_DOUBLE_EQ(m.arrays->topPins[0].x, 200);
}

TEST(TurnAndRotate, RotateIsAQuarterTurnAndFourAreExact) {
    BoardModel m = loadedModel();
    m.arrays->topPins[0].x = 300;
    m.arrays->topPins[0].y = 200;
    const BoardModel before = m;
    RotateBoard(m);
    EXPECT_DOUBLE_EQ(m.arrays->topPins[0].x, 200);
    EXPECT_DOUBLE_EQ(m.arrays->topPins[0].y, -300);
    EXPECT_DOUBLE_EQ(m.centerX, 300);
    EXPECT_DOUBLE_EQ(m.centerY, -450);
    RotateBoard(m);
    RotateBoard(m);
    RotateBoard(m);
    EXPECT_EQ(m.arrays->topPins[0].x, before.arrays->topPins[0].x);
    EXPECT_EQ(m.arrays->topPins[0].y, before.arrays->topPins[0].y);
    EXPECT_EQ(m.arrays->topParts[0].x1, before.arrays->topParts[0].x1);
    EXPECT_EQ(m.arrays->outline[1].y, before.arrays->outline[1].y);
    EXPECT_EQ(m.centerX, before.centerX);
    EXPECT_EQ(m.boardWidth, before.boardWidth);  // the fit area is not exchanged
}
