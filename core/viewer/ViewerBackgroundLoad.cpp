// The viewer's loads off the user-interface thread: the file is read (and the board fitted) by a
// BackgroundLoad, and committed here, on the user-interface thread, as LoadBoard commits.
#include "boardfile/BoardError.h"
#include "boardfile/BoardFileCheck.h"
#include "viewer/BackgroundLoad.h"
#include "viewer/Viewer.h"

namespace quillon {

bool Viewer::BeginOpenBoard(const QString& path) {
    if (loading()) return false;
    startLoad(std::make_unique<BackgroundLoad>(path, model_.settings));
    return true;
}

void Viewer::BeginActivate() {
    if (loading() || commandLine_.isEmpty() || !boardFileExists(commandLine_))
        return;  // tried again at the next activation
    // Emptied before the load: a failure shows its message once, not at every activation.
    const QString path = commandLine_;
    commandLine_.clear();
    std::unique_ptr<BackgroundLoad> load = std::move(readAhead_);
    if (!load || load->path() != path)
        load = std::make_unique<BackgroundLoad>(path, model_.settings);
    startLoad(std::move(load));
}

void Viewer::ReadCommandLineAhead() {
    if (readAhead_ || commandLine_.isEmpty() || !boardFileExists(commandLine_)) return;
    readAhead_ = std::make_unique<BackgroundLoad>(commandLine_, model_.settings);
}

void Viewer::startLoad(std::unique_ptr<BackgroundLoad> load) {
    load_ = std::move(load);
    QObject::connect(load_.get(), &BackgroundLoad::finished, load_.get(), [this] { finishLoad(); });
    window_.setBusy(true);
    window_.loadStarted();
    progressDelay_.start();
    load_->fitFor(picture_.Width(), picture_.Height());
}

void Viewer::finishLoad() {
    if (!load_) return;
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
