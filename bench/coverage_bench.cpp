// The fixture coverage report beside the load it follows, as a technician meets both.
//
// BM_LoadThenCoverage/200000: each sample a fresh process (this program with --child FILE) that
// sizes the board picture like a maximised window, times LoadBoard (file to first frame, as
// load_bench does), then times the whole report made from the model the viewer shows. The time
// is the report's; load_ms is the LoadBoard of the same process and ratio the report's share of
// it, sample by sample. Goal: ratio <= 0.10.
//
// A board of 1,000,000 pins is past what the viewer takes from a file (64 MB of values), so no
// LoadBoard of it can be timed. BM_FitThenCoverage/N stands in: each sample a fresh process
// (--child-memory N) that makes the synthetic board's tables in memory, as a read leaves them,
// times the loader's fit of them (loadBoardFile: the queries, the records, the centring; no
// reading and no drawing, so less than a LoadBoard would take), then times the report. At
// 200,000 pins it shows how much of LoadBoard the fit is. Goal: ratio <= 0.10 at 1,000,000.
//
// BM_Qlntool/<command> runs `qlntool load` and `qlntool coverage` (text and --json) of the
// 200,000-pin board in fresh processes, their output discarded. Goal: coverage within 1.2 x load.
// BM_Report/200000 is the report alone, made again and again from one loaded board.
//   scripts/bench-coverage.sh [REPETITIONS]
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "BenchBoards.h"
#include "FreshProcess.h"
#include "MemoryBoard.h"
#include "boardfile/BoardError.h"
#include "boardfile/BoardLoader.h"
#include "coverage/FixtureCoverage.h"
#include "viewer/RecordingWindow.h"
#include "viewer/Viewer.h"

namespace {

using Clock = std::chrono::steady_clock;
using quillon::bench::runProcess;

constexpr float kW = 28800, kH = 15000;  // 1920 x 1000 pixels at 96 dpi

long long nsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
}

// Times the report of the board as loaded and prints "loadNs reportNs".
int printReportAfter(long long loadNs, const quillon::Board& board, double unitScale) {
    const auto start = Clock::now();
    const quillon::CoverageReport report = quillon::fixtureCoverage(board, unitScale);
    const long long reportNs = nsSince(start);
    benchmark::DoNotOptimize(report.nets.data());
    std::printf("%lld %lld\n", loadNs, reportNs);
    return 0;
}

// One sample, in the child: LoadBoard of the file, then the report.
int runChild(int argc, char** argv, const char* file) {
    QGuiApplication app(argc, argv);
    quillon::RecordingWindow window;
    quillon::Viewer viewer(window);
    viewer.picture().setOuterSize(kW, kH);
    viewer.navigator().setOuterSize(kW / 7, kH / 7);
    const auto start = Clock::now();
    try {
        viewer.LoadBoard(QFile::decodeName(file));
    } catch (const quillon::BoardError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    const long long loadNs = nsSince(start);
    const quillon::BoardModel& model = viewer.model();
    return printReportAfter(loadNs, *model.board, model.view.unitScale);
}

// One sample, in the child: the loader's fit of tables made in memory, then the report. The
// tables and the rows they were made from go back to the system first, as a read's do.
int runMemoryChild(int argc, char** argv, int pins) {
    QGuiApplication app(argc, argv);
    std::optional<quillon::LoadedBoard> loaded;
    long long fitNs = 0;
    {
        const quillon::BoardDatabase db = quillon::bench::memoryBoard(pins);
        const auto start = Clock::now();
        loaded.emplace(quillon::loadBoardFile(db, kW, kH, quillon::Settings{}));
        fitNs = nsSince(start);
    }
    malloc_trim(0);
    return printReportAfter(fitNs, loaded->board, loaded->view.unitScale);
}

std::string self() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toStdString();
}

std::string besideSelf(const char* program) {
    return QFileInfo(QString::fromStdString(self())).absolutePath().toStdString() + "/" + program;
}

std::string boardPath(int pins) {
    return QFile::encodeName(quillon::bench::benchBoard(pins)).toStdString();
}

// One child a sample: its report time is the sample's, its load (or fit) time a counter.
void runSamples(benchmark::State& state, const std::vector<std::string>& child) {
    for (auto _ : state) {
        std::string out;
        if (!runProcess(child, &out, false)) {
            state.SkipWithError("the child failed");
            break;
        }
        char* rest = nullptr;
        const double loadNs = std::strtod(out.c_str(), &rest);
        const double reportNs = std::strtod(rest, nullptr);
        state.SetIterationTime(reportNs / 1e9);
        state.counters["load_ms"] = loadNs / 1e6;
        state.counters["ratio"] = reportNs / loadNs;
    }
}

void BM_LoadThenCoverage(benchmark::State& state) {
    runSamples(state, {self(), "--child", boardPath(int(state.range(0)))});
}

void BM_FitThenCoverage(benchmark::State& state) {
    runSamples(state, {self(), "--child-memory", std::to_string(state.range(0))});
}

void BM_Qlntool(benchmark::State& state, std::vector<std::string> args) {
    args.insert(args.begin(), besideSelf("qlntool"));
    args.push_back(boardPath(200000));
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!runProcess(args, nullptr, false)) {
            state.SkipWithError("qlntool failed");
            break;
        }
        state.SetIterationTime(double(nsSince(start)) / 1e9);
    }
}

void BM_Report(benchmark::State& state) {
    const quillon::LoadedBoard loaded = quillon::loadBoardFile(
        quillon::bench::benchBoard(int(state.range(0))), kW, kH, quillon::Settings{});
    for (auto _ : state) {
        const quillon::CoverageReport report =
            quillon::fixtureCoverage(loaded.board, loaded.view.unitScale);
        benchmark::DoNotOptimize(report.nets.data());
    }
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return runChild(1, argv, argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--child-memory") == 0)
        return runMemoryChild(1, argv, std::atoi(argv[2]));
    QGuiApplication app(argc, argv);  // BM_Report loads in this process
    boardPath(200000);                // written first, so that no sample waits for it
    const auto oneASample = [](benchmark::internal::Benchmark* b) {
        b->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    };
    oneASample(
        benchmark::RegisterBenchmark("BM_LoadThenCoverage", BM_LoadThenCoverage)->Arg(200000));
    oneASample(benchmark::RegisterBenchmark("BM_FitThenCoverage", BM_FitThenCoverage)
                   ->Arg(200000)
                   ->Arg(1000000));
    const std::pair<const char*, std::vector<std::string>> commands[] = {
        {"load", {"load", "--picture", "8895,6135"}},
        {"coverage", {"coverage"}},
        {"coverage-json", {"coverage", "--json"}}};
    for (const auto& [name, args] : commands)
        oneASample(benchmark::RegisterBenchmark((std::string("BM_Qlntool/") + name).c_str(),
                                                BM_Qlntool, args));
    benchmark::RegisterBenchmark("BM_Report", BM_Report)
        ->Arg(200000)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
