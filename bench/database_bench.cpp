// Reading a board file: the nine query results through the reader process, against mdb-export of
// the pin table alone on the same file, side by side. Boards are made once by the Jet writer and
// kept in $QUILLON_BENCH_DIR (default /tmp/quillon-bench).
//
// Counters: file_MB (the board file), peak_MB (growth of this process's peak resident memory
// during a first read, tables and results held). scripts/bench-database.sh also measures the reader
// process's own peak.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "BenchBoards.h"
#include "boardfile/BoardDatabase.h"
#include "boardfile/ReaderProcess.h"
#include "boardfile/ReaderStream.h"

extern char** environ;

namespace {

using namespace quillon;

QString board(int pins) {
    return bench::benchBoard(pins);
}

long statusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::strlen(field)));
    return 0;
}

// The nine results, held together as a load holds them.
std::vector<QueryResult> runAll(const BoardDatabase& db) {
    std::vector<QueryResult> results;
    for (const BoardQuery q : kAllBoardQueries) results.push_back(db.run(q));
    return results;
}

// Every value of every result through the conversions, as the loader reads them.
double readAll(const std::vector<QueryResult>& results) {
    double sum = 0;
    for (const QueryResult& r : results) {
        for (int f = 0; f < r.fieldCount(); ++f) {
            const bool number = r.isNumberField(f);
            for (qsizetype i = 0; i < r.rowCount(); ++i) {
                if (r.isNull(i, f)) continue;
                sum += number ? r.toDouble(i, f) : double(r.toText(i, f).size());
            }
        }
    }
    return sum;
}

// Peak memory growth of one read and its nine results.
double firstReadPeakMb(const QString& path) {
    std::ofstream("/proc/self/clear_refs") << "5";  // restart the peak-memory count
    const long before = statusKb("VmRSS:");
    {
        const BoardDatabase db(path);
        const auto results = runAll(db);
        benchmark::DoNotOptimize(results.data());
    }
    return double(statusKb("VmHWM:") - before) / 1e3;
}

// Open, then the nine queries: their results, ready for the loader, read after read in this
// process (bench/load_bench.cpp times a load as a technician meets it, in a fresh process).
void BM_NineQueries(benchmark::State& state) {
    const QString path = board(int(state.range(0)));
    const double peakMb = firstReadPeakMb(path);
    for (auto _ : state) {
        const BoardDatabase db(path);
        const auto results = runAll(db);
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["file_MB"] = double(QFileInfo(path).size()) / 1e6;
    state.counters["peak_MB"] = peakMb;
}

// The same, and every value read through its conversion (a QString for each text).
void BM_NineQueriesReadEveryValue(benchmark::State& state) {
    const QString path = board(int(state.range(0)));
    for (auto _ : state) {
        const BoardDatabase db(path);
        benchmark::DoNotOptimize(readAll(runAll(db)));
    }
}

// Opening alone: checks, the reader process and decoding its stream; no query.
void BM_Open(benchmark::State& state) {
    const QString path = board(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(BoardDatabase(path).tables().pin.rows);
}

// Decoding alone: the reader's stream for the board, held in memory, decoded and checked.
void BM_DecodeStream(benchmark::State& state) {
    const QString path = board(int(state.range(0)));
    QProcess reader;
    reader.start(readerProgram(), {path});
    reader.waitForFinished(60000);
    const QByteArray stream = reader.readAllStandardOutput();
    for (auto _ : state) {
        MemorySource source(stream.constData(), stream.size());
        benchmark::DoNotOptimize(decodeReaderStream(source).tables.pin.rows);
    }
    state.counters["stream_MB"] = double(stream.size()) / 1e6;
}

// The part queries over 128,000 pins whose numeric part names are all NaN: grouped as one name,
// in time linear in the pins (compared row with row, they took 21 s).
void BM_PartsOfNanNames(benchmark::State& state) {
    const BoardDatabase db(
        bench::hostileBenchBoard(jet::HostileShape::NanPartNames, int(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(db.run(BoardQuery::TopParts).rowCount());
        benchmark::DoNotOptimize(db.run(BoardQuery::BottomParts).rowCount());
    }
}

void BM_MdbExportPin(benchmark::State& state) {
    const QByteArray path = QFile::encodeName(board(int(state.range(0))));
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        char* argv[] = {const_cast<char*>("mdb-export"), const_cast<char*>(path.constData()),
                        const_cast<char*>("pin"), nullptr};
        pid_t pid = 0;
        if (posix_spawnp(&pid, "mdb-export", &actions, nullptr, argv, environ) != 0) {
            state.SkipWithError("mdb-export cannot be started");
            break;
        }
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

}  // namespace

BENCHMARK(BM_NineQueries)->Arg(32767)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NineQueriesReadEveryValue)
    ->Arg(32767)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Open)->Arg(32767)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PartsOfNanNames)->Arg(128000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DecodeStream)->Arg(32767)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MdbExportPin)->Arg(32767)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
