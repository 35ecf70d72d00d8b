// The viewer's loads off the user-interface thread: the file is read (and the board fitted) by a
// BackgroundLoad, and committed here, on the user-interface thread, as LoadBoard commits.
#include "boardfile/BoardError.h"
#include "boardfile/BoardFileCheck.h"
#include "viewer/BackgroundLoad.h"
#include "viewer/Viewer.h"

namespace quillon {

std::unique_ptr<BackgroundLoad> Viewer::makeLoad(const QString& path) {
    auto load = std::make_unique<BackgroundLoad>(path, model_.settings);
    BackgroundLoad* raw = load.get();
    // A load read ahead keeps its outcome until it is started.
    QObject::connect(raw, &BackgroundLoad::finished, raw, [this, raw] {
        if (load_.get() == raw) finishLoad();
    });
    return load;
}

bool Viewer::BeginOpenBoard(const QString& path) {
    if (loading()) return false;
    startLoad(makeLoad(path));
    return true;
}

void Viewer::BeginActivate() {
    if (loading() || !commandLineBoardReady()) return;  // tried again at the next activation
    // Emptied before the load: a failure shows its message once, not at every activation.
    const QString path = commandLine_;
    commandLine_.clear();
    std::unique_ptr<BackgroundLoad> load = std::move(readAhead_);
    if (!load || load->path() != path) load = makeLoad(path);
    startLoad(std::move(load));
}

void Viewer::ReadCommandLineAhead() {
    if (readAhead_ || commandLine_.isEmpty() || !boardFileExists(commandLine_)) return;
    readAhead_ = makeLoad(commandLine_);
}

void Viewer::FitCommandLineAhead() {
    if (readAhead_ && !readAhead_->fitAsked())
        readAhead_->fitFor(picture_.Width(), picture_.Height());
}

void Viewer::startLoad(std::unique_ptr<BackgroundLoad> load) {
    load_ = std::move(load);
    window_.setBusy(true);
    window_.loadStarted();
    loadClock_.start();
    progressDelay_.start(kLoadProgressDelayMs);
    if (!load_->fitAsked())
        load_->fitFor(picture_.Width(), picture_.Height());
    else if (load_->hasOutcome())  // fitted ahead: shown once this activation has been handled
        QMetaObject::invokeMethod(
            load_.get(), [this] { finishLoad(); }, Qt::QueuedConnection);
}

void Viewer::finishLoad() {
    // Called once for each outcome, whichever way it is announced.
    if (!load_ || !load_->hasOutcome()) return;
    BackgroundLoad::Outcome outcome = load_->takeOutcome();
    const float W = picture_.Width(), H = picture_.Height();
    if (outcome.board && (outcome.W != W || outcome.H != H)) {
        // The picture changed size while the board was fitted: fitted again, for this size.
        load_->fitFor(W, H);
        return;
    }
    const QString path = load_->path();
    endLoad();
    if (!outcome.board) {
        window_.setBusy(false);
        window_.showMessage(outcome.error, MessageIcon::Error);
        return;
    }
    try {
        ShowLoadedBoard(path, std::move(*outcome.board));
    } catch (const BoardError& e) {
        window_.setBusy(false);
        window_.showMessage(e.message(), MessageIcon::Error);
        return;
    }
    window_.setBusy(false);
}

void Viewer::CancelLoad() {
    if (!load_) return;
    // Gone before this returns: its reader killed, its thread ended (a fit stops at its next
    // query).
    load_.reset();
    progressDelay_.stop();
    window_.loadEnded();
    window_.setBusy(false);
}

void Viewer::endLoad() {
    progressDelay_.stop();
    // Called from the load's own signal: it goes once that has returned. Its thread has
    // nothing left to do.
    load_.release()->deleteLater();
    window_.loadEnded();
}

}  // namespace quillon
