#pragma once
// How far the shapes of the face shown reach, in display coordinates: what a picture or a page
// of the whole face must hold.
#include <algorithm>
#include <cmath>
#include <limits>

namespace quillon {

struct BoardModel;
struct PrintedBoard;

struct Extent {
    double minX = std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity();
    double maxY = -std::numeric_limits<double>::infinity();

    // Points that are not finite are left out: nothing of them could be drawn.
    void add(double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    void add(double x, double y, double reach) {
        add(x - reach, y - reach);
        add(x + reach, y + reach);
    }
    bool empty() const { return !(minX <= maxX && minY <= maxY); }
    double width() const { return empty() ? 0 : maxX - minX; }
    double height() const { return empty() ? 0 : maxY - minY; }
    double centerX() const { return (minX + maxX) / 2; }
    double centerY() const { return (minY + maxY) / 2; }
};

// The outline's points, the pins' circles, the part boxes and the nails' diamonds of the face
// shown; empty before a load.
Extent faceExtent(const BoardModel& model);

// The outline's points and the part boxes of a printed page (the lines the page draws).
Extent printedExtent(const PrintedBoard& board);

}  // namespace quillon
