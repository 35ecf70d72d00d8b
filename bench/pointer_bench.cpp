// The pointer on a 200,000-pin face in a 1920 x 1000 picture, against a bare clear of the same
// image measured in the same run. Goals: ReportPinOrNailAt and ReportPartAt within 0.3 ms each in
// the worst case (the point hits nothing, so no scan stops early); one rubber-band step (the
// picture of the press shown again, one rectangle drawn over it, and the board picture's widget
// painting it) within 1 ms, whatever the number of pins.
//
//   pointer_bench                     (medians of 15 repetitions and the ratios to the clear)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "BenchMain.h"
#include "SurfaceWidget.h"
#include "SyntheticFace.h"
#include "interaction/MouseTools.h"
#include "interaction/Pick.h"

namespace {

using namespace quillon;
using namespace quillon::bench;

// A point beside the board (every run of records lies away from it) and one amid its pins,
// half-way between two of a row.
struct Probe {
    float x, y;
};
Probe offBoard() {
    return {kW * 0.01f, kH * 0.5f};
}
Probe amidPins(const Synthetic& b) {
    const PinRecords& pins = b.model.board->top.pins;
    const Point& p = pins.place(pins.size() / 2);
    const double pitch = pins.place(1).x - pins.place(0).x;
    return {float(p.x + pitch / 2), float(p.y)};
}

template <class Pick>
void pickNothing(benchmark::State& state, Probe at, Pick pick, const char* name = "200k_fit") {
    Synthetic& b = syntheticFace(name);
    for (auto _ : state) {
        const PickResult picked = pick(b.model, at.x, at.y);
        if (picked.hit) state.SkipWithError("the probe hit a record");
        benchmark::DoNotOptimize(picked);
    }
}

void BM_ReportPinOrNailAt_200k_OffBoard(benchmark::State& state) {
    pickNothing(state, offBoard(), ReportPinOrNailAt);
}
void BM_ReportPinOrNailAt_200k_AmidPins(benchmark::State& state) {
    pickNothing(state, amidPins(syntheticFace("200k_fit")), ReportPinOrNailAt);
}
void BM_ReportPinOrNailAt_200k_EveryRecord(benchmark::State& state) {
    pickNothing(state, amidPins(syntheticFace("200k_fit")), ReportPinOrNailAt, "200k_fit_no_runs");
}
void BM_ReportPartAt_200k_OffBoard(benchmark::State& state) {
    pickNothing(state, offBoard(), ReportPartAt);
}
// Between two parts of a row: no box holds it.
Probe betweenParts(const Synthetic& b) {
    const PartRecords& parts = b.model.board->top.parts;
    const Box& box = parts.place(parts.size() / 2);
    const Box& next = parts.place(parts.size() / 2 + 1);
    return {float((box.x2 + next.x1) / 2), float((box.y1 + box.y2) / 2)};
}
void BM_ReportPartAt_200k_AmidPins(benchmark::State& state) {
    pickNothing(state, betweenParts(syntheticFace("200k_fit")), ReportPartAt);
}
void BM_ReportPartAt_200k_EveryRecord(benchmark::State& state) {
    pickNothing(state, betweenParts(syntheticFace("200k_fit")), ReportPartAt, "200k_fit_no_runs");
}

// Where the tools' results go: the synthetic face's picture and the widget that shows it.
class BenchSink : public ToolSink {
public:
    BenchSink(Synthetic& b, SurfaceWidget& widget) : b_(b), widget_(widget) {}
    void showReadOut(const QString&) override {}
    void showNailDetail(const NailDetail&) override {}
    void redraw() override {
        b_.redraw();
        widget_.repaint();
    }
    void pictureChanged() override { widget_.repaint(); }

private:
    Synthetic& b_;
    SurfaceWidget& widget_;
};

// One move of a right drag, as the window makes it: the band of the last move goes, the new one
// is drawn over the picture of the press, and the widget paints the picture.
void bandSteps(benchmark::State& state, const std::string& name) {
    Synthetic& b = syntheticFace(name);
    b.redraw();
    SurfaceWidget widget(b.picture, nullptr);
    widget.setTwipsGeometry(0, 0, kW, kH);
    widget.show();
    QCoreApplication::processEvents();
    BenchSink sink(b, widget);
    MouseTools tools(ToolContext{b.model, b.picture, sink});
    tools.MouseMove(0, kW * 0.2f, kH * 0.2f);
    tools.MouseDown(kRightButton, kW * 0.2f, kH * 0.2f);
    float x = kW * 0.7f;
    for (auto _ : state) {
        tools.MouseMove(kRightButton, x, kH * 0.8f);
        x = x == kW * 0.7f ? kW * 0.75f : kW * 0.7f;
    }
    tools.MouseUp(kRightButton, x, kH * 0.8f);
    state.counters["widget_px"] = double(widget.width()) * widget.height();
}
void BM_BandStep_200k(benchmark::State& state) {
    bandSteps(state, "200k_fit");
}
void BM_BandStep_32767(benchmark::State& state) {
    bandSteps(state, "32767_fit");
}

QUILLON_BENCHMARK(BM_ReportPinOrNailAt_200k_OffBoard);
QUILLON_BENCHMARK(BM_ReportPinOrNailAt_200k_AmidPins);
QUILLON_BENCHMARK(BM_ReportPinOrNailAt_200k_EveryRecord);
QUILLON_BENCHMARK(BM_ReportPartAt_200k_OffBoard);
QUILLON_BENCHMARK(BM_ReportPartAt_200k_AmidPins);
QUILLON_BENCHMARK(BM_ReportPartAt_200k_EveryRecord);
QUILLON_BENCHMARK(BM_BandStep_200k);
QUILLON_BENCHMARK(BM_BandStep_32767);

}  // namespace

QUILLON_BENCH_MAIN(QApplication)
