// The hits panel and the find boxes' completion on the 200,000-pin benchmark board, side by side
// with a bare clear of the 1920 x 1000 picture in the same run.
//
// Goals: the panel filled with the largest net (every pin and nail listed) within 50 ms of the
// search: BM_HitsOfLargestNet (the list made from the mark lists the search left) plus
// BM_HitsPanel_LargestNet (the table model reset, the event loop's turn that lays the view out,
// and the panel painted whole). BM_FindNet_Largest is the viewer's FindNet as a whole (search,
// list, fit and redraw of the board picture), for scale. The completion index made in at most 5 %
// of LoadBoard's time: BM_LoadThenNameIndex/200000 times, in a fresh process a sample (this
// program with --child FILE), LoadBoard (file to first frame, as load_bench does) and then the
// index made from the board it loaded; the time is the index's, load_ms the LoadBoard of the same
// process and ratio the index's share of it, sample by sample. BM_Suggestions_* are one
// keystroke's look-up: the pins of one part, a letter every pin begins with, a letter most nets
// begin with.
//
//   hits_bench                        (medians of 15 repetitions and the ratios to the clear)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "BenchBoards.h"
#include "BenchMain.h"
#include "FreshProcess.h"
#include "HitsDock.h"
#include "LargestNet.h"
#include "boardfile/BoardError.h"
#include "completion/NameIndex.h"
#include "hits/SearchHits.h"
#include "viewer/RecordingWindow.h"
#include "viewer/Viewer.h"

