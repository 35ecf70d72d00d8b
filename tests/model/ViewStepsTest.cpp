// Steps made in one walk give exactly what the operations give one after the other.
#include <gtest/gtest.h>

#include "BoardBuilder.h"
#include "model/ViewTransform.h"

using namespace quillon;
using namespace quillon::test;

namespace {

struct Model {
    Board board;
    ViewState view;
};

// Coordinates with bits below the last place of a float, so any change of rounding shows.
Model model() {
    Model m;
    Board& b = m.board;
    b.outline = {{45.123456789, 97.5, 0, 0}, {855.987654321, 502.25, 0, 1}};
    // Two pins in three go to the top, which makes 100 there and 50 on the bottom; with runs of 64
    // the top face has more than one run.
    for (int i = 0; i < 150; ++i)  // more than a run, so the run bounds are remade too
        addPin(b, i % 3 ? Side::Top : Side::Bottom, 100.1 + i * 3.3, 200.7 - i * 1.1, 7);
    addPart(b, Side::Top, 80.01, 180.02, 120.03, 220.04, 8, QStringLiteral("U1"));
    b.bottom.parts.makePlaceholder();
    addNail(b, Side::Bottom, 450.5, 300.25, 7);
    // Floats near 450 are about 0.00003 apart, so the final 0.000001 is lost as soon as this value
    // passes through single precision.
    m.view.centerX = 450.000001;
    m.view.centerY = 300.3;
    m.view.boardWidth = 10.7;
    m.view.boardHeight = 6.3;
    m.view.zoomScale = 81;
    m.view.showingTop = true;
    return m;
}

// Compares with exact equality, without a tolerance, because the single walk must round just as
// the separate operations do. The loops take their sizes from a and index b with them, so both
// models must come from the same start.
void expectSame(const Model& a, const Model& b) {
    EXPECT_EQ(a.view.zoomScale, b.view.zoomScale);
    EXPECT_EQ(a.view.unitScale, b.view.unitScale);
    EXPECT_EQ(a.view.showingTop, b.view.showingTop);
    EXPECT_EQ(a.view.centerX, b.view.centerX);
    EXPECT_EQ(a.view.centerY, b.view.centerY);
    for (size_t i = 0; i < a.board.outline.size(); ++i) {
        EXPECT_EQ(a.board.outline[i].x, b.board.outline[i].x);
        EXPECT_EQ(a.board.outline[i].y, b.board.outline[i].y);
    }
    for (const Side side : {Side::Top, Side::Bottom}) {
        const Face& fa = a.board.face(side);
        const Face& fb = b.board.face(side);
        for (size_t i = 0; i < fa.pins.size(); ++i) {
            EXPECT_EQ(fa.pins.place(i).x, fb.pins.place(i).x);
            EXPECT_EQ(fa.pins.place(i).y, fb.pins.place(i).y);
        }
        for (size_t i = 0; i < fa.parts.size(); ++i) {
            EXPECT_EQ(fa.parts.place(i).x1, fb.parts.place(i).x1);
            EXPECT_EQ(fa.parts.place(i).y2, fb.parts.place(i).y2);
        }
        for (size_t i = 0; i < fa.nails.size(); ++i)
            EXPECT_EQ(fa.nails.place(i).x, fb.nails.place(i).x);
        // Fatal because both run lists are indexed below. It leaves only this helper, so the
        // calling test goes on with its next case.
        ASSERT_EQ(fa.pins.runs().size(), fb.pins.runs().size());
        for (size_t r = 0; r < fa.pins.runs().size(); ++r) {
            EXPECT_EQ(fa.pins.runs()[r].minX, fb.pins.runs()[r].minX);
            EXPECT_EQ(fa.pins.runs()[r].maxY, fb.pins.runs()[r].maxY);
        }
    }
}

}  // namespace

TEST(ViewSteps, TurnZoomAndPanInOneWalkAsOneAfterTheOther) {
    struct Case {
        bool turn;
        float factor;  // refused when it leaves the zoom range
    };
    // The factors are relative to the starting zoomScale of 81: 4000/81 asks for 4000, 1e6 for 81
    // million and 0.1 for 8.1. The pan follows even when the zoom is refused, so those cases check
    // that the other steps still take effect.
    for (const Case c : {Case{true, 4000.0f / 81}, Case{false, 4000.0f / 81}, Case{true, 1e6f},
                         Case{false, 0.1f}}) {
        Model stepwise = model();
        Model walked = model();
        if (c.turn) TurnBoard(stepwise.board, stepwise.view, 900);
        const bool zoomed = ZoomAbout(stepwise.board, stepwise.view, c.factor, 0, 0);
        panCoordinates(stepwise.board, stepwise.view, 123.456f, -78.9f);

        ViewSteps steps;
        steps.turn = c.turn;
        steps.W = 900;
        // The plan is made from the view before the turn, whereas ZoomAbout above works on the
        // view already turned; both have to reach the same result and the same refusal.
        planZoom(steps, walked.view, c.factor, 0, 0);
        EXPECT_EQ(steps.zoom, zoomed);
        steps.dx = 123.456f;
        steps.dy = -78.9f;
        applyViewSteps(walked.board, walked.view, steps);
        expectSame(stepwise, walked);
    }
}

TEST(ViewSteps, FitAsZoomThenCentre) {
    for (const float factor : {3.0f, 0.37f}) {
        Model stepwise = model();
        ZoomAbout(stepwise.board, stepwise.view, factor, 17, 23);  // somewhere away from the fit
        // Copied after the first zoom, so both models begin the fit from the same displaced state.
        Model walked = stepwise;
        // The order matters: the centring pans are computed from the view this zoom leaves, and
        // both are evaluated before panCoordinates moves anything. fitSteps has to work out the
        // same pans from the view before the zoom.
        ZoomAbout(stepwise.board, stepwise.view, zoomToFitFactor(stepwise.view, 900, 600), 0, 0);
        panCoordinates(stepwise.board, stepwise.view, centringPanX(stepwise.view, 900),
                       centringPanY(stepwise.view, 600));
        applyViewSteps(walked.board, walked.view, fitSteps(walked.view, 900, 600));
        expectSame(stepwise, walked);
    }
}
