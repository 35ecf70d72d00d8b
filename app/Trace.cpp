#include "Trace.h"

#include <QEvent>
#include <QWidget>

Q_LOGGING_CATEGORY(quillonTrace, "quillon.trace", QtWarningMsg)

namespace quillon {

namespace {

// Traces its line at the first event of its kind, then goes, or at every one.
class EventTrace final : public QObject {
public:
    EventTrace(QWidget& widget, QEvent::Type type, bool once, QString line)
        : QObject(&widget), type_(type), once_(once), line_(std::move(line)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != type_) return false;
        qCInfo(quillonTrace).noquote() << line_;
        if (once_) {
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QEvent::Type type_;
    bool once_;
    QString line_;
};

}  // namespace

void traceWhenActive(QWidget& window, const QString& line) {
    if (!quillonTrace().isInfoEnabled()) return;
    new EventTrace(window, QEvent::WindowActivate, true, line);
}

void traceWhenShown(QWidget& menu, const QString& line) {
    if (!quillonTrace().isInfoEnabled()) return;
    // A pop-up is open, and takes the keys, by the time its show event has been handled.
    new EventTrace(menu, QEvent::Show, false, line);
}

}  // namespace quillon
