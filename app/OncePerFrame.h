#pragma once
// Runs an action at most once a frame however often it is asked for, as a window's edge is
// dragged: the first request runs it at the next turn of the event loop, the requests that come
// within a frame of the last run wait for the frame's end and run it once.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace quillon {

class OncePerFrame : public QObject {
public:
    static constexpr int kFrameMs = 16;

    OncePerFrame(std::function<void()> action, QObject* parent)
        : QObject(parent), action_(std::move(action)) {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] {
            last_.start();
            action_();
        });
    }

    void request() {
        if (timer_.isActive()) return;
        const qint64 since = last_.isValid() ? last_.elapsed() : kFrameMs;
        timer_.start(static_cast<int>(std::max<qint64>(0, kFrameMs - since)));
    }
    bool pending() const { return timer_.isActive(); }

private:
    std::function<void()> action_;
    QTimer timer_;
    QElapsedTimer last_;
};

}  // namespace quillon
