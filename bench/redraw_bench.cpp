// Full redraws of a board face into a 1920 x 1000 picture, against a bare clear of the same
// image measured in the same run. Goals: a 200,000-pin face at fit within 10 clears, a
// 32,767-pin face at fit within 4, a zoomed view of the 200,000-pin face (about 15,000 pins
// visible, pin radius about 2 px) within 4; one step of a left-drag pan (pan over the arrays and
// redraw) of the 200,000-pin face within 2 ms, of a 1,000,000-pin board under 16 ms even with the
// other core busy; and the step as the window shows it (the board picture's widget painting the
// new image too).
//
//   redraw_bench                      (medians of 15 repetitions and the ratios to the clear)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "BenchMain.h"
#include "SurfaceWidget.h"
#include "SyntheticFace.h"

namespace {

using namespace quillon;
using namespace quillon::bench;

void redraw(benchmark::State& state, const std::string& name) {
    Synthetic& b = syntheticFace(name);
    for (auto _ : state) {
        b.redraw();
        benchmark::DoNotOptimize(b.picture.persistentImage().constBits());
        benchmark::ClobberMemory();
    }
    state.counters["visible_pins"] = double(b.visiblePins());
    state.counters["pin_radius_px"] = b.pinRadiusPx();
}

// The floor the record layout sets: reading the centre and colour of every pin record, with the
// cull test and nothing drawn.
void BM_WalkPins_200k(benchmark::State& state) {
    Synthetic& b = syntheticFace("200k_fit");
    for (auto _ : state) {
        int drawn = 0;
        const PinRecords& pins = b.model.board->top.pins;
        for (size_t i = 0; i < pins.size(); ++i) {
            const auto x = static_cast<float>(pins.place(i).x);
            const auto y = static_cast<float>(pins.place(i).y);
            if (0 < x && x < kW && 0 < y && y < kH) drawn += pins.color(i);
        }
        benchmark::DoNotOptimize(drawn);
    }
}

void BM_Redraw_200k_Fit(benchmark::State& state) {
    redraw(state, "200k_fit");
}
void BM_Redraw_32767_Fit(benchmark::State& state) {
    redraw(state, "32767_fit");
}
void BM_Redraw_200k_Zoomed(benchmark::State& state) {
    redraw(state, "200k_zoomed");
}

// The layers of the 200,000-pin face at fit one by one (each after a Cls), to see where a redraw
// spends its time.
template <int Layer>
void BM_Layer_200k_Fit(benchmark::State& state) {
    Synthetic& b = syntheticFace("200k_fit");
    for (auto _ : state) {
        b.picture.Cls();
        if constexpr (Layer == 0) b.renderer.DrawPins(b.model, b.picture);
        if constexpr (Layer == 1) BoardRenderer::DrawParts(b.model, b.picture, false);
        if constexpr (Layer == 2) BoardRenderer::DrawNails(b.model, b.picture);
        benchmark::ClobberMemory();
    }
}
void BM_ClsAndPins_200k_Fit(benchmark::State& state) {
    BM_Layer_200k_Fit<0>(state);
}
void BM_ClsAndParts_200k_Fit(benchmark::State& state) {
    BM_Layer_200k_Fit<1>(state);
}
void BM_ClsAndNails_200k_Fit(benchmark::State& state) {
    BM_Layer_200k_Fit<2>(state);
}

// One step of a left drag: the pan over all arrays, then the redraw; to and fro so the view stays.
void panSteps(benchmark::State& state, const std::string& name) {
    Synthetic& b = syntheticFace(name);
    float dx = 45;
    for (auto _ : state) {
        b.pan(dx, -dx / 2);
        b.redraw();
        benchmark::ClobberMemory();
        dx = -dx;
    }
}
// The walk of a pan alone, which rewrites every coordinate and makes the bounds of the runs and
// the device places on the way.
void BM_Pan_200k_Fit(benchmark::State& state) {
    Synthetic& b = syntheticFace("200k_fit");
    float dx = 45;
    for (auto _ : state) {
        b.pan(dx, -dx / 2);
        benchmark::ClobberMemory();
        dx = -dx;
    }
}
// The same walk after a clear of the picture, which leaves the cache as a step's redraw does; and
// the floor of any such walk: the plainest rewrite of the same coordinates (pins, boxes, nails;
// no bounds, no pixels) after the same clear.
void BM_ClsAndPan_200k_Fit(benchmark::State& state) {
    Synthetic& b = syntheticFace("200k_fit");
    float dx = 45;
    for (auto _ : state) {
        b.picture.Cls();
        b.pan(dx, -dx / 2);
        benchmark::ClobberMemory();
        dx = -dx;
    }
}
void BM_ClsAndPanFloor_200k_Fit(benchmark::State& state) {
    const Face& face = syntheticFace("200k_fit").model.board->top;
    auto pins = face.pins.places();
    auto parts = face.parts.places();
    auto nails = face.nails.places();
    QImage image(kPictureWidthPx, kPictureHeightPx, QImage::Format_RGB32);
    double dx = 45;
    for (auto _ : state) {
        image.fill(qRgb(0, 0, 0));
        benchmark::DoNotOptimize(image.constBits());
        for (Point& p : pins) p.x += dx, p.y -= dx / 2;
        for (Box& p : parts) p.x1 += dx, p.y1 -= dx / 2, p.x2 += dx, p.y2 -= dx / 2;
        for (Point& p : nails) p.x += dx, p.y -= dx / 2;
        benchmark::DoNotOptimize(pins.data());
        benchmark::DoNotOptimize(parts.data());
        benchmark::DoNotOptimize(nails.data());
        benchmark::ClobberMemory();
        dx = -dx;
    }
}
void BM_PanStep_200k_Fit(benchmark::State& state) {
    panSteps(state, "200k_fit");
}
void BM_PanStep_1M_Fit(benchmark::State& state) {
    panSteps(state, "1M_fit");
}
// The same while another thread keeps the other core busy.
void BM_PanStep_1M_Fit_OtherCoreBusy(benchmark::State& state) {
    syntheticFace("1M_fit");  // built before the other core is taken
    std::atomic<bool> stop = false;
    std::thread busy([&] {
        volatile uint64_t n = 0;
        while (!stop.load(std::memory_order_relaxed)) n = n + 1;
    });
    panSteps(state, "1M_fit");
    stop = true;
    busy.join();
}

// The same step as the window makes it: the board picture's widget paints the new image too
// (into its backing store; showing that on screen is the display server's part).
void BM_PanStepShown_200k_Fit(benchmark::State& state) {
    Synthetic& b = syntheticFace("200k_fit");
    SurfaceWidget widget(b.picture, nullptr);
    widget.setTwipsGeometry(0, 0, kW, kH);
    widget.show();
    QCoreApplication::processEvents();
    float dx = 45;
    for (auto _ : state) {
        b.pan(dx, -dx / 2);
        b.redraw();
        widget.repaint();
        dx = -dx;
    }
    state.counters["widget_px"] = double(widget.width()) * widget.height();
}

QUILLON_BENCHMARK(BM_WalkPins_200k);
QUILLON_BENCHMARK(BM_Redraw_200k_Fit);
QUILLON_BENCHMARK(BM_Redraw_32767_Fit);
QUILLON_BENCHMARK(BM_Redraw_200k_Zoomed);
QUILLON_BENCHMARK(BM_ClsAndPins_200k_Fit);
QUILLON_BENCHMARK(BM_ClsAndParts_200k_Fit);
QUILLON_BENCHMARK(BM_ClsAndNails_200k_Fit);
QUILLON_BENCHMARK(BM_Pan_200k_Fit);
QUILLON_BENCHMARK(BM_ClsAndPan_200k_Fit);
QUILLON_BENCHMARK(BM_ClsAndPanFloor_200k_Fit);
QUILLON_BENCHMARK(BM_PanStep_200k_Fit);
QUILLON_BENCHMARK(BM_PanStep_1M_Fit);
QUILLON_BENCHMARK(BM_PanStep_1M_Fit_OtherCoreBusy);
QUILLON_BENCHMARK(BM_PanStepShown_200k_Fit);

}  // namespace

QUILLON_BENCH_MAIN(QApplication)
