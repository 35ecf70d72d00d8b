// LoadBoard of a large board, from the file to the first frame drawn, side by side with
// mdb-export of the pin table on the same file.
//   build/test/bin/load_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <map>
#include <memory>

#include "jet/JetWriter.h"
#include "jet/SyntheticBoard.h"
#include "viewer/Viewer.h"

extern char** environ;

namespace {

struct QuietWindow : quillon::WindowInterface {
    void showMessage(const QString&, quillon::MessageIcon) override {}
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    void setStatusText(const QString&) override {}
    void setCaption(const QString&) override {}
    void setFaceLabel(const QString&) override {}
    void setNavigatorVisible(bool) override {}
    bool navigatorVisible() const override { return true; }
    void enableBoardCommands() override {}
    void setBusy(bool) override {}
    void focusBoardPicture() override {}
    void surfacesChanged() override {}
    quillon::PrintOutcome printPage(const QString&, const quillon::PageDrawing&) override {
        return {};
    }
};

// One board file per size, written once.
const QString& boardFile(int pins) {
    static QTemporaryDir dir;
    static std::map<int, QString> files;
    auto it = files.find(pins);
    if (it != files.end()) return it->second;
    quillon::jet::SyntheticBoardOptions o;
    o.pins = pins;
    o.parts = pins / 50;
    o.nails = pins * 17 / 200;
    const QString path = dir.filePath(QStringLiteral("board-%1.qln").arg(pins));
    quillon::jet::writeDatabase(path, quillon::jet::syntheticBoard(o));
    return files.emplace(pins, path).first->second;
}

void BM_LoadBoard(benchmark::State& state) {
    const QString path = boardFile(int(state.range(0)));
    QuietWindow window;
    for (auto _ : state) {
        quillon::Viewer viewer(window);
        viewer.picture().setOuterSize(28800, 15000);  // 1920 x 1000 pixels at 96 dpi
        viewer.navigator().setOuterSize(28800 / 7.f, 15000 / 7.f);
        viewer.LoadBoard(path);
        benchmark::DoNotOptimize(viewer.picture().image().constBits());
    }
}

void BM_MdbExportPin(benchmark::State& state) {
    const QByteArray path = boardFile(int(state.range(0))).toLocal8Bit();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>("mdb-export"), const_cast<char*>(path.constData()),
                    const_cast<char*>("pin"), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawnp(&pid, "mdb-export", &actions, nullptr, argv, environ) != 0) {
            state.SkipWithError("mdb-export is not installed");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
}

}  // namespace

BENCHMARK(BM_MdbExportPin)->Arg(32767)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadBoard)->Arg(32767)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
