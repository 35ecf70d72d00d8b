// Full redraws of a board face into a 1920 x 1000 picture, against a bare clear of the same
// image measured in the same run. Goals: a 200,000-pin face at fit within 12 clears, a
// 32,767-pin face at fit within 6, a zoomed view of the 200,000-pin face (about 15,000 pins
// visible, pin radius about 2 px) within 6; one step of a left-drag pan of the 200,000-pin face
// (pan over the arrays, redraw, and the board picture's widget painting the new image) well inside
// 16 ms.
//
//   redraw_bench                      (medians of 15 repetitions and the ratios to the clear)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "SurfaceWidget.h"
#include "display/BoardRenderer.h"
#include "display/DrawingSurface.h"
#include "display/Navigator.h"
#include "model/BoardModel.h"
#include "model/Palette.h"
#include "model/ViewTransform.h"

namespace {

using namespace quillon;

constexpr int kPictureWidthPx = 1920;
constexpr int kPictureHeightPx = 1000;
constexpr float kW = kPictureWidthPx * 15.0f;  // twips at 96 dpi
constexpr float kH = kPictureHeightPx * 15.0f;

// A synthetic face at the load's framing: pins on a grid over 90 % of the picture, a pin radius
// of a fifth of the pitch, a part box around every 8 pins, a nail at every 10th pin, a
// rectangular outline with bevelled corners, and a few dozen marked records.
struct Synthetic {
    BoardModel model;
    DrawingSurface picture;
    DrawingSurface navigator;
    BoardRenderer renderer;
    std::optional<QImage> navigatorImage;

    explicit Synthetic(int pins, double zoom = 1.0) {
        picture.setDevice(96, 1);
        picture.setOuterSize(kW, kH);
        picture.setBackColor(qRgb(0, 0, 0));
        picture.setForeColor(qRgb(255, 255, 0));
        picture.setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
        navigator.setDevice(96, 1);
        navigator.setOuterSize(kW / 7, kH / 7);
        navigator.setBackColor(qRgb(0, 0, 0));
        navigator.setForeColor(qRgb(255, 255, 255));

        Board b;
        const Settings& st = model.settings;
        const double left = 0.05 * kW, top = 0.05 * kH, w = 0.9 * kW, h = 0.9 * kH;
        // Whole parts to a row, so that no part box spans two rows.
        const double idealPitch = std::sqrt(w * h / pins);
        const int cols = 8 * static_cast<int>(std::ceil(w / idealPitch / 8));
        const double pitch = w / cols;
        model.view.zoomScale = static_cast<int32_t>(std::lround(pitch / 5 * st.pinSize));
        // Marked records: 24 pins, 8 parts, 4 nails, spread over the board.
        const size_t parts = size_t(pins) / 8;
        const size_t nails = std::min<size_t>((size_t(pins) + 9) / 10, 32767);
        const auto marked = [](size_t i, size_t n, size_t count) {
            for (size_t k = 0; k < count; ++k)
                if (i == k * n / count) return true;
            return false;
        };
        b.top.pins.reserve(size_t(pins));
        for (int i = 0; i < pins; ++i) {
            const Point at{left + (i % cols + 0.5) * pitch, top + (i / cols + 0.5) * pitch};
            PinInfo info;
            info.pin = static_cast<int16_t>(i % 8 + 1);
            info.name = b.texts.add(QString::number(i % 8 + 1));
            info.part = b.texts.add(QStringLiteral("U%1").arg(i / 8));
            info.net = b.texts.add(QStringLiteral("N%1").arg(i % 500));
            info.layer = 1;
            b.top.pins.append(at, marked(size_t(i), size_t(pins), 24) ? 10 : st.baseColor, info);
            if (i % 8 == 7) {
                const Point& first = b.top.pins.place(size_t(i - 7));
                const Box box{first.x - pitch / 3, first.y - pitch / 3, at.x + pitch / 3,
                              at.y + pitch / 3};
                const size_t k = b.top.parts.size();
                b.top.parts.append(box, marked(k, parts, 8) ? 10 : st.partBaseColor,
                                   PartInfo{info.part});
            }
            if (i % 10 == 0 && b.top.nails.size() < 32767) {
                const size_t k = b.top.nails.size();
                NailInfo n;
                n.nail = b.texts.add(QString::number(k + 1));
                b.top.nails.append({at.x + pitch / 2, at.y + pitch / 2},
                                   marked(k, nails, 4) ? 13 : st.baseColor, n);
            }
        }
        b.bottom.pins.makePlaceholder();
        b.bottom.parts.makePlaceholder();
        b.bottom.nails.makePlaceholder();
        const double e = pitch * 4;
        const double ox[] = {left + e, left + w - e, left + w, left + w, left + w - e,
                             left + e, left,         left,     left + e};
        const double oy[] = {top,     top,         top + e, top + h - e, top + h,
                             top + h, top + h - e, top + e, top};
        for (int k = 0; k < 9; ++k) b.outline.push_back({ox[k], oy[k], 0.0, 1});
        model.board = std::move(b);
        ViewState& v = model.view;
        v.showingTop = true;
        v.centerX = kW / 2;
        v.centerY = kH / 2;
        v.boardWidth = kW * 0.9 / v.zoomScale;
        v.boardHeight = kH * 0.9 / v.zoomScale;

        // The navigator's background, as a load makes it: the outline at navigator scale.
        navigatorImage = paintNavigatorBackground(model.board->outline, 7, navigator);

        pan(0, 0);  // a load ends with the centring pan
        if (zoom != 1.0) ZoomAbout(*model.board, v, static_cast<float>(zoom), kW / 2, kH / 2);
    }

