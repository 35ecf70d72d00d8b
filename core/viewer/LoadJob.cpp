#include "viewer/LoadJob.h"

#include "boardfile/BoardFileCheck.h"
#include "viewer/BackgroundLoad.h"
#include "viewer/LoadFailure.h"

namespace quillon {

LoadJob::LoadJob(WindowInterface& window, const Settings& settings, const DrawingSurface& picture,
                 Commit commit)
    : window_(window), settings_(settings), picture_(picture), commit_(std::move(commit)) {
    progressDelay_.setSingleShot(true);
    progressDelay_.setInterval(kProgressDelayMs);
    QObject::connect(&progressDelay_, &QTimer::timeout, &progressDelay_, [this] {
        if (!running_) return;
        const qint64 late = kProgressLateMs - clock_.elapsed();
        if (running_->readingTables() || late <= 0)
            window_.showLoadProgress(running_->path());
        else
            progressDelay_.start(static_cast<int>(late));
    });
}

LoadJob::~LoadJob() = default;

std::unique_ptr<BackgroundLoad> LoadJob::make(const QString& path) {
    auto load = std::make_unique<BackgroundLoad>(path, settings_);
    BackgroundLoad* raw = load.get();
    // A load read ahead keeps its outcome until it is started.
    QObject::connect(raw, &BackgroundLoad::finished, raw, [this, raw] {
        if (running_.get() == raw) finish();
    });
    return load;
}

bool LoadJob::start(const QString& path, bool reload) {
    if (running()) return false;
    reload_ = reload;
    run(make(path));
    return true;
}

std::optional<QString> LoadJob::takeCommandLine() {
    if (commandLine_.isEmpty()) return std::nullopt;
    if (!boardFileExists(commandLine_)) {
        if (!commandLineMissingTold_) {
            commandLineMissingTold_ = true;
            window_.showMessage(missingFileMessage(commandLine_), MessageIcon::Error);
        }
        return std::nullopt;
    }
    // Emptied before the load: a failure shows its message once, not at every activation.
    return std::exchange(commandLine_, QString());
}

void LoadJob::startCommandLine() {
    if (running()) return;
    const std::optional<QString> path = takeCommandLine();
    if (!path) return;
    std::unique_ptr<BackgroundLoad> load = std::move(readAhead_);
    if (!load || load->path() != *path) load = make(*path);
    reload_ = false;
    run(std::move(load));
}

void LoadJob::readCommandLineAhead() {
    if (readAhead_ || commandLine_.isEmpty() || !boardFileExists(commandLine_)) return;
    readAhead_ = make(commandLine_);
}

void LoadJob::fitCommandLineAhead() {
    if (readAhead_ && !readAhead_->fitAsked())
        readAhead_->fitFor(picture_.Width(), picture_.Height());
}

void LoadJob::run(std::unique_ptr<BackgroundLoad> load) {
    running_ = std::move(load);
    window_.setBusy(true);
    window_.loadStarted();
    clock_.start();
    progressDelay_.start(kProgressDelayMs);
    if (!running_->fitAsked())
        running_->fitFor(picture_.Width(), picture_.Height());
    else if (running_->hasOutcome())  // fitted ahead: shown once this activation has been handled
        QMetaObject::invokeMethod(
            running_.get(), [this] { finish(); }, Qt::QueuedConnection);
}

void LoadJob::finish() {
    // Called once for each outcome, whichever way it is announced.
    if (!running_ || !running_->hasOutcome()) return;
    BackgroundLoad::Outcome outcome = running_->takeOutcome();
    const float W = picture_.Width(), H = picture_.Height();
    if (outcome.board && (outcome.W != W || outcome.H != H)) {
        // The picture changed size while the board was fitted: fitted again, for this size.
        running_->fitFor(W, H);
        return;
    }
    const QString path = running_->path();
    end();
    std::optional<LoadFailure> failure;
    if (outcome.board)
        failure = tryLoadStep(path, [&] { commit_(path, std::move(*outcome.board), reload_); });
    else
        failure = LoadFailure{false, outcome.error};
    window_.setBusy(false);
    if (failure && !failure->cancelled) window_.showMessage(failure->message, MessageIcon::Error);
}

void LoadJob::cancel() {
    if (!running_) return;
    // Gone before this returns: its reader killed, its thread ended (a fit stops at its next
    // query).
    running_.reset();
    progressDelay_.stop();
    window_.loadEnded();
    window_.setBusy(false);
}

void LoadJob::end() {
    progressDelay_.stop();
    // Called from the load's own signal: it goes once that has returned. Its thread has
    // nothing left to do.
    running_.release()->deleteLater();
    window_.loadEnded();
}

}  // namespace quillon
