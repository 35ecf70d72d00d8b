#pragma once
// How a step of a load that did not succeed is told: the one place where what a load throws
// becomes the message for the user. A BoardError carries its own; running out of memory, or any
// other failure, is told naming the file; a cancelled read is no failure and tells nothing.
#include <QString>
#include <exception>
#include <optional>

namespace quillon {

struct LoadFailure {
    bool cancelled = false;  // the read was cancelled: nothing to tell
    QString message;         // otherwise, the message for the user
};

// What the exception thrown by a load of path tells. Rethrows what is not a std::exception.
LoadFailure loadFailure(const QString& path, std::exception_ptr thrown);

// Runs one step of a load of path (the read, the fit, the commit): none when it succeeds, else
// how it failed.
template <class Step>
std::optional<LoadFailure> tryLoadStep(const QString& path, Step&& step) {
    try {
        step();
        return std::nullopt;
    } catch (...) {
        return loadFailure(path, std::current_exception());
    }
}

}  // namespace quillon
