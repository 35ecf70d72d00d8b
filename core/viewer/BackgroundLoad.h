#pragma once
// One board load off the user-interface thread. The file's tables are read on a thread of the
// load's own from the moment it is made (the reader process does the reading); once a picture
// size is given, the board is fitted for it on that thread too. The outcome is announced by
// `finished` on the thread that made the load, which then commits it to the shown model.
//
// A cancel ends the reader at once and stops the fit at its next query; destroying the load
// cancels it and waits for its thread, so no reader and no thread outlives it.
#include <QObject>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "boardfile/BoardLoader.h"
#include "boardfile/ReadCancel.h"
#include "model/Settings.h"

namespace quillon {

class BoardDatabase;

class BackgroundLoad : public QObject {
    Q_OBJECT
public:
    BackgroundLoad(const QString& path, const Settings& settings);
    ~BackgroundLoad() override;
    BackgroundLoad(const BackgroundLoad&) = delete;
    BackgroundLoad& operator=(const BackgroundLoad&) = delete;

    const QString& path() const { return path_; }

    // Fits the board for a picture of W x H twips as soon as its tables have been read; then
    // `finished`. After a `finished` with a board it may be called again, to fit the same tables
    // for a picture that has changed size meanwhile.
    void fitFor(float W, float H);
    // Ends the load: the reader is killed at once; no `finished` follows.
    void cancel();
    // Whether the file's tables are still being read (the reader process at work); from any
    // thread.
    bool readingTables() const { return !tablesDone_.load(std::memory_order_acquire); }
    // Whether fitFor has been called; whether `finished` has announced an outcome not yet taken.
    bool fitAsked() const { return fitAsked_; }
    bool hasOutcome();

    struct Outcome {
        std::optional<LoadedBoard> board;  // none when the load failed
        QString error;                     // then the message for the user
        float W = 0;                       // the picture size the board was fitted for
        float H = 0;
    };
    // What the last `finished` announced.
    Outcome takeOutcome();

signals:
    void finished();

private:
    void work();
    void startThread();

    const QString path_;
    const Settings settings_;
    ReadCancel cancel_;
    std::unique_ptr<BoardDatabase> db_;  // written by the thread before it announces anything
    QString readError_;
    std::atomic<bool> tablesDone_{false};

    std::mutex mutex_;
    std::condition_variable sizeGiven_;
    std::optional<std::pair<float, float>> size_;  // the size asked for and not yet fitted
    bool threadDone_ = false;                      // the thread has nothing left to do
    bool fitAsked_ = false;                        // on the thread that made the load
    Outcome outcome_;
    bool hasOutcome_ = false;
    std::thread thread_;
};

}  // namespace quillon
