#include "LoadProgress.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "Trace.h"

namespace quillon {
namespace {

bool isInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
    }
}

}  // namespace

LoadProgress::LoadProgress(QWidget* window, std::function<void()> cancel)
    : QObject(window), window_(window), cancel_(std::move(cancel)) {}

LoadProgress::~LoadProgress() {
    if (running_) qApp->removeEventFilter(this);
}

void LoadProgress::started() {
    if (running_) return;
    running_ = true;
    qCInfo(quillonTrace) << "load: started";
    qApp->installEventFilter(this);
}

void LoadProgress::showProgress(const QString& path) {
    if (!running_ || dialog_) return;
    qCInfo(quillonTrace).noquote() << "progress:" << path;
    auto* d = new QProgressDialog(window_);
    d->setObjectName(QStringLiteral("loadProgress"));
    d->setWindowTitle(QStringLiteral("Quillon"));
    d->setLabelText(
        QStringLiteral("Reading the board file \"%1\" ...").arg(QDir::toNativeSeparators(path)));
    d->setCancelButtonText(QStringLiteral("Cancel"));
    d->setRange(0, 0);  // no measure of how far the read has come: a busy bar
    d->setAutoClose(false);
    d->setAutoReset(false);
    d->setWindowModality(Qt::WindowModal);
    // Esc and the close box reject the dialog; Cancel cancels it. Either ends the load.
    connect(d, &QProgressDialog::canceled, this, [this] { cancel_(); });
    connect(d, &QDialog::rejected, this, [this] { cancel_(); });
    dialog_ = d;
    d->show();
}

void LoadProgress::ended() {
    if (!running_) return;
    running_ = false;
    qCInfo(quillonTrace) << "load: ended";
    qApp->removeEventFilter(this);
    if (dialog_) {
        // It may be the sender of the Cancel that ended the load: deleted once that has returned.
        dialog_->disconnect(this);
        dialog_->reset();  // stops its own timer, which would show it again
        dialog_->hide();
        dialog_->deleteLater();
        dialog_ = nullptr;
    }
}

bool LoadProgress::eventFilter(QObject* watched, QEvent* event) {
    if (!isInput(event->type())) return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    const auto* window = qobject_cast<QWindow*>(watched);
    const bool forMainWindow =
        (widget && widget->window() == window_) || (window && window == window_->windowHandle());
    if (!forMainWindow) return false;
    // An accepted override keeps the key from being tried as a shortcut.
    if (event->type() == QEvent::ShortcutOverride) event->accept();
    return true;
}

}  // namespace quillon
