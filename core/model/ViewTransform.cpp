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
