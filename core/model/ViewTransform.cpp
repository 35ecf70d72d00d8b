#include "model/ViewTransform.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/Rounding.h"
#include "model/VectorState.h"

namespace quillon {
namespace {

// Applies f to every point of the records, and makes the bounds of each run of records and, with
// a mapping, the device place of each record from the new values on the way.
template <bool WithDevice, typename Set, typename F>
void moveRecords(Set& set, F f, const DeviceMapping* device) {
    auto w = set.rewrite();
    const size_t n = w.places.size();
    w.runs.resize(runCount(n));
    if constexpr (WithDevice) w.devicePlaces.resize(n);
    // Locals, so that the walk keeps them in registers: the mapping, and each run's bounds.
    const std::optional<DeviceMapping> mapping =
        WithDevice ? std::optional<DeviceMapping>(*device) : std::nullopt;
    auto* places = w.places.data();
    auto* devicePlaces = w.devicePlaces.data();
    bool fits = true;
    for (size_t first = 0; first < n; first += kRecordsPerRun) {
        const size_t last = std::min(n, first + kRecordsPerRun);
        RunBounds b;
        for (size_t i = first; i < last; ++i) {
            auto& r = places[i];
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
            if constexpr (WithDevice) fits &= mapping->place(r, devicePlaces[i]);
        }
        w.runs[first / kRecordsPerRun] = b;
    }
    if (!WithDevice || !fits) w.devicePlaces.clear();
}

#if defined(__SSE2__)
// The pins' walk, the longest, two lanes wide: a pin's x and y in one register for the bounds of
// its run and its device pixel, with the same roundings and comparisons as the scalar walk (the
// minimum and maximum instructions keep the bound when the value is not a number, as the
// comparisons do).
template <bool WithDevice, typename F>
void movePins(PinRecords& set, F f, const DeviceMapping* device) {
    auto w = set.rewrite();
    const size_t n = w.places.size();
    w.runs.resize(runCount(n));
    if constexpr (WithDevice) w.devicePlaces.resize(n);
    Point* places = w.places.data();
    DevicePoint* devicePlaces = w.devicePlaces.data();
    const DeviceGrid grid = device ? device->grid() : DeviceGrid{};
    const __m128 zero = _mm_setzero_ps();
    const __m128 size = _mm_setr_ps(grid.width, grid.height, 0, 0);
    const __m128d scale = _mm_set1_pd(grid.pixelsPerTwip);
    const __m128d nudge = _mm_set1_pd(kDeviceNudge);
    const __m128d limit = _mm_set1_pd(DeviceMapping::kLimit);
    bool fits = true;
    for (size_t first = 0; first < n; first += kRecordsPerRun) {
        const size_t last = std::min(n, first + kRecordsPerRun);
        __m128 lo = _mm_set1_ps(std::numeric_limits<float>::infinity());
        __m128 hi = _mm_set1_ps(-std::numeric_limits<float>::infinity());
        for (size_t i = first; i < last; ++i) {
            Point& r = places[i];
            f(r.x, r.y);
            const __m128 xy = _mm_cvtpd_ps(_mm_setr_pd(r.x, r.y));
            lo = _mm_min_ps(xy, lo);
            hi = _mm_max_ps(xy, hi);
            if constexpr (WithDevice) {
                // Culled strictly inside the outer size; lanes 2 and 3 never pass.
                const __m128 in = _mm_and_ps(_mm_cmplt_ps(zero, xy), _mm_cmplt_ps(xy, size));
                if ((_mm_movemask_ps(in) & 3) != 3) {
                    devicePlaces[i].x = kNoPixel;
                    continue;
                }
                const __m128d d = _mm_add_pd(_mm_mul_pd(_mm_cvtps_pd(xy), scale), nudge);
                if (_mm_movemask_pd(_mm_cmplt_pd(d, limit)) != 3) {
                    fits = false;
                    continue;
                }
                // Both below the limit and above zero: each fits its 16 bits.
                const __m128i whole = _mm_cvttpd_epi32(d);
                devicePlaces[i].x = static_cast<int16_t>(_mm_cvtsi128_si32(whole));
                devicePlaces[i].y =
                    static_cast<int16_t>(_mm_cvtsi128_si32(_mm_shuffle_epi32(whole, 1)));
            }
        }
        alignas(16) float l[4], h[4];
        _mm_store_ps(l, lo);
        _mm_store_ps(h, hi);
        RunBounds& b = w.runs[first / kRecordsPerRun];
        b.minX = l[0];
        b.minY = l[1];
        b.maxX = h[0];
        b.maxY = h[1];
    }
    if (!WithDevice || !fits) w.devicePlaces.clear();
}
#endif

template <typename Set, typename F>
void moveRecords(Set& set, F f, const DeviceMapping* device) {
#if defined(__SSE2__)
    if constexpr (std::is_same_v<Set, PinRecords>) {
        if (device)
            movePins<true>(set, f, device);
        else
            movePins<false>(set, f, device);
        return;
    }
#endif
    if (device)
        moveRecords<true>(set, f, device);
    else
        moveRecords<false>(set, f, device);
}

// A mirror after k quarter turns is the mirror first, then k quarter turns the other way.
int mirroredTurns(int quarterTurns) {
    return (4 - quarterTurns) % 4;
}

// Applies f(x, y) to every stored point of both faces, in the fixed walking order, then to the
// centre; remakes the device places for the board's frame at the view's scale.
template <typename F>
void forEachPoint(Board& board, ViewState& view, F f) {
    clearUpperVectorHalves();
    std::optional<DeviceMapping> mapping;
    board.deviceSymbol = 0;
    if (board.deviceFrame.valid()) {
        board.deviceSymbol = board.deviceFrame.symbol(view.zoomScale);
        mapping.emplace(board.deviceFrame.grid, board.deviceSymbol);
    }
    const DeviceMapping* device = mapping ? &*mapping : nullptr;
    for (auto& p : board.outline) f(p.x, p.y);
    moveRecords(board.top.pins, f, device);
    moveRecords(board.bottom.pins, f, device);
    moveRecords(board.top.parts, f, device);
    moveRecords(board.bottom.parts, f, device);
    moveRecords(board.top.nails, f, device);
    moveRecords(board.bottom.nails, f, device);
    f(view.centerX, view.centerY);
}

}  // namespace

bool ZoomAbout(Board& board, ViewState& view, float factor, float cx, float cy) {
    const double p = double(factor) * view.zoomScale;
    if (p >= kMaxZoomProduct || p <= kMinZoomProduct) return false;
    view.zoomScale = *roundToInt32(p);  // in range by the test above
    view.unitScale *= double(factor);
    const double f = factor, x0 = cx, y0 = cy;
    forEachPoint(board, view, [=](double& x, double& y) {
        x = x0 + (x - x0) * f;
        y = y0 + (y - y0) * f;
    });
    return true;
}

void panCoordinates(Board& board, ViewState& view, float dx, float dy) {
    const double ddx = dx, ddy = dy;
    forEachPoint(board, view, [=](double& x, double& y) {
        x += ddx;
        y += ddy;
    });
}

float zoomToFitFactor(const ViewState& view, float W, float H) {
    const double rx = W / view.boardWidth;
    const double ry = H / view.boardHeight;
    const double factor = ry > rx ? W * 0.9 / (view.zoomScale * view.boardWidth)
                                  : H * 0.9 / (view.zoomScale * view.boardHeight);
    return static_cast<float>(factor);
}

float centringPanX(const ViewState& view, float W) {
    return static_cast<float>(double(W) / 2 - view.centerX);
}

float centringPanY(const ViewState& view, float H) {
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

void applyViewSteps(Board& board, ViewState& view, const ViewSteps& steps) {
    if (steps.zoom) {
        view.zoomScale = *roundToInt32(double(steps.factor) * view.zoomScale);
        view.unitScale *= double(steps.factor);
    }
    if (steps.turn) view.showingTop = !view.showingTop;
    if (steps.turn) view.quarterTurns = mirroredTurns(view.quarterTurns);
    if (steps.turn && steps.zoom) walkSteps<true, true>(board, view, steps);
    if (steps.turn && !steps.zoom) walkSteps<true, false>(board, view, steps);
    if (!steps.turn && steps.zoom) walkSteps<false, true>(board, view, steps);
    if (!steps.turn && !steps.zoom) walkSteps<false, false>(board, view, steps);
}

ViewSteps fitSteps(const ViewState& view, float W, float H) {
    ViewSteps steps;
    planZoom(steps, view, zoomToFitFactor(view, W, H), 0, 0);
    // The centring pan reads the centre as the zoom leaves it.
    double x = view.centerX, y = view.centerY;
    steps.apply(x, y);
    steps.dx = static_cast<float>(double(W) / 2 - x);
    steps.dy = static_cast<float>(double(H) / 2 - y);
    return steps;
}

void setDeviceFrame(Board& board, const ViewState& view, const DeviceFrame& frame) {
    if (board.deviceFrame == frame) return;
    board.deviceFrame = frame;
    ViewState unchanged = view;
    forEachPoint(board, unchanged, [](double&, double&) {});
}

void TurnBoard(Board& board, ViewState& view, float W) {
    const double w = W;
    forEachPoint(board, view, [=](double& x, double&) { x = w - x; });
    view.showingTop = !view.showingTop;
    view.quarterTurns = mirroredTurns(view.quarterTurns);
}

void RotateBoard(Board& board, ViewState& view) {
    forEachPoint(board, view, [](double& x, double& y) {
        const double oldX = x;
        x = y;
        y = -oldX;
    });
    view.quarterTurns = (view.quarterTurns + 1) % 4;
}

}  // namespace quillon
