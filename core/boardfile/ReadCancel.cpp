#include "boardfile/ReadCancel.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace quillon {

ReadCancel::ReadCancel() : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

ReadCancel::~ReadCancel() {
    if (fd_ >= 0) ::close(fd_);
}

void ReadCancel::cancel() {
    cancelled_.store(true, std::memory_order_release);
    if (fd_ < 0) return;
    const uint64_t one = 1;
    // A full counter (never reached) or an interrupted write leaves the flag to tell.
    [[maybe_unused]] const ssize_t n = ::write(fd_, &one, sizeof one);
}

}  // namespace quillon
