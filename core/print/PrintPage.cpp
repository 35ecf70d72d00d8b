/*
 * Draws the board's outline and then its part boxes through a painter scaled to twips, so a box
 * lying over the outline covers it. Coordinates are multiplied by the page size s as each line is
 * drawn, and the board itself is never changed. A line or box with a corner that is not finite
 * after that is left out, and the rest still prints. The reach is measured from the same joined
 * points and boxes without drawing, so it needs no painter.
 */
#include "print/PrintPage.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "display/Twips.h"
#include "print/PrintedBoard.h"

namespace quillon {
namespace {

// The product is taken in double and handed to the drawing in single precision.
float onPaper(double c, float s) {
    return float(double(s) * c);
}

// A size far beyond the page can take a product out of range; such a shape cannot be drawn.
bool drawable(float x1, float y1, float x2, float y2) {
    return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
}

// Width 0: one device pixel whatever the scale.
QPen hairline(QRgb color) {
    QPen pen(QColor::fromRgb(color), 0);
    pen.setCosmetic(true);
    return pen;
}

}  // namespace

void drawPrintedPage(QPainter& painter, const PrintedBoard& board, float s) {
    const QPaintDevice* device = painter.device();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // Set before the scaling, while the device's width and height still count as pixels; after it
    // they would be taken as twips.
    painter.setClipRect(QRect(0, 0, device->width(), device->height()));
    // Pixels of the device per twip, across and down.
    painter.scale(twipsToPixels(1, device->logicalDpiX()), twipsToPixels(1, device->logicalDpiY()));
    PrintOutline(painter, board, s);
    PrintParts(painter, board, s);
    painter.restore();
}

void PrintOutline(QPainter& painter, const PrintedBoard& board, float s) {
    painter.setPen(hairline(kOutlineColor));
    const auto& outline = board.outline;
    // Testing i + 1 against the size keeps an empty outline from wrapping below zero.
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        if (outline[i].group != outline[i + 1].group) continue;
        const float x1 = onPaper(outline[i].x, s), y1 = onPaper(outline[i].y, s);
        const float x2 = onPaper(outline[i + 1].x, s), y2 = onPaper(outline[i + 1].y, s);
        if (drawable(x1, y1, x2, y2)) painter.drawLine(QLineF(x1, y1, x2, y2));
    }
}

// Distances count in either direction: at s = 0.5 a point at x = -3000 reaches 1500. A point that
// no line joins is left out.
double printedReach(const PrintedBoard& board, float s) {
    double reach = 0;
    const auto reaches = [&](double x, double y) {
        reach = std::max({reach, std::abs(double(s) * x), std::abs(double(s) * y)});
    };
    const auto& outline = board.outline;
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        if (outline[i].group != outline[i + 1].group) continue;
        reaches(outline[i].x, outline[i].y);
        reaches(outline[i + 1].x, outline[i + 1].y);
    }
    for (const PrintedBoard::Box& b : board.parts) {
        reaches(b.x1, b.y1);
        reaches(b.x2, b.y2);
    }
    return reach;
}

void PrintParts(QPainter& painter, const PrintedBoard& board, float s) {
    for (const PrintedBoard::Box& b : board.parts) {
        const float x2 = onPaper(b.x2, s), y2 = onPaper(b.y2, s);
        const float x1 = onPaper(b.x1, s), y1 = onPaper(b.y1, s);
        if (!drawable(x1, y1, x2, y2)) continue;
        painter.setPen(hairline(qbColor(b.color)));
        // The corners may come in either order: (300, 200) and (100, 50) give a width of -200,
        // which normalizing turns into a box from (100, 50), 200 by 150.
        painter.drawRect(QRectF(QPointF(x2, y2), QPointF(x1, y1)).normalized());
    }
}

}  // namespace quillon
