#include "BoardPointer.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include "SurfaceWidget.h"
#include "Trace.h"
#include "viewer/Viewer.h"

namespace quillon {
namespace {

// The buttons the pointer events know (Qt's values are theirs: 1 left, 2 right, 4 middle);
// others (back, forward) are no buttons of the board picture.
constexpr int kKnownButtons = Qt::LeftButton | Qt::RightButton | Qt::MiddleButton;

bool known(Qt::MouseButton button) {
    return (int(button) & kKnownButtons) != 0;
}

}  // namespace

BoardPointer::BoardPointer(QWidget* picture, Viewer& viewer)
    : QObject(picture), picture_(picture), viewer_(viewer) {
    picture->setMouseTracking(true);
    picture->installEventFilter(this);
}

QPointF BoardPointer::twips(const QPointF& pixels) const {
    return {pixelsToTwips(picture_, pixels.x()), pixelsToTwips(picture_, pixels.y())};
}

void BoardPointer::press(const QMouseEvent* e) {
    const QPointF at = twips(e->position());
    // A press where no move was seen (the pointer came back under a window that closed): the
    // pointer is first moved there, as the platform reports it when the window below changes,
    // so that a drag starting here pans from here. Not while another button is held.
    if (e->buttons() == e->button() && lastMove_ != e->position()) {
        lastMove_ = e->position();
        viewer_.MouseMove(0, float(at.x()), float(at.y()));
    }
    qCInfo(quillonTrace).noquote() << QStringLiteral("pointer: press %1 at %2,%3")
                                          .arg(int(e->button()))
                                          .arg(at.x())
                                          .arg(at.y());
    viewer_.MouseDown(int(e->button()), float(at.x()), float(at.y()));
}

bool BoardPointer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != picture_) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* e = static_cast<QMouseEvent*>(event);
            if (known(e->button())) press(e);
            return true;
        }
        case QEvent::MouseMove: {
            const auto* e = static_cast<QMouseEvent*>(event);
            const QPointF at = twips(e->position());
            lastMove_ = e->position();
            viewer_.MouseMove(int(e->buttons()) & kKnownButtons, float(at.x()), float(at.y()));
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto* e = static_cast<QMouseEvent*>(event);
            const QPointF at = twips(e->position());
            if (known(e->button())) viewer_.MouseUp(int(e->button()), float(at.x()), float(at.y()));
            return true;
        }
        case QEvent::MouseButtonDblClick: {
            // In place of the second press; the second release follows.
            const auto* e = static_cast<QMouseEvent*>(event);
            if (known(e->button())) viewer_.DblClick();
            return true;
        }
        case QEvent::Wheel: {
            const auto* e = static_cast<QWheelEvent*>(event);
            const QPointF at = twips(e->position());
            if (e->angleDelta().y() != 0)
                viewer_.mouseWheel(float(at.x()), float(at.y()), e->angleDelta().y());
            event->accept();
            return true;
        }
        default:
            return false;
    }
}

}  // namespace quillon
