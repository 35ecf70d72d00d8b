#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "BoardBuilder.h"
#include "model/ViewTransform.h"

using namespace quillon;
using namespace quillon::test;

namespace {

struct Model {
    Board board;
    ViewState view;
};

// A board as a load of a 900 x 600 picture leaves it: zoomScale 81, one record of each kind.
Model loadedModel() {
    Model m;
    Board& b = m.board;
    b.outline = {{45, 97.5, 0, 0}, {855, 502.5, 0, 0}};
    addPin(b, Side::Top, 100, 200, 7);
    addPin(b, Side::Bottom, 300, 200, 7);
    addPart(b, Side::Top, 80, 180, 120, 220, 8, QStringLiteral("U1"));
    b.bottom.parts.makePlaceholder();
    addNail(b, Side::Top, 450, 300, 7);
    b.bottom.nails.makePlaceholder();
    m.view.centerX = 450;
    m.view.centerY = 300;
    m.view.boardWidth = 10;
    m.view.boardHeight = 600.0 / 90;
    m.view.zoomScale = 81;
    m.view.showingTop = true;
    return m;
}

Point& topPin(Model& m) {
    return m.board.top.pins.places()[0];
}
const Box& topPart(const Model& m) {
    return m.board.top.parts.place(0);
}
bool ZoomAbout(Model& m, float f, float cx, float cy) {
    return quillon::ZoomAbout(m.board, m.view, f, cx, cy);
}
void panCoordinates(Model& m, float dx, float dy) {
    quillon::panCoordinates(m.board, m.view, dx, dy);
}
void TurnBoard(Model& m, float W) {
    quillon::TurnBoard(m.board, m.view, W);
}
void RotateBoard(Model& m) {
    quillon::RotateBoard(m.board, m.view);
}

}  // namespace

TEST(ViewTransform, ZoomInTwiceThenFitComesBack) {
    Model m = loadedModel();
    ASSERT_TRUE(ZoomAbout(m, 2, 450, 300));
    EXPECT_EQ(m.view.zoomScale, 162);
    EXPECT_DOUBLE_EQ(topPin(m).x, -250);  // 450 + (100 - 450) * 2
    ASSERT_TRUE(ZoomAbout(m, 2, 450, 300));
    EXPECT_EQ(m.view.zoomScale, 324);

    const float factor = zoomToFitFactor(m.view, 900, 600);
    EXPECT_FLOAT_EQ(factor, 0.25f);  // equal ratios take the height branch
    ASSERT_TRUE(ZoomAbout(m, factor, 0, 0));
    EXPECT_EQ(m.view.zoomScale, 81);
    panCoordinates(m, centringPanX(m.view, 900), centringPanY(m.view, 600));
    EXPECT_DOUBLE_EQ(m.view.centerX, 450);
    EXPECT_DOUBLE_EQ(m.view.centerY, 300);
    EXPECT_DOUBLE_EQ(topPin(m).x, 100);
    EXPECT_DOUBLE_EQ(m.board.outline[1].y, 502.5);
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
        Model m = loadedModel();
        m.view.zoomScale = c.scale;
        m.view.unitScale = c.scale;
        const Model before = m;
        EXPECT_EQ(ZoomAbout(m, c.factor, 450, 300), c.accepted) << c.scale;
        EXPECT_EQ(m.view.zoomScale, c.after) << c.scale;
        // The coordinates' own scale takes the exact factor: 30.5 where zoomScale says 30.
        EXPECT_EQ(m.view.unitScale, c.accepted ? c.scale * double(c.factor) : c.scale) << c.scale;
        // Refused: nothing moves. Accepted halving: coordinates halve exactly about the point.
        const double expectedX = !c.accepted        ? before.board.top.pins.place(0).x
                                 : c.factor == 0.5f ? 450 + (100 - 450) * 0.5
                                                    : 450 + (100 - 450) * 2.0;
        EXPECT_DOUBLE_EQ(topPin(m).x, expectedX) << c.scale;
    }
}

TEST(ViewTransform, ZoomKeepsThePointItScalesAbout) {
    Model m = loadedModel();
    ZoomAbout(m, 2, 100, 200);
    EXPECT_DOUBLE_EQ(topPin(m).x, 100);
    EXPECT_DOUBLE_EQ(topPin(m).y, 200);
    // The face not shown and the part corners move too.
    EXPECT_DOUBLE_EQ(m.board.bottom.pins.place(0).x, 500);
    EXPECT_DOUBLE_EQ(topPart(m).x1, 60);
    EXPECT_DOUBLE_EQ(topPart(m).y2, 240);
}

TEST(ViewTransform, PanMovesEveryRecordAndTheCentre) {
    Model m = loadedModel();
    panCoordinates(m, 889.5f, -10);
    EXPECT_DOUBLE_EQ(m.board.outline[0].x, 45 + 889.5);
    EXPECT_DOUBLE_EQ(m.board.bottom.nails.place(0).y, -10);
    EXPECT_DOUBLE_EQ(topPart(m).x2, 120 + 889.5);
    EXPECT_DOUBLE_EQ(m.view.centerX, 450 + 889.5);
}

