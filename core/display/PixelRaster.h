#pragma once
// Drawing straight into the 32-bit pixels of a QImage, in device pixels. QPainter costs
// tens of microseconds per ellipse; a board face has up to hundreds of thousands of tiny circles
// and short lines, so these are set pixel by pixel, clipped to the image.
//
// Pixel rule: a point at device coordinates (x, y) lights the pixel that contains it,
// (floor(x), floor(y)). Lines are 1 pixel wide with both end pixels lit; circle outlines are
// centred on that pixel with the radius rounded to whole pixels.
#include <QImage>
#include <algorithm>
#include <array>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <utility>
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

// n pixels of one colour from p on. A zoomed-out face has tens of thousands of part boxes, two
// short rows each: four pixels a store.
inline void fillRow(uint32_t* p, qsizetype n, uint32_t c) {
#if defined(__SSE2__)
    if (n >= 4) {
        // The last four stored over the ones before, instead of a tail pixel by pixel.
        const __m128i four = _mm_set1_epi32(static_cast<int>(c));
        uint32_t* const lastFour = p + n - 4;
        for (; p < lastFour; p += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p), four);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lastFour), four);
        return;
    }
#endif
    for (; n > 0; --n) *p++ = c;
}

// Straight line of 1 pixel from the pixel holding (x1, y1) to the one holding (x2, y2), both
// included. Non-finite coordinates draw nothing.
inline void line(const Target& t, double x1, double y1, double x2, double y2, uint32_t c);
// The same between pixels known to lie in the image.
inline void lineInside(const Target& t, int ax, int ay, int bx, int by, uint32_t c);
void lineClipped(const Target& t, double x1, double y1, double x2, double y2, uint32_t c);
// Whether two points lie beyond one and the same edge of the image, so that nothing between them
// can show (a zoomed view hands over many such shapes).
inline bool outside(const Target& t, double x1, double y1, double x2, double y2) {
    return (x1 < 0.0 && x2 < 0.0) || (y1 < 0.0 && y2 < 0.0) || (x1 >= t.width && x2 >= t.width) ||
           (y1 >= t.height && y2 >= t.height);
}
// Outline of the axis-parallel rectangle whose opposite corners are the pixels holding the points.
inline void box(const Target& t, double x1, double y1, double x2, double y2, uint32_t c);
void boxClipped(const Target& t, double x1, double y1, double x2, double y2, uint32_t c);
// The same from the pixels holding the corners, each held to [-1, size]: what box draws.
inline void box(const Target& t, int x1, int y1, int x2, int y2, uint32_t c);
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

    // Circle outline of radius r device pixels around the pixel (ix, iy), whose centre lies in
    // the image or on its right or bottom edge: what draw does for a centre in that pixel.
    void drawAtPixel(const Target& t, int ix, int iy, double r, uint32_t c);

    // Circle outline of radius r device pixels around the pixel holding (cx, cy).
    void draw(const Target& t, double cx, double cy, double r, uint32_t c) {
        // The common case inline: the radius and image of the last circle, wholly inside.
        if (r == lastR_ && t.width == width_ && t.height == height_ && t.stride == stride_ &&
            cx >= lo_ && cy >= lo_ && cx < hiX_ && cy < hiY_) {
            uint32_t* centre =
                t.bits + static_cast<qsizetype>(cy) * t.stride + static_cast<qsizetype>(cx);
            const qsizetype* off = offset_.data();
            for (size_t i = 0, n = offset_.size(); i < n; ++i) centre[off[i]] = c;
            return;
        }
        drawAnywhere(t, cx, cy, r, c);
    }

    // Makes the stamp for radius r on this image ready, as the first circle of that radius
    // would; afterwards a centre in [lo, hiX) x [lo, hiY) takes the inline path of draw.
    struct Ready {
        const qsizetype* offset = nullptr;
        size_t count = 0;
        double lo = 0;
        double hiX = 0;  // both 0 when there is no inline path for this radius
        double hiY = 0;
    };
    Ready prime(const Target& t, double r);

private:
    void drawAnywhere(const Target& t, double cx, double cy, double r, uint32_t c);
    void prepare(int r, qsizetype stride);
    void remember(const Target& t, double askedR, int ir);

    int radius_ = -1;
    qsizetype stride_ = 0;
    // The fast path's key and bounds: a centre in [lo, hiX) x [lo, hiY) keeps the whole stamp
    // of radius r (device pixels, as asked) inside an image of this size.
    double lastR_ = -1;
    int width_ = 0;
    int height_ = 0;
    double lo_ = 0;
    double hiX_ = 0;
    double hiY_ = 0;
    std::vector<int32_t> dx_;
    std::vector<int32_t> dy_;
    std::vector<qsizetype> offset_;  // dy * stride + dx
};