namespace {

using namespace quillon;
using namespace quillon::bench;
using quillon::bench::runProcess;
constexpr int kPins = 200000;

// The viewer with the board loaded for a maximised window's picture, the largest net found, and
// the hits panel shown beside the board as the window docks it.
struct Bench {
    RecordingWindow window;
    Viewer viewer{window};
    QMainWindow main;
    HitsDock* dock = nullptr;
    QString net;
    Bench() {
        viewer.picture().setDevice(96, 1);
        viewer.picture().setOuterSize(kW, kH);
        viewer.navigator().setOuterSize(kW / 7, kH / 7);
        viewer.LoadBoard(benchBoard(kPins));
        net = largestNet(*viewer.model().board);
        findNet();
        main.resize(1920, 1080);
        dock = new HitsDock(main, viewer);
        dock->show();
        main.show();
        QApplication::processEvents();
    }
    void findNet() {
        window.answers = {net};
        viewer.FindNet();
    }
};

// Made once and never destroyed: its widgets must not outlive the application, which main()'s
// benchMain destroys first.
Bench& bench() {
    static Bench* const b = new Bench;
    return *b;
}

void BM_HitsOfLargestNet(benchmark::State& state) {
    Bench& b = bench();
    const SearchOutcome fitted{SearchOutcome::Show::Fit, std::nullopt, {}};
    size_t hits = 0;
    for (auto _ : state) {
        const auto answer = netSearchAnswer(b.viewer.model(), b.net, fitted);
        hits = answer->hits.hits.size();
        benchmark::DoNotOptimize(answer->hits.hits.data());
    }
    state.counters["hits"] = double(hits);
}

void BM_HitsPanel_LargestNet(benchmark::State& state) {
    Bench& b = bench();
    for (auto _ : state) {
        b.dock->listChanged();
        QApplication::processEvents();  // the view's delayed layout
        const QPixmap shown = b.dock->grab();
        benchmark::DoNotOptimize(shown.cacheKey());
    }
    state.counters["rows"] = double(b.viewer.hits().hits.size());
}

void BM_FindNet_Largest(benchmark::State& state) {
    Bench& b = bench();
    for (auto _ : state) {
        b.findNet();
        benchmark::ClobberMemory();
    }
}

void BM_NameIndex_InProcess(benchmark::State& state) {
    const Board& board = *bench().viewer.model().board;
    for (auto _ : state) {
        const NameIndex index(board);
        benchmark::DoNotOptimize(&index);
    }
}

// One keystroke's look-up: what is offered for `typed`.
void suggest(benchmark::State& state, NameKind kind, const QString& typed) {
    const NameIndex index(*bench().viewer.model().board);
    qsizetype offered = 0;
    for (auto _ : state) {
        const QStringList names = index.suggestions(kind, typed);
        offered = names.size();
        benchmark::DoNotOptimize(names.constData());
    }
    state.counters["offered"] = double(offered);
}

// The pins of a part of the middle of the board whose number begins with 1.
void BM_Suggestions_PinsOfAPart(benchmark::State& state) {
    const Board& board = *bench().viewer.model().board;
    const PinInfo& pin = board.top.pins.info(board.top.pins.size() / 2);
    suggest(state, NameKind::Pin, board.text(pin.part).toLower() + QStringLiteral(".1"));
}

// The first letter of every part: every pin of the board begins with it.
void BM_Suggestions_EveryPin(benchmark::State& state) {
    const Board& board = *bench().viewer.model().board;
    suggest(state, NameKind::Pin, board.text(board.top.pins.info(0).part).left(1).toLower());
}

// The first letter of the net of the first pin, which most nets share.
void BM_Suggestions_Nets(benchmark::State& state) {
    const Board& board = *bench().viewer.model().board;
    suggest(state, NameKind::Net, board.text(board.top.pins.info(0).net).left(1).toLower());
}

// One sample of the fresh process, in the child: LoadBoard, then the index of the board loaded;
// prints "loadNs indexNs".
int runChild(int argc, char** argv, const char* file) {
    QGuiApplication app(argc, argv);
    RecordingWindow window;
    Viewer viewer(window);
    viewer.picture().setOuterSize(kW, kH);
    viewer.navigator().setOuterSize(kW / 7, kH / 7);
    QElapsedTimer clock;
    clock.start();
    try {
        viewer.LoadBoard(QFile::decodeName(file));
    } catch (const BoardError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    const qint64 loadNs = clock.nsecsElapsed();
    clock.restart();
    const NameIndex index(*viewer.model().board);
    const qint64 indexNs = clock.nsecsElapsed();
    benchmark::DoNotOptimize(&index);
    std::printf("%lld %lld\n", static_cast<long long>(loadNs), static_cast<long long>(indexNs));
    return 0;
}

void BM_LoadThenNameIndex(benchmark::State& state) {
    const std::string self =
        QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toStdString();
    const std::string file = QFile::encodeName(benchBoard(int(state.range(0)))).toStdString();
    for (auto _ : state) {
        std::string out;
        if (!runProcess({self, "--child", file}, &out, false)) {
            state.SkipWithError("the child's load failed");
            break;
        }
        char* rest = nullptr;
        const double loadNs = std::strtod(out.c_str(), &rest);
        const double indexNs = std::strtod(rest, nullptr);
        state.SetIterationTime(indexNs / 1e9);
        state.counters["load_ms"] = loadNs / 1e6;
        state.counters["ratio"] = loadNs > 0 ? indexNs / loadNs : 0;
    }
}

QUILLON_BENCHMARK(BM_HitsOfLargestNet);
QUILLON_BENCHMARK(BM_HitsPanel_LargestNet);
QUILLON_BENCHMARK(BM_FindNet_Largest);
QUILLON_BENCHMARK(BM_NameIndex_InProcess);
QUILLON_BENCHMARK(BM_Suggestions_PinsOfAPart);
QUILLON_BENCHMARK(BM_Suggestions_EveryPin);
QUILLON_BENCHMARK(BM_Suggestions_Nets);
static benchmark::internal::Benchmark* const kLoadThenIndex =
    withRepetitions(benchmark::RegisterBenchmark("BM_LoadThenNameIndex", BM_LoadThenNameIndex))
        ->Arg(kPins)
        ->Iterations(1)
        ->UseManualTime();

// Ready before anything is timed: the boards written, the board loaded.
void prepare() {
    bench();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return runChild(1, argv, argv[2]);
    }
    return benchMain<QApplication>(argc, argv, prepare);
}
