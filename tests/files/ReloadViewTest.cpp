// The view a reload keeps: a board read again, as a load leaves it, brought into the view of the
// board it replaces, whatever turns, quarter turns, zooms and pans made that view.
#include <gtest/gtest.h>

#include <functional>

#include "BoardBuilder.h"
#include "files/ReloadView.h"
#include "model/ViewTransform.h"

using namespace quillon;
using namespace quillon::test;

namespace {

constexpr float kW = 9000, kH = 6000;

// A board as a load leaves it: fitted, centred, the top face shown.
struct Loaded {
    Board board;
    ViewState view;
    Loaded() {
        board.outline = {{1000, 1000, 0, 1}, {8000, 1000, 0, 1}, {8000, 5000, 0, 1}};
        addPin(board, Side::Top, 1500, 1200, 7);
        addPin(board, Side::Top, 7000, 4800, 7);
        addPin(board, Side::Bottom, 3000, 2500, 7);
        addPart(board, Side::Top, 1400, 1100, 1700, 1400, 8, QStringLiteral("U1"));
        addPart(board, Side::Bottom, 2900, 2400, 3300, 2700, 8, QStringLiteral("R1"));
        addNail(board, Side::Top, 6000, 3000, 7);
        addNail(board, Side::Bottom, 2000, 4000, 7);
        view.zoomScale = 250;
        view.centerX = kW / 2;
        view.centerY = kH / 2;
        view.boardWidth = 36;
        view.boardHeight = 24;
        view.extentWidth = 28;
        view.extentHeight = 16;
        view.showingTop = true;
    }
};

// Every stored point of both faces, in the walking order.
std::vector<double> points(const Board& b) {
    std::vector<double> out;
    for (const auto& p : b.outline) out.insert(out.end(), {p.x, p.y});
    for (const Face* f : {&b.top, &b.bottom}) {
        for (const Point& p : f->pins.places()) out.insert(out.end(), {p.x, p.y});
        for (const Box& p : f->parts.places()) out.insert(out.end(), {p.x1, p.y1, p.x2, p.y2});
        for (const Point& p : f->nails.places()) out.insert(out.end(), {p.x, p.y});
    }
    return out;
}

using Step = std::function<void(Board&, ViewState&)>;
const Step turn = [](Board& b, ViewState& v) { TurnBoard(b, v, kW); };
const Step rotate = [](Board& b, ViewState& v) { RotateBoard(b, v); };
const Step zoomIn = [](Board& b, ViewState& v) { ZoomAbout(b, v, 2, 1234, 567); };
const Step zoomOut = [](Board& b, ViewState& v) { ZoomAbout(b, v, 0.5f, kW / 2, kH / 2); };
const Step pan = [](Board& b, ViewState& v) { panCoordinates(b, v, 321.5f, -77); };
// A search's frame on the other face: turn, zoom to 4000 about the corner, pan, in one walk.
const Step searchFrame = [](Board& b, ViewState& v) {
    ViewSteps s;
    s.turn = true;
    s.W = kW;
    planZoom(s, v, float(4000.0 / v.zoomScale), 0, 0);
    s.dx = -2000;
    s.dy = 150;
    applyViewSteps(b, v, s);
};
const Step fit = [](Board& b, ViewState& v) { applyViewSteps(b, v, fitSteps(v, kW, kH)); };

}  // namespace

TEST(ReloadView, TheBoardReadAgainLandsWhereTheShownOneLies) {
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"as loaded", {}},
        {"panned and zoomed", {pan, zoomIn, pan}},
        {"turned", {turn}},
        {"rotated, then turned", {rotate, turn}},
        {"turned, then rotated", {turn, rotate}},
        {"three quarter turns and back to the top", {rotate, rotate, turn, rotate, turn}},
        {"four quarter turns", {rotate, rotate, rotate, rotate, zoomOut}},
        {"a search on the other face, then a rotation and a fit", {searchFrame, rotate, fit}},
        {"a search, turned back, zoomed", {rotate, searchFrame, zoomIn, turn, pan}},
    };
    for (const auto& c : cases) {
        Loaded shown;
        for (const Step& step : c.steps) step(shown.board, shown.view);
        Loaded read;
        ASSERT_TRUE(keepsView(shown.view, read.view));
        restoreView(read.board, read.view, shown.view, kW);
        EXPECT_EQ(read.view.showingTop, shown.view.showingTop) << c.name;
        EXPECT_EQ(read.view.quarterTurns, shown.view.quarterTurns) << c.name;
        EXPECT_EQ(read.view.zoomScale, shown.view.zoomScale) << c.name;
        EXPECT_NEAR(read.view.centerX, shown.view.centerX, 0.05) << c.name;
        EXPECT_NEAR(read.view.centerY, shown.view.centerY, 0.05) << c.name;
        const std::vector<double> want = points(shown.board), got = points(read.board);
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_NEAR(got[i], want[i], 0.05) << c.name << ", value " << i;
    }
}

TEST(ReloadView, OnlyABoardOfTheSameSizeKeepsTheView) {
    Loaded shown, read;
    EXPECT_TRUE(keepsView(shown.view, read.view));
    // The picture's size at the load does not count: a fit for another picture keeps the view.
    read.view.boardWidth = 50;
    read.view.zoomScale = 180;
    EXPECT_TRUE(keepsView(shown.view, read.view));
    read.view.extentWidth = 28.5;
    EXPECT_FALSE(keepsView(shown.view, read.view));
    read.view.extentWidth = 28;
    read.view.extentHeight = 15;
    EXPECT_FALSE(keepsView(shown.view, read.view));
}
