#pragma once
// Ends a read of a board file from another thread, at once. The read watches the token together
// with its reader process's stream: once cancelled, it kills and reaps the reader and throws
// ReadCancelled. One token serves one read; cancel() may come before, during or after it.
#include <atomic>
#include <exception>

namespace quillon {

// Thrown by a read whose token was cancelled. Not a BoardError: there is nothing to tell the user.
class ReadCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "the read was cancelled"; }
};

class ReadCancel {
public:
    ReadCancel();
    ~ReadCancel();
    ReadCancel(const ReadCancel&) = delete;
    ReadCancel& operator=(const ReadCancel&) = delete;

    // Safe from any thread, any number of times.
    void cancel();
    bool cancelled() const { return cancelled_.load(std::memory_order_acquire); }
    // Throws ReadCancelled once cancelled.
    void check() const {
        if (cancelled()) throw ReadCancelled();
    }
    // A descriptor that becomes readable when cancelled, for poll(); -1 when none could be
    // made (a wait then sees the cancel at its next wake-up).
    int fd() const { return fd_; }

private:
    int fd_ = -1;
    std::atomic<bool> cancelled_{false};
};

}  // namespace quillon
