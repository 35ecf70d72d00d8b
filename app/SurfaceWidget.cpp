/*
 * Places a widget by twips and paints a drawing surface on it. setTwipsGeometry passes the
 * screen's resolution and the size to the surface, whose images paintEvent then shows. The surface
 * is held by reference and must outlive the widget.
 */
#include "SurfaceWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace quillon {

// Rounds halves away from zero: 10.5 pixels become 11.
int twipsToPixels(const QWidget* w, double twips) {
    return static_cast<int>(std::lround(quillon::twipsToPixels(twips, w->logicalDpiX())));
}

double pixelsToTwips(const QWidget* w, double pixels) {
    return quillon::pixelsToTwips(pixels, w->logicalDpiX());
}

SurfaceWidget::SurfaceWidget(DrawingSurface& surface, QWidget* parent)
    : QWidget(parent), surface_(surface) {
    // Qt no longer clears the background, so paintEvent has to fill what the image leaves bare.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceWidget::setTwipsGeometry(float left, float top, float width, float height) {
    // Kept unrounded, as the pixel geometry below loses fractions.
    left_ = left;
    top_ = top;
    surface_.setDevice(logicalDpiX(), devicePixelRatioF());
    surface_.setOuterSize(width, height);
    setGeometry(twipsToPixels(this, left), twipsToPixels(this, top), twipsToPixels(this, width),
                twipsToPixels(this, height));
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const DrawingSurface& s = surface_;
    const QImage& image = s.persistentImage();
    // The persistent image, the back colour where it does not reach, and the on-screen layer's
    // drawing (a rubber band) over it where there is any.
    const QRectF covered(QPointF(0, 0), image.deviceIndependentSize());
    const QRegion uncovered = QRegion(event->rect()) - covered.toAlignedRect();
    for (const QRect& r : uncovered) p.fillRect(r, QColor::fromRgb(s.backColor()));
    p.drawImage(QPointF(0, 0), image);
    if (s.hasOverlay() && s.overlay()) {
        const double dpr = s.overlay()->devicePixelRatio();
        // The rectangles are in the overlay's device pixels: at ratio 2, x 10 and width 40 land at
        // x 5, width 20.
        for (const QRect& r : s.overlayRects())
            p.drawImage(QRectF(r.x() / dpr, r.y() / dpr, r.width() / dpr, r.height() / dpr),
                        *s.overlay(), r);
    }
}

}  // namespace quillon
