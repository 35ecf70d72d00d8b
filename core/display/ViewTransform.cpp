#include "display/ViewTransform.h"

#include "board/Rounding.h"

namespace quillon {
namespace {

// Applies f to every pin, and makes the bounds of each run of pins from the new values on the way.
template <typename F>
void movePins(std::vector<PinRecord>& pins, std::vector<RunBounds>& runs, F f) {
    runs.assign(runCount(pins.size()), RunBounds{});
    for (size_t i = 0; i < pins.size(); ++i) {
        PinRecord& p = pins[i];
        f(p.x, p.y);
        runs[i / kPinsPerRun].add(p.x, p.y);
    }
}

// Applies f(x, y) to every stored point of both faces, in the fixed walking order, then to the
// centre. Part boxes are two points.
template <typename F>
void forEachPoint(BoardModel& model, F f) {
    BoardArrays& a = *model.arrays;
    for (auto& p : a.outline) f(p.x, p.y);
    movePins(a.topPins, a.topPinRuns, f);
    movePins(a.bottomPins, a.bottomPinRuns, f);
    for (auto& p : a.topParts) {
        f(p.x1, p.y1);
        f(p.x2, p.y2);
    }
    for (auto& p : a.bottomParts) {
        f(p.x1, p.y1);
        f(p.x2, p.y2);
    }
    for (auto& p : a.topNails) f(p.x, p.y);
    for (auto& p : a.bottomNails) f(p.x, p.y);
    f(model.centerX, model.centerY);
}

}  // namespace

bool ZoomAbout(BoardModel& model, float factor, float cx, float cy) {
    const double p = double(factor) * model.zoomScale;
    if (p >= kMaxZoomProduct || p <= kMinZoomProduct) return false;
    model.zoomScale = *roundToInt32(p);  // in range by the test above
    const double f = factor, x0 = cx, y0 = cy;
    forEachPoint(model, [=](double& x, double& y) {
        x = x0 + (x - x0) * f;
        y = y0 + (y - y0) * f;
    });
    return true;
}

void PanCoordinates(BoardModel& model, float dx, float dy) {
    const double ddx = dx, ddy = dy;
    forEachPoint(model, [=](double& x, double& y) {
        x += ddx;
        y += ddy;
    });
}

float ZoomToFitFactor(const BoardModel& model, float W, float H) {
    const double rx = W / model.boardWidth;
    const double ry = H / model.boardHeight;
    const double factor = ry > rx ? W * 0.9 / (model.zoomScale * model.boardWidth)
                                  : H * 0.9 / (model.zoomScale * model.boardHeight);
    return static_cast<float>(factor);
}

float CentringPanX(const BoardModel& model, float W) {
    return static_cast<float>(double(W) / 2 - model.centerX);
}

float CentringPanY(const BoardModel& model, float H) {
    return static_cast<float>(double(H) / 2 - model.centerY);
}

void TurnBoard(BoardModel& model, float W) {
    const double w = W;
    forEachPoint(model, [=](double& x, double&) { x = w - x; });
    model.showingTop = !model.showingTop;
}

void RotateBoard(BoardModel& model) {
    forEachPoint(model, [](double& x, double& y) {
        const double oldX = x;
        x = y;
        y = -oldX;
    });
}

}  // namespace quillon
