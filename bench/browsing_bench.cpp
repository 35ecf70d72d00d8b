// Finding one's way about a 200,000-pin face in a 1920 x 1000 picture, against a bare clear of
// the same image measured in the same run. Goals: the read-out under the pointer (lookUpAt, the
// pick that marks nothing) within 0.3 ms in the worst case (the point hits nothing, so no scan
// stops early); a step of a drag in the navigator (the pan to the point, the redraw, the board
// picture's and the navigator's widgets painting) no slower than a step of a left-drag pan.
//
//   browsing_bench                    (medians of 15 repetitions and the ratios to the clear)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "BenchMain.h"
#include "SurfaceWidget.h"
#include "SyntheticFace.h"
#include "interaction/Pick.h"
#include "navigation/NavigatorSteering.h"

namespace {

using namespace quillon;
using namespace quillon::bench;

// A point beside the board, and one amid the pins, half-way between two parts of a row (and
// the pins of their ends): neither hits a record, so every scan runs to its end.
std::pair<float, float> offBoard() {
    return {kW * 0.01f, kH * 0.5f};
}
std::pair<float, float> amidPins(const Synthetic& b) {
    const PartRecords& parts = b.model.board->top.parts;
    const Box& box = parts.place(parts.size() / 2);
    const Box& next = parts.place(parts.size() / 2 + 1);
    return {float((box.x2 + next.x1) / 2), float((box.y1 + box.y2) / 2)};
}

void lookUp(benchmark::State& state, std::pair<float, float> at, const char* face = "200k_fit") {
    const Synthetic& b = syntheticFace(face);
    for (auto _ : state) {
        const PickResult found = lookUpAt(b.model, at.first, at.second);
        if (found.hit) state.SkipWithError("the probe hit a record");
        benchmark::DoNotOptimize(found);
    }
}
void BM_LookUpAt_200k_OffBoard(benchmark::State& state) {
    lookUp(state, offBoard());
}
void BM_LookUpAt_200k_AmidPins(benchmark::State& state) {
    lookUp(state, amidPins(syntheticFace("200k_fit")));
}
// Without the bounds of the runs: every record is tested.
void BM_LookUpAt_200k_EveryRecord(benchmark::State& state) {
    lookUp(state, amidPins(syntheticFace("200k_fit")), "200k_fit_no_runs");
}

// The two widgets that show a step, as the window paints them after a redraw.
struct Shown {
    SurfaceWidget picture, navigator;
    explicit Shown(Synthetic& b) : picture(b.picture, nullptr), navigator(b.navigator, nullptr) {
        picture.setTwipsGeometry(0, 0, kW, kH);
        navigator.setTwipsGeometry(0, 0, kW / 7, kH / 7);
        picture.show();
        navigator.show();
        QCoreApplication::processEvents();
    }
    void paint() {
        picture.repaint();
        navigator.repaint();
    }
};

// One step of a left drag on the board picture: the pan over all arrays, the redraw, the
// widgets painting; to and fro so that the view stays.
void BM_PanStep_200k_Fit(benchmark::State& state) {
    Synthetic& b = syntheticFace("200k_fit");
    Shown shown(b);
    float dx = 45;
    for (auto _ : state) {
        b.pan(dx, -dx / 2);
        b.redraw();
        shown.paint();
        dx = -dx;
    }
}

// One step of a drag in the navigator, as the viewer makes it: the pan that centres the view on
// the navigator's point, the redraw, the widgets painting. The two points lie as far apart as
// the pan step's moves.
void BM_NavigatorDragStep_200k_Fit(benchmark::State& state) {
    Synthetic& b = syntheticFace("200k_fit");
    Shown shown(b);
    const ViewState& v = b.model.view;
    const float nw = b.navigator.Width(), nh = b.navigator.Height();
    const double perTwip = 0.9 / (double(v.zoomScale) * v.boardWidth) * nw;
    const float x0 = nw / 2, y0 = nh / 2;
    const float x1 = x0 - float(45 * perTwip), y1 = y0 + float(22.5 * perTwip);
    bool there = false;
    for (auto _ : state) {
        const NavigatorPan pan = there ? panToNavigatorPoint(v, x0, y0, nw, nh, kW, kH)
                                       : panToNavigatorPoint(v, x1, y1, nw, nh, kW, kH);
        b.pan(pan.dx, pan.dy);
        b.redraw();
        shown.paint();
        there = !there;
    }
}

QUILLON_BENCHMARK(BM_LookUpAt_200k_OffBoard);
QUILLON_BENCHMARK(BM_LookUpAt_200k_AmidPins);
QUILLON_BENCHMARK(BM_LookUpAt_200k_EveryRecord);
QUILLON_BENCHMARK(BM_PanStep_200k_Fit);
QUILLON_BENCHMARK(BM_NavigatorDragStep_200k_Fit);

}  // namespace

QUILLON_BENCH_MAIN(QApplication)