// The four lines of a nail's diamond, (x, top) to (left, y) to (x, bottom) to (right, y) and back
// to (x, top), giving exactly the pixels of four calls of line. A diamond wholly inside the image
// is set from a stamp made by running the same lines once into a scratch image; the stamp is
// kept per shape in pixels (the offsets of the four vertices from the centre pixel), of which a
// frame of equal diamonds at varying sub-pixel positions has only a few.
class DiamondStamp {
public:
    // Vertices farther than this from the centre pixel are drawn as lines (few such are in view).
    static constexpr int kMaxReach = 63;

    void draw(const Target& t, double x, double y, double top, double left, double bottom,
              double right, uint32_t c) {
        // All vertices in the image (false for NaN): each line would be drawn unclipped.
        if (x >= 0.0 && y >= 0.0 && top >= 0.0 && left >= 0.0 && bottom >= 0.0 && right >= 0.0 &&
            x < t.width && left < t.width && right < t.width && y < t.height && top < t.height &&
            bottom < t.height) {
            const int ix = static_cast<int>(x);
            const int iy = static_cast<int>(y);
            const int it = static_cast<int>(top);
            const int il = static_cast<int>(left);
            const int ib = static_cast<int>(bottom);
            const int ir = static_cast<int>(right);
            return drawInside(t, ix, iy, it, il, ib, ir, c);
        }
        // Beyond one edge of the image with all its vertices: each of the four lines would be.
        if ((x < 0.0 && left < 0.0 && right < 0.0) || (y < 0.0 && top < 0.0 && bottom < 0.0) ||
            (x >= t.width && left >= t.width && right >= t.width) ||
            (y >= t.height && top >= t.height && bottom >= t.height))
            return;
        line(t, x, top, left, y, c);
        line(t, left, y, x, bottom, c);
        line(t, x, bottom, right, y, c);
        line(t, right, y, x, top, c);
    }

    // A diamond whose centre and vertices lie in the pixels given, all in the image.
    void drawInside(const Target& t, int ix, int iy, int it, int il, int ib, int ir, uint32_t c) {
        // The small diamonds of a zoomed-out face, up to four pixels: four stores, no search.
        if (const int slot = smallSlot(it - iy, il - ix, ib - iy, ir - ix);
            slot >= 0 && t.stride == stride_ && small_[size_t(slot)].four) {
            uint32_t* centre = t.bits + qsizetype(iy) * t.stride + ix;
            const auto& off = small_[size_t(slot)].offset;
            centre[off[0]] = c;
            centre[off[1]] = c;
            centre[off[2]] = c;
            centre[off[3]] = c;
            return;
        }
        if (const Shape* stamp = shape(it - iy, il - ix, ib - iy, ir - ix, t.stride)) {
            uint32_t* centre = t.bits + qsizetype(iy) * t.stride + ix;
            const qsizetype* off = stamp->data();
            for (size_t i = 0, n = stamp->size(); i < n; ++i) centre[off[i]] = c;
            return;
        }
        lineInside(t, ix, it, il, iy, c);
        lineInside(t, il, iy, ix, ib, c);
        lineInside(t, ix, ib, ir, iy, c);
        lineInside(t, ir, iy, ix, it, c);
    }

private:
    // The offsets (dy * stride + dx) of a stamp's pixels, row by row.
    using Shape = std::vector<qsizetype>;
    // The stamp of a diamond whose vertices lie at these offsets (rows for top and bottom,
    // columns for left and right) from the centre pixel; null when one lies too far.
    const Shape* shape(int top, int left, int bottom, int right, qsizetype stride) {
        const auto near = [](int v) { return unsigned(v + kMaxReach) <= unsigned(2 * kMaxReach); };
        if (!(near(top) && near(left) && near(bottom) && near(right))) return nullptr;
        const uint32_t key = uint32_t(top + kMaxReach) | uint32_t(left + kMaxReach) << 8 |
                             uint32_t(bottom + kMaxReach) << 16 | uint32_t(right + kMaxReach) << 24;
        const int slot = smallSlot(top, left, bottom, right);
        if (stride == stride_ && slot >= 0 && small_[size_t(slot)].index != 0)
            return &shapes_[size_t(small_[size_t(slot)].index - 1)];
        if (stride == stride_) {
            // A frame of equal diamonds has a handful of shapes: a short scan finds them.
            for (size_t i = 0, n = keys_.size(); i < n; ++i)
                if (keys_[i] == key) return &shapes_[i];
        }
        return &build(key, top, left, bottom, right, stride);
    }
    const Shape& build(uint32_t key, int top, int left, int bottom, int right, qsizetype stride);
    // The shapes of the small diamonds of a zoomed-out face, every vertex within kSmall of the
    // centre pixel, are also found by their offsets directly: their slot, or -1.
    static constexpr int kSmall = 2;
    static constexpr int kSide = 2 * kSmall + 1;
    static int smallSlot(int top, int left, int bottom, int right) {
        const auto in = [](int v) { return unsigned(v + kSmall) < unsigned(kSide); };
        if (!(in(top) && in(left) && in(bottom) && in(right))) return -1;
        return (((top + kSmall) * kSide + left + kSmall) * kSide + bottom + kSmall) * kSide +
               right + kSmall;
    }

