// Launch to first frame: from starting `quillon BOARD` to the board's outline on the X server,
// under Xvfb with a window manager (matchbox, as the end-to-end tests use, or openbox with
// $QUILLON_LAUNCH_WM=openbox), side by side with mdb-export of the pin table of the same file.
// The bench starts its own Xvfb and window manager, and watches the screen through Qt's xcb
// platform: the first frame is the first grab of a band across the middle of the screen that
// holds the outline's red.
//   build/test/bin/launch_bench --benchmark_repetitions=7 --benchmark_enable_random_interleaving
// $QUILLON_VIEWERS (paths joined by ':') times other builds of the viewer in the same run,
// each as its own benchmark; the viewer beside this program is the first.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "BenchBoards.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPins = 200000;
constexpr int kPollMs = 5;

pid_t spawn(const std::vector<std::string>& args, int out = -1) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (out >= 0) posix_spawn_file_actions_adddup2(&actions, out, 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void stop(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// A private X server with a window manager, for the life of the program.
struct XSession {
    pid_t xvfb = -1, wm = -1;
    std::string error;

    XSession() {
        int fds[2];
        if (::pipe(fds) != 0) {
            error = "no pipe";
            return;
        }
        xvfb = spawn({"Xvfb", "-displayfd", "3", "-noreset", "-screen", "0", "1280x800x24",
                      "-nolisten", "tcp"},
                     fds[1]);
        ::close(fds[1]);
        // The display number and a newline, written once the server is ready.
        std::string number;
        char c = 0;
        while (xvfb > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (number.empty()) {
            error = "Xvfb did not start";
            return;
        }
        const std::string display = ":" + number;
        setenv("DISPLAY", display.c_str(), 1);
        const bool openbox = qgetenv("QUILLON_LAUNCH_WM") == "openbox";
        wm = openbox ? spawn({"openbox"})
                     : spawn({"matchbox-window-manager", "-use_titlebar", "no"});
        if (wm <= 0)
            error = openbox ? "openbox did not start" : "matchbox-window-manager did not start";
        // It announces itself before it is ready; the end-to-end recipes wait as long.
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
    }
    ~XSession() {
        stop(wm);
        stop(xvfb);
    }
};

XSession& session() {
    static XSession s;
    return s;
}

const QString& boardFile() {
    static const QString path = quillon::bench::benchBoard(kPins);
    return path;
}

constexpr QRgb kOutlineRed = 0xFF0000;
// The startup logo's nails, in the picture of a window started without a board.
constexpr QRgb kLogoYellow = 0xFFFF00;

// Whether a band across the middle of the screen holds a pixel of the pure colour: the board
// (or the logo) is centred in its picture, so it crosses the picture's middle rows.
bool onScreen(QRgb colour) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect all = screen->geometry();
    const QImage band = screen->grabWindow(0, 0, all.height() / 2 - 40, all.width(), 80)
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < band.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(band.constScanLine(y));
        for (int x = 0; x < band.width(); ++x)
            if ((line[x] & 0xFFFFFF) == colour) return true;
    }
    return false;
}

// From the viewer's start (with the arguments given) to the first grab that holds the colour.
void launchTo(benchmark::State& state, const std::vector<std::string>& command, QRgb colour) {
    if (!session().error.empty()) {
        state.SkipWithError(session().error.c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 200 && (onScreen(kOutlineRed) || onScreen(kLogoYellow)); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));  // the last one is gone
        state.ResumeTiming();
        const auto start = Clock::now();
        const pid_t app = spawn(command);
        if (app <= 0) {
            state.SkipWithError("the viewer did not start");
            break;
        }
        // Looked for every few milliseconds: a grab costs the X server, which the viewer needs.
        bool seen = false;
        while (!(seen = onScreen(colour)) && Clock::now() - start < std::chrono::seconds(30))
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        state.PauseTiming();
        stop(app);
        state.ResumeTiming();
        if (!seen) {
            state.SkipWithError("the first frame never showed");
            break;
        }
    }
}

void BM_LaunchToFirstFrame(benchmark::State& state, std::string viewer) {
    launchTo(state, {viewer, boardFile().toStdString()}, kOutlineRed);
}

// The floor: the same window started without a board, to its first frame (the logo).
void BM_LaunchEmptyWindow(benchmark::State& state, std::string viewer) {
    launchTo(state, {viewer}, kLogoYellow);
}

void BM_MdbExportPin(benchmark::State& state) {
    const std::string board = boardFile().toStdString();
    for (auto _ : state) {
        const auto start = Clock::now();
        const pid_t pid = spawn({"mdb-export", board, "pin"});
        if (pid <= 0) {
            state.SkipWithError("mdb-export is not installed");
            break;
        }
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // The viewers launched keep their settings (the recent files) in a folder of the run's own.
    const QTemporaryDir settings;
    setenv("XDG_CONFIG_HOME", qPrintable(settings.path()), 1);
    if (!session().error.empty()) std::fprintf(stderr, "%s\n", session().error.c_str());
    QGuiApplication app(argc, argv);
    boardFile();

    benchmark::RegisterBenchmark("BM_MdbExportPin/200000", BM_MdbExportPin)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(3);
    QStringList viewers{QCoreApplication::applicationDirPath() + QStringLiteral("/quillon")};
    const QString others = qEnvironmentVariable("QUILLON_VIEWERS");
    if (!others.isEmpty()) viewers += others.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < viewers.size(); ++i) {
        const std::string name = "BM_LaunchToFirstFrame/200000" +
                                 (i == 0 ? std::string() : "/viewer" + std::to_string(i));
        benchmark::RegisterBenchmark(name.c_str(), BM_LaunchToFirstFrame,
                                     QDir::cleanPath(viewers[i]).toStdString())
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(3);
    }
    benchmark::RegisterBenchmark("BM_LaunchEmptyWindow", BM_LaunchEmptyWindow,
                                 QDir::cleanPath(viewers[0]).toStdString())
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
