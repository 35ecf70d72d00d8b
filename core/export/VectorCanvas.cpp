/*
 * Draws lines, boxes, circles, diamonds and text onto a painter while keeping their geometry
 * within a page rectangle. Coordinates are first turned into device ones by toDevice. A shape that
 * lies within the page is drawn whole, which keeps its corners joined; one that crosses the edge
 * is split into lines, each cut by clipped. The pen and font stay set between calls, so the colour
 * is set before shapes and the font before text.
 */
#include "export/VectorCanvas.h"

#include <QFontInfo>
#include <QPen>
#include <array>
#include <cmath>
#include <numbers>

namespace quillon {
namespace {

// A circle that crosses the page's edge is drawn as this many chords, each clipped.
constexpr int kChords = 48;

}  // namespace

// Shapes are outlines only, hence no brush. No pen is set here; that is left to the first
// setColor.
VectorCanvas::VectorCanvas(QPainter& painter, double scale, QPointF origin, const QRectF& page,
                           double penWidth)
    : painter_(painter), scale_(scale), origin_(origin), page_(page), penWidth_(penWidth) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setBrush(Qt::NoBrush);
}

void VectorCanvas::setColor(QRgb color) {
    // Skips building the same pen again. colorSet_ makes the first call count even if its colour
    // equals the initial color_. This relies on nobody else changing the painter's pen in between.
    if (colorSet_ && color == color_) return;
    color_ = color;
    colorSet_ = true;
    QPen pen(QColor::fromRgb(color), penWidth_);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
}

// Cuts the line by the page's four edges, keeping the part from t0 to t1 of its length. On a page
// from 0 to 100, a line from x = -50 to 150 enters at 50/200 = 0.25 and leaves at 150/200 = 0.75,
// so it is drawn from 0 to 100. No value means nothing of it lies on the page.
std::optional<QLineF> VectorCanvas::clipped(QPointF a, QPointF b) const {
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const std::array<double, 4> p = {-dx, dx, -dy, dy};
    const std::array<double, 4> q = {a.x() - page_.left(), page_.right() - a.x(),
                                     a.y() - page_.top(), page_.bottom() - a.y()};
    for (size_t i = 0; i < 4; ++i) {
        if (!std::isfinite(p[i]) || !std::isfinite(q[i])) return std::nullopt;
        // The line runs parallel to this edge: it is either wholly outside or not limited by it,
        // and dividing by zero is avoided.
        if (p[i] == 0) {
            if (q[i] < 0) return std::nullopt;
            continue;
        }
        const double r = q[i] / p[i];
        // A negative p means the line comes in across this edge, so it can only raise t0; a
        // positive one goes out and can only lower t1. Once the two would cross, nothing is left.
        if (p[i] < 0) {
            if (r > t1) return std::nullopt;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return std::nullopt;
            t1 = std::min(t1, r);
        }
    }
    // The ends as computed, held to the page against the last bit of the arithmetic.
    const auto held = [&](double t) {
        return QPointF(std::clamp(a.x() + t * dx, page_.left(), page_.right()),
                       std::clamp(a.y() + t * dy, page_.top(), page_.bottom()));
    };
    return QLineF(held(t0), held(t1));
}

void VectorCanvas::deviceLine(QPointF a, QPointF b) {
    if (const auto l = clipped(a, b)) painter_.drawLine(*l);
}

void VectorCanvas::line(double x1, double y1, double x2, double y2) {
    deviceLine(toDevice(x1, y1), toDevice(x2, y2));
}

void VectorCanvas::box(double x1, double y1, double x2, double y2) {
    // Normalized, so the corners may come in any order.
    const QRectF r = QRectF(toDevice(x1, y1), toDevice(x2, y2)).normalized();
    if (!std::isfinite(r.left()) || !std::isfinite(r.top()) || !std::isfinite(r.right()) ||
        !std::isfinite(r.bottom()))
        return;
    if (inside(r)) {
        painter_.drawRect(r);
        return;
    }
    // Each side is cut by itself, so no line appears along the page's edge where the box goes on
    // beyond it.
    deviceLine(r.topLeft(), r.topRight());
    deviceLine(r.topRight(), r.bottomRight());
    deviceLine(r.bottomRight(), r.bottomLeft());
    deviceLine(r.bottomLeft(), r.topLeft());
}

void VectorCanvas::circle(double x, double y, double r) {
    const QPointF c = toDevice(x, y);
    const double dr = std::abs(r * scale_);
    const QRectF bounds(c.x() - dr, c.y() - dr, 2 * dr, 2 * dr);
    // Circles clear of the page are dropped before the chords are worked out, as are those with
    // radius 0, whose bounds intersect nothing.
    if (!std::isfinite(dr) || !bounds.intersects(page_.adjusted(-1, -1, 1, 1))) return;
    if (inside(bounds)) {
        painter_.drawEllipse(c, dr, dr);
        return;
    }
    QPointF prev(c.x() + dr, c.y());
    // Each chord spans 7.5 degrees and the last one ends at the starting point, closing the
    // circle. At a radius of 100 a chord strays from the arc by about 0.2.
    for (int i = 1; i <= kChords; ++i) {
        const double a = 2 * std::numbers::pi * i / kChords;
        const QPointF next(c.x() + dr * std::cos(a), c.y() + dr * std::sin(a));
        deviceLine(prev, next);
        prev = next;
    }
}

void VectorCanvas::diamond(double x, double y, double s) {
    const QPointF top = toDevice(x, y - s), left = toDevice(x - s, y);
    const QPointF bottom = toDevice(x, y + s), right = toDevice(x + s, y);
    // The page is a rectangle, so four corners on it mean the whole diamond is. The corners go in
    // order around the shape, as the polygon needs.
    if (page_.contains(top) && page_.contains(left) && page_.contains(bottom) &&
        page_.contains(right)) {
        const std::array<QPointF, 4> corners = {top, left, bottom, right};
        painter_.drawPolygon(corners.data(), 4);
        return;
    }
    deviceLine(top, left);
    deviceLine(left, bottom);
    deviceLine(bottom, right);
    deviceLine(right, top);
}

void VectorCanvas::setFont(const QFont& font) {
    font_ = font;
    // The family that stands in for the one asked for, by its own name, so that a file names a
    // font its reader may have.
    font_.setFamily(QFontInfo(font).family());
    // Points of the board picture: 20 twips each.
    const double pixels = std::max(1.0, font.pointSizeF() * 20 * scale_);
    // Whole pixels, at least 1: 10 points at a scale of 1/15 are 200/15 = 13.3, so 13. The font
    // passed in must have a point size, as one set in pixels reports -1.
    font_.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    painter_.setFont(font_);
    // Measured with the rounded font on the painter's own device, so that it matches what text()
    // draws.
    ascent_ = QFontMetricsF(font_, painter_.device()).ascent();
}

void VectorCanvas::text(double x, double y, const QString& text, QRgb color) {
    const QPointF at = toDevice(x, y);
    // The given point is the text's top left. Text that starts off the page is left out whole, not
    // cut.
    if (text.isEmpty() || !page_.contains(at)) return;
    setColor(color);
    const QPointF baseline(at.x(), at.y() + ascent_);
    // The baseline lies lower by the ascent and may fall below the page although the top is on it.
    if (!page_.contains(baseline)) return;
    painter_.drawText(baseline, text);
}

}  // namespace quillon