    qsizetype stride_ = 0;
    std::vector<uint32_t> keys_;
    std::vector<Shape> shapes_;
    struct SmallShape {
        int16_t index = 0;  // in shapes_ + 1, or 0
        bool four = false;  // of up to four pixels, which offset holds (the last repeated)
        std::array<int32_t, 4> offset{};
    };
    std::array<SmallShape, kSide * kSide * kSide * kSide> small_{};
};

inline void lineInside(const Target& t, int ax, int ay, int bx, int by, uint32_t c) {
    // Bresenham, from the first end point to the second, both included.
    const int dx = ax < bx ? bx - ax : ax - bx;
    const int dy = ay < by ? ay - by : by - ay;  // negative
    const int sx = ax < bx ? 1 : -1;
    const qsizetype sy = ay < by ? t.stride : -t.stride;
    uint32_t* p = t.bits + qsizetype(ay) * t.stride + ax;
    int err = dx + dy;
    for (int n = dx > -dy ? dx : -dy; n >= 0; --n) {
        *p = c;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            p += sx;
        }
        if (e2 <= dx) {
            err += dx;
            p += sy;
        }
    }
}

inline void box(const Target& t, double x1, double y1, double x2, double y2, uint32_t c) {
    if (!(x1 >= 0.0 && y1 >= 0.0 && x2 >= 0.0 && y2 >= 0.0 && x1 < t.width && x2 < t.width &&
          y1 < t.height && y2 < t.height))
        return outside(t, x1, y1, x2, y2) ? void() : boxClipped(t, x1, y1, x2, y2, c);
    int l = static_cast<int>(x1), r = static_cast<int>(x2);
    int top = static_cast<int>(y1), bottom = static_cast<int>(y2);
    if (l > r) std::swap(l, r);
    if (top > bottom) std::swap(top, bottom);
    uint32_t* rowTop = t.bits + qsizetype(top) * t.stride;
    uint32_t* rowBottom = t.bits + qsizetype(bottom) * t.stride;
    fillRow(rowTop + l, r - l + 1, c);
    fillRow(rowBottom + l, r - l + 1, c);
    for (uint32_t* p = rowTop + t.stride; p < rowBottom; p += t.stride) p[l] = p[r] = c;
}

inline void box(const Target& t, int x1, int y1, int x2, int y2, uint32_t c) {
    if (!(x1 >= 0 && y1 >= 0 && x2 >= 0 && y2 >= 0 && x1 < t.width && x2 < t.width &&
          y1 < t.height && y2 < t.height)) {
        if ((x1 < 0 && x2 < 0) || (y1 < 0 && y2 < 0) || (x1 >= t.width && x2 >= t.width) ||
            (y1 >= t.height && y2 >= t.height) || !t.valid())
            return;
        // As boxClipped: the sides of the box held to one pixel beyond the image.
        hspan(t, std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), c);
        hspan(t, std::min(x1, x2), std::max(x1, x2), std::max(y1, y2), c);
        vspan(t, std::min(x1, x2), std::min(y1, y2), std::max(y1, y2), c);
        vspan(t, std::max(x1, x2), std::min(y1, y2), std::max(y1, y2), c);
        return;
    }
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    uint32_t* rowTop = t.bits + qsizetype(y1) * t.stride;
    uint32_t* rowBottom = t.bits + qsizetype(y2) * t.stride;
    fillRow(rowTop + x1, x2 - x1 + 1, c);
    fillRow(rowBottom + x1, x2 - x1 + 1, c);
    for (uint32_t* p = rowTop + t.stride; p < rowBottom; p += t.stride) p[x1] = p[x2] = c;
}

inline void line(const Target& t, double x1, double y1, double x2, double y2, uint32_t c) {
    // End points in the image (false for NaN): no clipping, and the pixel holding a
    // non-negative coordinate is its whole part.
    if (x1 >= 0.0 && y1 >= 0.0 && x2 >= 0.0 && y2 >= 0.0 && x1 < t.width && x2 < t.width &&
        y1 < t.height && y2 < t.height) {
        lineInside(t, static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2),
                   static_cast<int>(y2), c);
        return;
    }
    if (!outside(t, x1, y1, x2, y2)) lineClipped(t, x1, y1, x2, y2, c);
}

}  // namespace quillon::raster
