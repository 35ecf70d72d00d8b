#include "model/ViewTransform.h"

#include "model/Rounding.h"

namespace quillon {
namespace {

// Applies f to every point of the records, and makes the bounds of each run of records from the
// new values on the way.
template <typename Record, typename F>
void moveRecords(std::vector<Record>& records, std::vector<RunBounds>& runs, F f) {
    runs.assign(runCount(records.size()), RunBounds{});
    for (size_t i = 0; i < records.size(); ++i) {
        Record& r = records[i];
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
void forEachPoint(BoardModel& model, F f) {
    BoardArrays& a = *model.arrays;
    for (auto& p : a.outline) f(p.x, p.y);
    moveRecords(a.topPins, a.topPinRuns, f);
    moveRecords(a.bottomPins, a.bottomPinRuns, f);
    moveRecords(a.topParts, a.topPartRuns, f);
    moveRecords(a.bottomParts, a.bottomPartRuns, f);
    moveRecords(a.topNails, a.topNailRuns, f);
    moveRecords(a.bottomNails, a.bottomNailRuns, f);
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
