// LoadBoard as a technician meets it: from the file to the first frame, in a fresh process per
// sample, side by side with `mdb-export FILE pin` on the same file. Each sample of BM_LoadBoard
// starts a child process (this program with --child) that makes the viewer with a stand-in
// window, sizes the board picture like a maximised window (1920 x 1000 pixels at 96 dpi), times
// LoadBoard, which reads the board and draws its first frame, and prints that time. A load inside
// a process that has already faulted its heap in would flatter it. The counter cpu_ms is the
// processor time of the load, the reader process's included: on a busy machine it tells changes
// apart when the wall-clock times scatter. The counter peak_MB is the child's peak resident
// memory (VmHWM, in thousands of KiB) once the first frame is drawn: the toolkit's own, offscreen,
// and the load's, whose tables and records are all held at once at the end of the fit.
//
// Other builds of this program can be timed in the same run, interleaved, to tell a change from
// the noise of a shared machine: --variant=NAME=PATH (each child reads with the reader program
// beside its own program).
//   scripts/bench-load.sh [REPETITIONS] [NAME=PATH ...]
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "BenchBoards.h"
#include "FreshProcess.h"
#include "boardfile/BoardError.h"
#include "viewer/RecordingWindow.h"
#include "viewer/Viewer.h"

namespace {

using Clock = std::chrono::steady_clock;
using quillon::bench::cpuNs;
using quillon::bench::runProcess;

// The process's peak resident memory so far, in KiB.
long peakKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// One sample, in the child: prints the nanoseconds LoadBoard took, wall-clock and processor
// time, and the peak memory at the first frame, or fails.
int runChild(int argc, char** argv, const char* file) {
    QGuiApplication app(argc, argv);
    quillon::RecordingWindow window;
    quillon::Viewer viewer(window);
    viewer.picture().setOuterSize(28800, 15000);  // 1920 x 1000 pixels at 96 dpi
    viewer.navigator().setOuterSize(28800 / 7.f, 15000 / 7.f);
    const QString path = QFile::decodeName(file);
    const long long cpuStart = cpuNs();
    const auto start = Clock::now();
    try {
        viewer.LoadBoard(path);
    } catch (const quillon::BoardError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start);
    const long long cpu = cpuNs() - cpuStart;
    benchmark::DoNotOptimize(viewer.picture().persistentImage().constBits());
    std::printf("%lld %lld %ld\n", static_cast<long long>(ns.count()), cpu, peakKb());
    return 0;
}

std::string boardPath(int pins) {
    return QFile::encodeName(quillon::bench::benchBoard(pins)).toStdString();
}

void BM_LoadBoard(benchmark::State& state, const std::string& program) {
    const std::string file = boardPath(int(state.range(0)));
    for (auto _ : state) {
        std::string out;
        if (!runProcess({program, "--child", file}, &out, false)) {
            state.SkipWithError("the child's load failed");
            break;
        }
        char* rest = nullptr;
        state.SetIterationTime(std::strtod(out.c_str(), &rest) / 1e9);
        state.counters["cpu_ms"] = std::strtod(rest, &rest) / 1e6;
        state.counters["peak_MB"] = std::strtod(rest, nullptr) / 1e3;
    }
}

void BM_MdbExportPin(benchmark::State& state) {
    const std::string file = boardPath(int(state.range(0)));
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!runProcess({"mdb-export", file, "pin"}, nullptr, true)) {
            state.SkipWithError("mdb-export failed or is not installed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

void registerBenchmark(const std::string& name, const std::string& program) {
    benchmark::RegisterBenchmark(("BM_LoadBoard/" + name).c_str(), BM_LoadBoard, program)
        ->Arg(32767)
        ->Arg(200000)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return runChild(1, argv, argv[2]);

    // Boards first, so that no sample waits for one to be written.
    for (const int pins : {32767, 200000}) boardPath(pins);
    std::vector<char*> rest{argv[0]};
    std::vector<std::pair<std::string, std::string>> variants{
        {"this", QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toStdString()}};
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strncmp(arg, "--variant=", 10) == 0) {
            const std::string v = arg + 10;
            const size_t eq = v.find('=');
            if (eq == std::string::npos || eq == 0) {
                std::fprintf(stderr, "load_bench: --variant=NAME=PATH expected, not %s\n", arg);
                return 2;
            }
            variants.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else {
            rest.push_back(argv[i]);
        }
    }
    benchmark::RegisterBenchmark("BM_MdbExportPin", BM_MdbExportPin)
        ->Arg(32767)
        ->Arg(200000)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    for (const auto& [name, program] : variants) registerBenchmark(name, program);
    int restCount = static_cast<int>(rest.size());
    rest.push_back(nullptr);
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
