#include "SurfaceWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace quillon {

int twipsToPixels(const QWidget* w, double twips) {
    return static_cast<int>(std::lround(quillon::twipsToPixels(twips, w->logicalDpiX())));
}

double pixelsToTwips(const QWidget* w, double pixels) {
    return quillon::pixelsToTwips(pixels, w->logicalDpiX());
}

SurfaceWidget::SurfaceWidget(DrawingSurface& surface, QWidget* parent)
    : QWidget(parent), surface_(surface) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceWidget::setTwipsGeometry(float left, float top, float width, float height) {
    left_ = left;
    top_ = top;
    surface_.setDevice(logicalDpiX(), devicePixelRatioF());
    surface_.setOuterSize(width, height);
    setGeometry(twipsToPixels(this, left), twipsToPixels(this, top), twipsToPixels(this, width),
                twipsToPixels(this, height));
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QImage shown = surface_.composed();
    p.fillRect(event->rect(), QColor::fromRgb(surface_.backColor()));
    p.drawImage(QPointF(0, 0), shown);
}

}  // namespace quillon
