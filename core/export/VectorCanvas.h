#pragma once
// Lines, boxes, circles, diamonds and text in display coordinates, drawn onto a painter as
// vector shapes and clipped to a page: a display point (x, y) lands at origin + scale * (x, y)
// of the device, and nothing is handed to the painter outside the page rectangle, so that an
// SVG or PDF file holds no coordinate beyond its page. Shapes are outlines, never filled.
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

namespace quillon {

class VectorCanvas {
public:
    // penWidth in device units; 0 draws the thinnest line the device has.
    VectorCanvas(QPainter& painter, double scale, QPointF origin, const QRectF& page,
                 double penWidth);

    double scale() const { return scale_; }
    QPointF toDevice(double x, double y) const {
        return {origin_.x() + x * scale_, origin_.y() + y * scale_};
    }

    void setColor(QRgb color);
    void line(double x1, double y1, double x2, double y2);
    // The outline of the axis-parallel rectangle with these opposite corners.
    void box(double x1, double y1, double x2, double y2);
    void circle(double x, double y, double r);
    // The four lines of a nail's diamond of half-diagonal s around (x, y).
    void diamond(double x, double y, double s);

    // Text with the top-left corner of its line at (x, y), in a font whose point size is taken
    // as twentieths of display units (the board picture's twips); left out when that corner is
    // off the page.
    void setFont(const QFont& font);
    void text(double x, double y, const QString& text, QRgb color);

private:
    // The part of the device segment inside the page, if any (Liang-Barsky).
    std::optional<QLineF> clipped(QPointF a, QPointF b) const;
    void deviceLine(QPointF a, QPointF b);
    bool inside(const QRectF& r) const { return page_.contains(r); }

    QPainter& painter_;
    double scale_;
    QPointF origin_;
    QRectF page_;
    double penWidth_;
    QRgb color_ = 0;
    bool colorSet_ = false;
    QFont font_;
    double ascent_ = 0;
};

}  // namespace quillon
