/*
 * Loads a board on a worker thread in two stages: it reads the tables once, then waits for a
 * picture size and fits the board to it. The size, the outcome and the flag for a finished thread
 * pass between the threads under one mutex. The worker ends after each outcome, so a later fitFor
 * starts another thread, which reuses the tables or the read error kept from the first.
 */
#include "viewer/BackgroundLoad.h"

#include "boardfile/BoardDatabase.h"
#include "boardfile/BoardError.h"
#include "boardfile/BoardFileCheck.h"
#include "viewer/LoadFailure.h"

namespace quillon {

BackgroundLoad::BackgroundLoad(const QString& path, const Settings& settings)
    : path_(path), settings_(settings) {
    startThread();
}

BackgroundLoad::~BackgroundLoad() {
    // Without the cancel, a worker still waiting for a size would never end and the join would
    // hang.
    cancel();
    if (thread_.joinable()) thread_.join();
}

void BackgroundLoad::startThread() {
    thread_ = std::thread([this] { work(); });
}

void BackgroundLoad::cancel() {
    cancel_.cancel();
    // Taking the mutex keeps the notification from falling between the worker's check of the
    // cancel flag and its going to sleep.
    const std::lock_guard lock(mutex_);
    sizeGiven_.notify_all();
}

void BackgroundLoad::fitFor(float W, float H) {
    fitAsked_ = true;
    std::unique_lock lock(mutex_);
    size_ = std::make_pair(W, H);
    if (!threadDone_) {
        sizeGiven_.notify_all();
        return;
    }
    // The thread ended with its last outcome; a new one fits the tables already read.
    threadDone_ = false;
    lock.unlock();
    // The old thread may still be queuing its signal. It must be joined first, as assigning to a
    // joinable std::thread terminates the program.
    if (thread_.joinable()) thread_.join();
    startThread();
}

BackgroundLoad::Outcome BackgroundLoad::takeOutcome() {
    const std::lock_guard lock(mutex_);
    hasOutcome_ = false;
    return std::move(outcome_);
}

bool BackgroundLoad::hasOutcome() {
    const std::lock_guard lock(mutex_);
    return hasOutcome_;
}

void BackgroundLoad::work() {
    // The tables, once: they do not depend on the picture.
    if (!db_ && readError_.isEmpty()) {
        const auto failure = tryLoadStep(path_, [this] {
            if (!boardFileExists(path_)) throw BoardError(missingFileMessage(path_));
            db_ = std::make_unique<BoardDatabase>(path_, &cancel_);
        });
        // A cancelled read stores no error and leaves readingTables true.
        if (failure && failure->cancelled) return;
        if (failure) readError_ = failure->message;
        tablesDone_.store(true, std::memory_order_release);
    }

    float W = 0, H = 0;
    {
        std::unique_lock lock(mutex_);
        // The predicate also covers a size given before the wait began, when the notification
        // found nobody waiting.
        sizeGiven_.wait(lock, [this] { return size_.has_value() || cancel_.cancelled(); });
        if (cancel_.cancelled()) return;
        std::tie(W, H) = *size_;
        size_.reset();
    }

    Outcome out;
    out.W = W;
    out.H = H;
    if (!readError_.isEmpty()) {
        out.error = readError_;
    } else {
        const auto failure =
            tryLoadStep(path_, [&] { out.board = loadBoardFile(*db_, W, H, settings_); });
        if (failure && failure->cancelled) return;
        if (failure) out.error = failure->message;
    }

    {
        const std::lock_guard lock(mutex_);
        outcome_ = std::move(out);
        hasOutcome_ = true;
        // Set before announcing: a fitFor that answers the announcement starts a new thread.
        threadDone_ = true;
    }
    // Queued, so the signal is emitted from the event loop of the load's own thread, not on the
    // worker.
    QMetaObject::invokeMethod(this, &BackgroundLoad::finished, Qt::QueuedConnection);
}

}  // namespace quillon