TEST(ViewTransform, FitAfterLoadWithRoundedScale) {
    // A fit scale of 95 was reduced to 85.5 and rounded to 86: the fit scales by 85.5 / 86.
    Model m = loadedModel();
    m.view.boardWidth = 900.0 / 95;
    m.view.boardHeight = 600.0 / 95;
    m.view.zoomScale = 86;
    EXPECT_FLOAT_EQ(zoomToFitFactor(m.view, 900, 600), float(85.5 / 86));
}

TEST(TurnAndRotate, TurnMirrorsAboutTheMiddleAndSwitchesTheFace) {
    Model m = loadedModel();
    TurnBoard(m, 900);
    EXPECT_DOUBLE_EQ(topPin(m).x, 800);
    EXPECT_DOUBLE_EQ(topPin(m).y, 200);
    EXPECT_DOUBLE_EQ(topPart(m).x1, 820);  // x1 is now the right edge
    EXPECT_DOUBLE_EQ(topPart(m).x2, 780);
    EXPECT_FALSE(m.view.showingTop);
    TurnBoard(m, 900);
    EXPECT_TRUE(m.view.showingTop);
    EXPECT_DOUBLE_EQ(topPin(m).x, 100);
    // After a resize the mirror axis moves: two turns shift the board by the change of width.
    TurnBoard(m, 900);
    TurnBoard(m, 1000);
    EXPECT_DOUBLE_EQ(topPin(m).x, 200);
}

TEST(TurnAndRotate, RotateIsAQuarterTurnAndFourAreExact) {
    Model m = loadedModel();
    topPin(m).x = 300;
    topPin(m).y = 200;
    const Model before = m;
    RotateBoard(m);
    EXPECT_DOUBLE_EQ(topPin(m).x, 200);
    EXPECT_DOUBLE_EQ(topPin(m).y, -300);
    EXPECT_DOUBLE_EQ(m.view.centerX, 300);
    EXPECT_DOUBLE_EQ(m.view.centerY, -450);
    RotateBoard(m);
    RotateBoard(m);
    RotateBoard(m);
    EXPECT_EQ(topPin(m).x, before.board.top.pins.place(0).x);
    EXPECT_EQ(topPin(m).y, before.board.top.pins.place(0).y);
    EXPECT_EQ(topPart(m).x1, before.board.top.parts.place(0).x1);
    EXPECT_EQ(m.board.outline[1].y, before.board.outline[1].y);
    EXPECT_EQ(m.view.centerX, before.view.centerX);
    EXPECT_EQ(m.view.boardWidth, before.view.boardWidth);  // the fit area is not exchanged
}

namespace {

// Pins of a row across a grid of 0.07 pixels a twip: on the edges, just inside, not finite.
Board pinRow(const std::vector<double>& xs) {
    Board b;
    for (const double x : xs) addPin(b, Side::Top, x, 50, 7);
    b.bottom.pins.makePlaceholder();
    b.top.parts.makePlaceholder();
    b.bottom.parts.makePlaceholder();
    b.top.nails.makePlaceholder();
    b.bottom.nails.makePlaceholder();
    return b;
}

}  // namespace

// The view transforms make every pin's device pixel on their walk exactly as the mapping makes it
// one pin at a time, and keep none for a set with a pixel the picture's grid cannot hold.
TEST(DevicePlaces, TheWalkMakesWhatTheMappingMakes) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> xs = {0,    1e-50, 0.5, 1,    14.2857, 15,   999.9,
                              1000, nan,   -3,  1e30, 500.4,   1e-7, -0.0};
    for (int k = 1; k < 200; ++k) xs.push_back(double(float(k * 1000.0 / 199)));
    const DeviceFrame frame{{0.07, 1000, 100, 70, 7}, 10};
    Board b = pinRow(xs);
    ViewState view;
    view.zoomScale = 100;
    setDeviceFrame(b, view, frame);
    ASSERT_TRUE(b.top.pins.hasDevicePlaces());
    const DeviceMapping mapping(frame.grid, frame.symbol(view.zoomScale));
    const auto check = [&] {
        for (size_t i = 0; i < b.top.pins.size(); ++i) {
            DevicePoint expected;
            ASSERT_TRUE(mapping.place(b.top.pins.place(i), expected));
            const DevicePoint made = b.top.pins.devicePlaces()[i];
            SCOPED_TRACE(testing::Message() << i << " at " << b.top.pins.place(i).x);
            EXPECT_EQ(made.x, expected.x);
            if (expected.x != kNoPixel) {
                EXPECT_EQ(made.y, expected.y);
            }
        }
    };
    check();
    EXPECT_EQ(b.top.pins.devicePlaces()[1].x, kNoPixel);  // 0 in single precision: culled
    EXPECT_EQ(b.top.pins.devicePlaces()[5].x, 1);         // 15 twips: the second pixel
    panCoordinates(b, view, 0.25f, -0.5f);
    check();
    // Places written by hand drop them; the same frame does not make them again, the next view
    // change does.
    b.top.pins.places();
    setDeviceFrame(b, view, frame);
    EXPECT_FALSE(b.top.pins.hasDevicePlaces());
    panCoordinates(b, view, 0, 0);
    EXPECT_TRUE(b.top.pins.hasDevicePlaces());

    // A picture wider than a 16-bit pixel: the set is drawn from its coordinates.
    Board wide = pinRow({10, 40000});
    setDeviceFrame(wide, view, {{1, 50000, 100, 50000, 100}, 10});
    EXPECT_FALSE(wide.top.pins.hasDevicePlaces());
}
