#pragma once
// Drawing straight into the 32-bit pixels of a QImage, in device pixels. QPainter costs
// tens of microseconds per ellipse; a board face has up to hundreds of thousands of tiny circles
// and short lines, so these are set pixel by pixel, clipped to the image.
//
// Pixel rule: a point at device coordinates (x, y) lights the pixel that contains it,
// (floor(x), floor(y)). Lines are 1 pixel wide with both end pixels lit; circle outlines are
// centred on that pixel with the radius rounded to whole pixels.
#include <QImage>
#include <cstdint>
#include <vector>

namespace quillon::raster {

// The pixels of one image; valid while the image is neither resized nor shared.
struct Target {
    uint32_t* bits = nullptr;
    qsizetype stride = 0;  // pixels per row
    int width = 0;
    int height = 0;

    bool valid() const { return bits != nullptr && width > 0 && height > 0; }
    void set(int x, int y, uint32_t c) const {
        if (unsigned(x) < unsigned(width) && unsigned(y) < unsigned(height))
            bits[y * stride + x] = c;
    }
};

// The pixels of a 32-bit image (RGB32 or ARGB32 premultiplied); detaches it if shared.
Target targetOf(QImage& image);

// Straight line of 1 pixel from the pixel holding (x1, y1) to the one holding (x2, y2), both
// included. Non-finite coordinates draw nothing.
void line(const Target& t, double x1, double y1, double x2, double y2, uint32_t c);
// Outline of the axis-parallel rectangle whose opposite corners are the pixels holding the points.
void box(const Target& t, double x1, double y1, double x2, double y2, uint32_t c);
// Horizontal run from column x1 to x2 (in either order, both included) on row y, clipped.
void hspan(const Target& t, int64_t x1, int64_t x2, int64_t y, uint32_t c);
void vspan(const Target& t, int64_t x, int64_t y1, int64_t y2, uint32_t c);

// The pixels of a circle outline of whole radius r around (0, 0) (midpoint rule), kept for the
// last radius and row stride asked for, so that a frame of equal circles computes them once.
class CircleStamp {
public:
    // Radii above this are drawn row by row and column by column over the image instead, so a
    // huge circle costs the image's size, not its own.
    static constexpr int kMaxRadius = 4096;

    // Circle outline of radius r device pixels around the pixel holding (cx, cy).
    void draw(const Target& t, double cx, double cy, double r, uint32_t c);

private:
    void prepare(int r, qsizetype stride);

    int radius_ = -1;
    qsizetype stride_ = 0;
    std::vector<int32_t> dx_;
    std::vector<int32_t> dy_;
    std::vector<qsizetype> offset_;  // dy * stride + dx
};

}  // namespace quillon::raster
