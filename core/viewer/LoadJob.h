#pragma once
// The lifecycle of the window's loads, which run off the user-interface thread: starting one
// (never two at once), reading the command-line board ahead and fitting it ahead, the busy
// pointer and the progress dialog, a cancel, and the end: the board read is handed to the
// viewer's commit on the user-interface thread, or the failure told in a message. The viewer
// owns one and routes its named operations here.
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "boardfile/BoardLoader.h"
#include "display/DrawingSurface.h"
#include "model/Settings.h"
#include "viewer/WindowInterface.h"

namespace quillon {

class BackgroundLoad;

class LoadJob {
public:
    // Shows a board that has been read; throws BoardError, changing nothing, when it cannot.
    // reload: the load was started as one (start's reload).
    using Commit = std::function<void(const QString& path, LoadedBoard loaded, bool reload)>;

    // The window is told loadStarted, then showLoadProgress when the file's tables are still
    // being read after kProgressDelayMs (or the load is still running after kProgressLateMs: a
    // board being fitted takes a bounded time, so a large board that has been read opens in one
    // go), then loadEnded; the busy pointer shows meanwhile. The board is fitted for the
    // picture's size.
    static constexpr int kProgressDelayMs = 500;
    static constexpr int kProgressLateMs = 2000;
    LoadJob(WindowInterface& window, const Settings& settings, const DrawingSurface& picture,
            Commit commit);
    ~LoadJob();
    LoadJob(const LoadJob&) = delete;
    LoadJob& operator=(const LoadJob&) = delete;

    // Starts loading path; false, doing nothing, while a load runs. A reload reads the board
    // shown again, which the commit is told.
    bool start(const QString& path, bool reload = false);
    // Ends the running load at once: its reader is killed, nothing is committed, no message.
    void cancel();
    bool running() const { return running_ != nullptr; }

    // The board named on the command line, loaded once at an activation at which it exists.
    void setCommandLine(const QString& path) { commandLine_ = path; }
    const QString& commandLine() const { return commandLine_; }
    // The command-line board to load now, taken so that it is loaded once; none when there is
    // none, or when it does not exist (said once, in the loader's words: later activations try
    // again in silence, so a board that appears later is still loaded).
    std::optional<QString> takeCommandLine();
    // Starts the command-line board's load, from the tables read ahead when they are of it;
    // does nothing while a load runs (the next activation tries again).
    void startCommandLine();
    // Starts reading the command-line board's tables now, when it exists: they do not depend on
    // the picture.
    void readCommandLineAhead();
    // The picture has the size it is shown at: the board read ahead is fitted for it now (and
    // again at its commit should the picture have another size by then).
    void fitCommandLineAhead();

private:
    std::unique_ptr<BackgroundLoad> make(const QString& path);
    void run(std::unique_ptr<BackgroundLoad> load);
    void finish();
    void end();

    WindowInterface& window_;
    const Settings& settings_;
    const DrawingSurface& picture_;
    Commit commit_;
    QString commandLine_;
    bool commandLineMissingTold_ = false;
    std::unique_ptr<BackgroundLoad> running_;    // the load running, if any
    bool reload_ = false;                        // whether it was started as a reload
    std::unique_ptr<BackgroundLoad> readAhead_;  // the command-line board, read before it loads
    QTimer progressDelay_;
    QElapsedTimer clock_;  // since the running load was started
};

}  // namespace quillon
