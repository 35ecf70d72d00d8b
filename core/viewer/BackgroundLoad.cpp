/*
 * Reads a board file's tables on a thread, waits there for a picture size, fits the board for it
 * and posts a signal that the outcome is ready. The tables, or the message of a failed read, stay
 * in the object, so a later size starts a new thread that skips the reading. The mutex guards the
 * size, the outcome and the flag that the thread is done, while db_ and readError_ belong to the
 * running thread alone.
 */
#include "viewer/BackgroundLoad.h"

#include <new>

#include "boardfile/BoardDatabase.h"
#include "boardfile/BoardError.h"
#include "boardfile/BoardFileCheck.h"
#include "boardfile/BoardPath.h"

namespace quillon {
namespace {

QString outOfMemory(const QString& path) {
    return QStringLiteral(
               "The board file \"%1\" cannot be shown: there is not enough memory to "
               "read it")
        .arg(shownBoardPath(path));
}

// Nothing else is expected; it is still told, rather than ending the viewer from a thread.
QString otherFailure(const QString& path, const std::exception& e) {
    return QStringLiteral("The board file \"%1\" cannot be shown: %2")
        .arg(shownBoardPath(path), QString::fromLocal8Bit(e.what()));
}

}  // namespace

BackgroundLoad::BackgroundLoad(const QString& path, const Settings& settings)
    : path_(path), settings_(settings) {
    startThread();
}

BackgroundLoad::~BackgroundLoad() {
    cancel();
    if (thread_.joinable()) thread_.join();
}

void BackgroundLoad::startThread() {
    thread_ = std::thread([this] { work(); });
}

void BackgroundLoad::cancel() {
    cancel_.cancel();
    // Taken although the flag is already set: without the lock the notice could fall between the
    // waiting thread's check and its sleep, and the destructor's join would then never return.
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
    // The old thread may still be posting its signal. It must be joined first, since assigning to
    // a joinable std::thread terminates the program.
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
        try {
            if (!boardFileExists(path_)) throw BoardError(missingFileMessage(path_));
            db_ = std::make_unique<BoardDatabase>(path_, &cancel_);
        } catch (const ReadCancelled&) {
            // Leaves threadDone_ false, so a fitFor after a cancel starts no new thread.
            return;
        } catch (const BoardError& e) {
            readError_ = e.message();
        } catch (const std::bad_alloc&) {
            readError_ = outOfMemory(path_);
        } catch (const std::exception& e) {
            readError_ = otherFailure(path_, e);
        }
        // Set after a failed read too, so readingTables() turns false either way.
        tablesDone_.store(true, std::memory_order_release);
    }

    float W = 0, H = 0;
    {
        std::unique_lock lock(mutex_);
        sizeGiven_.wait(lock, [this] { return size_.has_value() || cancel_.cancelled(); });
        if (cancel_.cancelled()) return;
        std::tie(W, H) = *size_;
        size_.reset();
    }

    Outcome out;
    out.W = W;
    out.H = H;
    if (!readError_.isEmpty()) {
        // A failed read is told only once a size has been given, and told again for a further size
        // without trying the file again.
        out.error = readError_;
    } else {
        try {
            out.board = loadBoardFile(*db_, W, H, settings_);
        } catch (const ReadCancelled&) {
            return;
        } catch (const BoardError& e) {
            out.error = e.message();
        } catch (const std::bad_alloc&) {
            out.error = outOfMemory(path_);
        } catch (const std::exception& e) {
            out.error = otherFailure(path_, e);
        }
    }

    {
        const std::lock_guard lock(mutex_);
        outcome_ = std::move(out);
        hasOutcome_ = true;
        // Set before announcing: a fitFor that answers the announcement starts a new thread.
        threadDone_ = true;
    }
    QMetaObject::invokeMethod(this, &BackgroundLoad::finished, Qt::QueuedConnection);
}

}  // namespace quillon
