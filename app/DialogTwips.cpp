#include "DialogTwips.h"

#include <QEvent>
#include <QPainter>

#include "SurfaceWidget.h"

namespace quillon {
namespace {

// Keeps the outer size once the frame is known: a window manager adds its frame after the window
// is mapped, so the client area is fixed again whenever the window is shown or moved.
class OuterSizeKeeper : public QObject {
public:
    OuterSizeKeeper(QWidget* dialog, double width, double height)
        : QObject(dialog), width_(width), height_(height) {
        apply(dialog);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type t = event->type();
        if (t == QEvent::Show || t == QEvent::Move) apply(static_cast<QWidget*>(watched));
        return false;
    }

private:
    void apply(QWidget* w) const {
        const QSize outer(twipsToPixels(w, width_), twipsToPixels(w, height_));
        const QSize frame = w->frameGeometry().size() - w->geometry().size();
        const QSize client = (outer - frame).expandedTo(QSize(1, 1));
        if (w->minimumSize() != client || w->maximumSize() != client) w->setFixedSize(client);
    }

    double width_;
    double height_;
};

}  // namespace

void setTwipsGeometry(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(twipsToPixels(w, left), twipsToPixels(w, top), twipsToPixels(w, width),
                   twipsToPixels(w, height));
}

void setFixedOuterSizeTwips(QWidget* dialog, double width, double height) {
    dialog->installEventFilter(new OuterSizeKeeper(dialog, width, height));
}

LineControl::LineControl(QWidget* parent, const QString& name, double x1, double x2, double y,
                         int widthPixels, QColor color)
    : QWidget(parent), color_(color) {
    setObjectName(name);
    const int left = twipsToPixels(this, x1);
    setGeometry(left, twipsToPixels(this, y), twipsToPixels(this, x2) - left, widthPixels);
}

LineControl::LineControl(QWidget* parent, const QString& name, double x1, double x2, double y,
                         int widthPixels, QPalette::ColorRole role)
    : LineControl(parent, name, x1, x2, y, widthPixels, QColor()) {
    role_ = role;
}

QColor LineControl::color() const {
    return role_ == QPalette::NoRole ? color_ : palette().color(role_);
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), color());
}

}  // namespace quillon
