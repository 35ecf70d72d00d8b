// The Jet writer on a 200,000-pin board: making the tables and writing the file, side by side.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "jet/Jet.h"

namespace {

const quillon::jet::SyntheticBoardOptions kBig{200000, 4000, 17000, 1, true};

void BM_SyntheticBoard200k(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(quillon::jet::syntheticBoard(kBig));
}
BENCHMARK(BM_SyntheticBoard200k)->Unit(benchmark::kMillisecond);

void BM_WriteDatabase200k(benchmark::State& state) {
    const auto tables = quillon::jet::syntheticBoard(kBig);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.qln"));
    for (auto _ : state) quillon::jet::writeDatabase(path, tables);
    state.SetItemsProcessed(state.iterations() * (kBig.pins + kBig.nails));
}
BENCHMARK(BM_WriteDatabase200k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
