/*
 * Runs a single-shot timer from the picture's mouse events: a move with no button held, from one
 * known position to another, starts it afresh, and its timeout shows the viewer's text for the
 * last position. Buttons, wheel, keys, leaving and hiding stop the timer and take the tooltip
 * down. The filter returns false throughout, so it withholds no event from the picture.
 */
#include "HoverTip.h"

#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

#include "SurfaceWidget.h"
#include "Trace.h"
#include "viewer/Viewer.h"

namespace quillon {
namespace {

// How far the pointer may stray, in logical pixels, before the tooltip goes.
constexpr int kStray = 4;

}  // namespace

HoverTip::HoverTip(QWidget* picture, Viewer& viewer)
    : QObject(picture), picture_(picture), viewer_(viewer) {
    rest_.setSingleShot(true);
    rest_.setInterval(kRestMs);
    connect(&rest_, &QTimer::timeout, this, [this] { rested(); });
    picture->installEventFilter(this);
}

bool HoverTip::eventFilter(QObject* watched, QEvent* event) {
    if (watched != picture_) return false;
    switch (event->type()) {
        case QEvent::MouseMove: {
            const auto* e = static_cast<QMouseEvent*>(event);
            const QPoint at = e->position().toPoint();
            if (e->buttons() != Qt::NoButton) {
                cancel();
            } else if (at_ != at) {
                // The first position seen after the pointer came in is where it is, not a move.
                if (at_) rest_.start();
            }
            // Stored during a drag too, so a repeated report at the place of release does not
            // start the timer.
            at_ = at;
            break;
        }
        case QEvent::Leave:
        case QEvent::Hide:
            cancel();
            at_.reset();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
            cancel();
            break;
        default:
            break;
    }
    return false;
}

void HoverTip::rested() {
    if (!at_ || !picture_->isEnabled()) return;
    const QPoint at = *at_;
    const QString text = viewer_.hoverReadOut(float(pixelsToTwips(picture_, at.x())),
                                              float(pixelsToTwips(picture_, at.y())));
    qCInfo(quillonTrace).noquote() << "hover:" << text;
    if (text.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    // In the picture's own coordinates, the pointer's pixel in the middle: at (100, 50) it spans x
    // 96 to 104 and y 46 to 54.
    const QRect stray(at - QPoint(kStray, kStray), QSize(2 * kStray + 1, 2 * kStray + 1));
    QToolTip::showText(picture_->mapToGlobal(at), text, picture_, stray);
}

// Leaves at_ alone: after a key or the wheel, the tooltip returns only once the pointer reaches
// another pixel.
void HoverTip::cancel() {
    rest_.stop();
    QToolTip::hideText();
}

}  // namespace quillon
