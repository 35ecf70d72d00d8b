#pragma once
// Answers a modal dialog from a test: set it up before the action that opens the dialog. A 10 ms
// timer polls for the active modal widget of type T and runs fn on it once; it gives up after 5 s,
// or as soon as the flag it returns is dropped, so that a watcher left over from one test never
// answers the next test's dialog. The application owns the timer, so that one still polling when
// the test program ends goes with it.
#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

namespace quillon::test {

template <typename T>
std::shared_ptr<bool> whenModal(std::function<void(T*)> fn) {
    auto seen = std::make_shared<bool>(false);
    auto* timer = new QTimer(qApp);
    auto ticks = std::make_shared<int>(0);
    std::weak_ptr<bool> watched = seen;
    QObject::connect(timer, &QTimer::timeout, [timer, fn, watched, ticks] {
        const std::shared_ptr<bool> flag = watched.lock();
        if (!flag) {
            timer->stop();
            timer->deleteLater();
        } else if (T* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            *flag = true;
            timer->stop();
            timer->deleteLater();
            fn(w);
        } else if (++*ticks > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
    return seen;
}

}  // namespace quillon::test
