/*
 * Turns left-button events on the navigator into a target in twips, which a frame-limited callback
 * hands to the viewer as the new centre.
 */
#include "NavigatorPointer.h"

#include <QMouseEvent>
#include <QWidget>

#include "OncePerFrame.h"
#include "SurfaceWidget.h"
#include "Trace.h"
#include "viewer/Viewer.h"

namespace quillon {

// Owned by the navigator and deleted with it; the viewer is only referenced, so it must outlive
// both.
NavigatorPointer::NavigatorPointer(QWidget* navigator, Viewer& viewer)
    : QObject(navigator),
      navigator_(navigator),
      viewer_(viewer),
      frame_(new OncePerFrame([this] { steer(); }, this)) {
    navigator->setCursor(Qt::PointingHandCursor);
    navigator->installEventFilter(this);
}

bool NavigatorPointer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != navigator_) return false;
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (!press && event->type() != QEvent::MouseMove) return false;
    const auto* e = static_cast<QMouseEvent*>(event);
    // A move reports no button() of its own, so the held buttons() are tested: left plus right
    // held does not steer.
    if (press ? e->button() != Qt::LeftButton : e->buttons() != Qt::LeftButton) return false;
    target_ = QPointF(pixelsToTwips(navigator_, e->position().x()),
                      pixelsToTwips(navigator_, e->position().y()));
    // Requests made while one is pending are dropped, yet steer() reads target_ when it runs: of
    // moves 3 and 9 ms after the last run, only the second is used.
    frame_->request();
    return true;
}

void NavigatorPointer::steer() {
    viewer_.centreOnNavigatorPoint(float(target_.x()), float(target_.y()));
    const ViewState& view = viewer_.model().view;
    qCInfo(quillonTrace).noquote() << QStringLiteral("navigator: steered to %1,%2 centre %3,%4")
                                          .arg(target_.x())
                                          .arg(target_.y())
                                          .arg(view.centerX)
                                          .arg(view.centerY);
}

}  // namespace quillon
