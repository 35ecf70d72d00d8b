#include "model/ViewTransform.h"

#include "model/Rounding.h"

namespace quillon {
namespace {

// Applies f to every point of the records, and makes the bounds of each run of records from the
// new values on the way.
template <typename Set, typename F>
void moveRecords(Set& set, F f) {
    auto& places = set.places();
    auto& runs = set.runs();
    runs.assign(runCount(places.size()), RunBounds{});
    for (size_t i = 0; i < places.size(); ++i) {
        auto& r = places[i];
        RunBounds& b = runs[i / kRecordsPerRun];
        if constexpr (requires { r.x1; }) {
            // A part box is two points.
            f(r.x1, r.y1);
            f(r.x2, r.y2);
            b.add(r.x1, r.y1);
            b.add(r.x2, r.y2);
        } else {
            f(r.x, r.y);
            b.add(r.x, r.y);
        }
    }
}

// Applies f(x, y) to every stored point of both faces, in the fixed walking order, then to the
// centre.
template <typename F>
void forEachPoint(Board& board, ViewState& view, F f) {
    for (auto& p : board.outline) f(p.x, p.y);
    moveRecords(board.top.pins, f);
    moveRecords(board.bottom.pins, f);
    moveRecords(board.top.parts, f);
    moveRecords(board.bottom.parts, f);
    moveRecords(board.top.nails, f);
    moveRecords(board.bottom.nails, f);
    f(view.centerX, view.centerY);
}

}  // namespace

bool ZoomAbout(Board& board, ViewState& view, float factor, float cx, float cy) {
    const double p = double(factor) * view.zoomScale;
    if (p >= kMaxZoomProduct || p <= kMinZoomProduct) return false;
    view.zoomScale = *roundToInt32(p);  // in range by the test above
    const double f = factor, x0 = cx, y0 = cy;
    forEachPoint(board, view, [=](double& x, double& y) {
        x = x0 + (x - x0) * f;
        y = y0 + (y - y0) * f;
    });
    return true;
}

void PanCoordinates(Board& board, ViewState& view, float dx, float dy) {
    const double ddx = dx, ddy = dy;
    forEachPoint(board, view, [=](double& x, double& y) {
        x += ddx;
        y += ddy;
    });
}

float ZoomToFitFactor(const ViewState& view, float W, float H) {
    const double rx = W / view.boardWidth;
    const double ry = H / view.boardHeight;
    const double factor = ry > rx ? W * 0.9 / (view.zoomScale * view.boardWidth)
                                  : H * 0.9 / (view.zoomScale * view.boardHeight);
    return static_cast<float>(factor);
}

float CentringPanX(const ViewState& view, float W) {
    return static_cast<float>(double(W) / 2 - view.centerX);
}

float CentringPanY(const ViewState& view, float H) {
    return static_cast<float>(double(H) / 2 - view.centerY);
}

void planZoom(ViewSteps& steps, const ViewState& view, float factor, float cx, float cy) {
    const double p = double(factor) * view.zoomScale;
    steps.zoom = p < kMaxZoomProduct && p > kMinZoomProduct;
    steps.factor = factor;
    steps.cx = cx;
    steps.cy = cy;
}

namespace {

// ViewSteps::apply with the choice of steps made once for the whole walk.
template <bool Turn, bool Zoom>
void walkSteps(Board& board, ViewState& view, const ViewSteps& s) {
    const double w = s.W, cx = s.cx, cy = s.cy, f = s.factor, dx = s.dx, dy = s.dy;
    forEachPoint(board, view, [=](double& x, double& y) {
        if constexpr (Turn) x = w - x;
        if constexpr (Zoom) {
            x = cx + (x - cx) * f;
            y = cy + (y - cy) * f;
        }
        x += dx;
        y += dy;
    });
}

}  // namespace

void ApplyViewSteps(Board& board, ViewState& view, const ViewSteps& steps) {
    if (steps.zoom) view.zoomScale = *roundToInt32(double(steps.factor) * view.zoomScale);
    if (steps.turn) view.showingTop = !view.showingTop;
    if (steps.turn && steps.zoom) walkSteps<true, true>(board, view, steps);
    if (steps.turn && !steps.zoom) walkSteps<true, false>(board, view, steps);
    if (!steps.turn && steps.zoom) walkSteps<false, true>(board, view, steps);
    if (!steps.turn && !steps.zoom) walkSteps<false, false>(board, view, steps);
}

ViewSteps FitSteps(const ViewState& view, float W, float H) {
    ViewSteps steps;
    planZoom(steps, view, ZoomToFitFactor(view, W, H), 0, 0);
    // The centring pan reads the centre as the zoom leaves it.
    double x = view.centerX, y = view.centerY;
    steps.apply(x, y);
    steps.dx = static_cast<float>(double(W) / 2 - x);
    steps.dy = static_cast<float>(double(H) / 2 - y);
    return steps;
}

void TurnBoard(Board& board, ViewState& view, float W) {
    const double w = W;
    forEachPoint(board, view, [=](double& x, double&) { x = w - x; });
    view.showingTop = !view.showingTop;
}

void RotateBoard(Board& board, ViewState& view) {
    forEachPoint(board, view, [](double& x, double& y) {
        const double oldX = x;
        x = y;
        y = -oldX;
    });
}

}  // namespace quillon