    void pan(float dx, float dy) { PanCoordinates(*model.board, model.view, dx, dy); }
    void redraw() { renderer.Redraw(model, false, picture, navigator, navigatorImage); }

    size_t visiblePins() const {
        size_t n = 0;
        for (const Point& p : model.board->top.pins.places())
            n += (p.x > 0 && p.x < kW && p.y > 0 && p.y < kH) ? 1 : 0;
        return n;
    }
    double pinRadiusPx() const { return double(BoardRenderer::symbolSize(model)) / 15.0; }
};

// One board per shape, built once and shared by the benchmarks.
Synthetic& board(const std::string& name) {
    static std::map<std::string, std::unique_ptr<Synthetic>> boards;
    auto& b = boards[name];
    if (!b) {
        if (name == "200k_fit") b = std::make_unique<Synthetic>(200000);
        if (name == "32767_fit") b = std::make_unique<Synthetic>(32767);
        // The pins cover 0.9 x 0.9 of the picture: zoom so that about 15,000 stay in view.
        if (name == "200k_zoomed")
            b = std::make_unique<Synthetic>(200000, std::sqrt(200000.0 / 15000 / 0.81));
    }
    return *b;
}

void BM_Clear(benchmark::State& state) {
    QImage image(kPictureWidthPx, kPictureHeightPx, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(qRgb(0, 0, 0));
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

void redraw(benchmark::State& state, const std::string& name) {
    Synthetic& b = board(name);
    for (auto _ : state) {
        b.redraw();
        benchmark::DoNotOptimize(b.picture.image().constBits());
        benchmark::ClobberMemory();
    }
    state.counters["visible_pins"] = double(b.visiblePins());
    state.counters["pin_radius_px"] = b.pinRadiusPx();
}

// The floor the record layout sets: reading the centre and colour of every pin record, with the
// cull test and nothing drawn.
void BM_WalkPins_200k(benchmark::State& state) {
    Synthetic& b = board("200k_fit");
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
    Synthetic& b = board("200k_fit");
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
void BM_PanStep_200k_Fit(benchmark::State& state) {
    Synthetic& b = board("200k_fit");
    float dx = 45;
    for (auto _ : state) {
        b.pan(dx, -dx / 2);
        b.redraw();
        benchmark::ClobberMemory();
        dx = -dx;
    }
}

// The same step as the window makes it: the board picture's widget paints the new image too
// (into its backing store; showing that on screen is the display server's part).
void BM_PanStepShown_200k_Fit(benchmark::State& state) {
    Synthetic& b = board("200k_fit");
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

constexpr int kRepetitions = 15;
BENCHMARK(BM_Clear)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkPins_200k)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Redraw_200k_Fit)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Redraw_32767_Fit)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Redraw_200k_Zoomed)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClsAndPins_200k_Fit)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClsAndParts_200k_Fit)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClsAndNails_200k_Fit)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanStep_200k_Fit)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanStepShown_200k_Fit)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Prints every benchmark's median and its ratio to the median of the clear of the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.aggregate_name == "median")
                medians_[r.run_name.function_name] = {r.GetAdjustedRealTime(),
                                                      r.GetAdjustedCPUTime()};
    }
    void printRatios() const {
        const auto clear = medians_.find("BM_Clear");
        if (clear == medians_.end() || clear->second.first <= 0) return;
        const auto [clearReal, clearCpu] = clear->second;
        std::printf("\nmedians and their ratios to BM_Clear's    real time        CPU time\n");
        for (const auto& [name, t] : medians_)
            std::printf("  %-38s %8.3f ms %6.2f x  %8.3f ms %6.2f x\n", name.c_str(), t.first,
                        t.first / clearReal, t.second, t.second / clearCpu);
    }

private:
    std::map<std::string, std::pair<double, double>> medians_;  // real, CPU
};

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
