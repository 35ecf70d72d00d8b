#pragma once
// What the benchmarks measured against a bare clear of the picture share: the picture's size,
// the clear itself (BM_Clear, registered before any other), the way each is registered
// (QUILLON_BENCHMARK: medians of 15 repetitions, in milliseconds) and main(): the application
// on the offscreen platform with the viewer's font, then the benchmarks the command line selects
// and every median's ratio to the clear's.
//   QUILLON_BENCH_MAIN(QGuiApplication)            (QApplication where a widget paints)
#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <cstdlib>

#include "RatioReporter.h"

namespace quillon::bench {

// A maximised window's board picture: 1920 x 1000 pixels at 96 dpi.
constexpr int kPictureWidthPx = 1920;
constexpr int kPictureHeightPx = 1000;
constexpr float kW = kPictureWidthPx * 15.0f;  // twips at 96 dpi
constexpr float kH = kPictureHeightPx * 15.0f;

constexpr int kRepetitions = 15;

inline void BM_Clear(benchmark::State& state) {
    QImage image(kPictureWidthPx, kPictureHeightPx, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(qRgb(0, 0, 0));
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

inline benchmark::internal::Benchmark* withRepetitions(benchmark::internal::Benchmark* b) {
    return b->Repetitions(kRepetitions)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}

// Registered before the benchmarks of the file that includes this, which come after it.
inline benchmark::internal::Benchmark* const kClear =
    withRepetitions(benchmark::RegisterBenchmark("BM_Clear", BM_Clear));

// The application first (fonts and images need one), then prepare (what must be ready before
// anything is timed), then the benchmarks.
template <class App>
int benchMain(int argc, char** argv, void (*prepare)() = nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    App app(argc, argv);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    if (prepare) prepare();
    return runWithRatios(argc, argv);
}

}  // namespace quillon::bench

#define QUILLON_BENCHMARK(fn)                                      \
    static benchmark::internal::Benchmark* const fn##_registered = \
        quillon::bench::withRepetitions(benchmark::RegisterBenchmark(#fn, fn))

#define QUILLON_BENCH_MAIN(App, ...)                                                  \
    int main(int argc, char** argv) {                                                 \
        return quillon::bench::benchMain<App>(argc, argv __VA_OPT__(, ) __VA_ARGS__); \
    }
