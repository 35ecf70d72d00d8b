#include "display/PixelRaster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quillon::raster {

namespace {

// Liang-Barsky: trims the segment to the rectangle [lo, hi] on both axes; false when it misses.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, double xlo, double ylo, double xhi,
                 double yhi) {
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - xlo, xhi - x1, y1 - ylo, yhi - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
    }
    const double nx1 = x1 + t0 * dx;
    const double ny1 = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = nx1;
    y1 = ny1;
    return true;
}

bool finite(double a, double b, double c, double d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// The pixel holding a coordinate, for coordinates already known to be near the image.
int64_t pixelOf(double v) {
    return static_cast<int64_t>(std::floor(v));
}

// Clamps a far coordinate to just outside the image so that spans stay short.
int64_t pixelClamped(double v, int size) {
    const double f = std::floor(v);
    if (f < -1.0) return -1;
    if (f > size) return size;
    return static_cast<int64_t>(f);
}

}  // namespace

Target targetOf(QImage& image) {
    Target t;
    if (image.isNull() || image.depth() != 32) return t;
    t.bits = reinterpret_cast<uint32_t*>(image.bits());
    t.stride = image.bytesPerLine() / 4;
    t.width = image.width();
    t.height = image.height();
    return t;
}

void hspan(const Target& t, int64_t x1, int64_t x2, int64_t y, uint32_t c) {
    if (y < 0 || y >= t.height) return;
    if (x1 > x2) std::swap(x1, x2);
    x1 = std::max<int64_t>(x1, 0);
    x2 = std::min<int64_t>(x2, t.width - 1);
    if (x1 > x2) return;
    uint32_t* row = t.bits + y * t.stride;
    fillRow(row + x1, x2 - x1 + 1, c);
}

void vspan(const Target& t, int64_t x, int64_t y1, int64_t y2, uint32_t c) {
    if (x < 0 || x >= t.width) return;
    if (y1 > y2) std::swap(y1, y2);
    y1 = std::max<int64_t>(y1, 0);
    y2 = std::min<int64_t>(y2, t.height - 1);
    uint32_t* p = t.bits + y1 * t.stride + x;
    for (int64_t y = y1; y <= y2; ++y, p += t.stride) *p = c;
}

void lineClipped(const Target& t, double x1, double y1, double x2, double y2, uint32_t c) {
    if (!t.valid() || !finite(x1, y1, x2, y2)) return;
    // Far end points are first brought to a margin around the image, so the walk stays short;
    // near ones keep their exact pixels.
    const double lo = -2.0;
    const double xhi = t.width + 2.0;
    const double yhi = t.height + 2.0;
    const bool inside = x1 >= lo && x1 <= xhi && y1 >= lo && y1 <= yhi && x2 >= lo && x2 <= xhi &&
                        y2 >= lo && y2 <= yhi;
    if (!inside && !clipSegment(x1, y1, x2, y2, lo, lo, xhi, yhi)) return;
    int64_t ax = pixelOf(x1);
    int64_t ay = pixelOf(y1);
    const int64_t bx = pixelOf(x2);
    const int64_t by = pixelOf(y2);
    if (ay == by) return hspan(t, ax, bx, ay, c);
    if (ax == bx) return vspan(t, ax, ay, by, c);
    // Bresenham, from the first end point to the second, both included.
    const int64_t dx = std::abs(bx - ax);
    const int64_t dy = -std::abs(by - ay);
    const int64_t sx = ax < bx ? 1 : -1;
    const int64_t sy = ay < by ? 1 : -1;
    int64_t err = dx + dy;
    for (;;) {
        t.set(static_cast<int>(ax), static_cast<int>(ay), c);
        if (ax == bx && ay == by) break;
        const int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            ax += sx;
        }
        if (e2 <= dx) {
            err += dx;
            ay += sy;
        }
    }
}

void boxClipped(const Target& t, double x1, double y1, double x2, double y2, uint32_t c) {
    if (!t.valid() || !finite(x1, y1, x2, y2)) return;
    const int64_t l = pixelClamped(std::min(x1, x2), t.width);
    const int64_t r = pixelClamped(std::max(x1, x2), t.width);
    const int64_t top = pixelClamped(std::min(y1, y2), t.height);
    const int64_t bottom = pixelClamped(std::max(y1, y2), t.height);
    hspan(t, l, r, top, c);
    hspan(t, l, r, bottom, c);
    vspan(t, l, top, bottom, c);
    vspan(t, r, top, bottom, c);
}

const DiamondStamp::Shape& DiamondStamp::build(uint32_t key, int top, int left, int bottom,
                                               int right, qsizetype stride) {
    // Another image, or more shapes than a frame of equal diamonds makes: start afresh.
    if (stride != stride_ || keys_.size() >= 64) {
        keys_.clear();
        shapes_.clear();
        small_.fill({});
        stride_ = stride;
    }
    // The same lines as drawn one by one, into a scratch image with the centre pixel in the middle.
    const int m = std::max({std::abs(top), std::abs(left), std::abs(bottom), std::abs(right)});
    const int side = 2 * m + 1;
    std::vector<uint32_t> scratch(size_t(side) * size_t(side), 0);
    const Target t{scratch.data(), side, side, side};
    lineInside(t, m, m + top, m + left, m, 1);
    lineInside(t, m + left, m, m, m + bottom, 1);
    lineInside(t, m, m + bottom, m + right, m, 1);
    lineInside(t, m + right, m, m, m + top, 1);
    Shape s;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (scratch[size_t(y) * size_t(side) + size_t(x)] != 0)
                s.push_back(qsizetype(y - m) * stride + (x - m));
    keys_.push_back(key);
    shapes_.push_back(std::move(s));
    if (const int slot = smallSlot(top, left, bottom, right); slot >= 0) {
        SmallShape& small = small_[size_t(slot)];
        const Shape& shape = shapes_.back();
        small.index = static_cast<int16_t>(shapes_.size());
        // A diamond has at least its centre; storing a pixel twice sets it the same.
        small.four = shape.size() <= 4;
        for (size_t i = 0; small.four && i < 4; ++i)
            small.offset[i] = static_cast<int32_t>(shape[std::min(i, shape.size() - 1)]);
    }
    return shapes_.back();
}

void CircleStamp::prepare(int r, qsizetype stride) {
    if (r == radius_ && stride == stride_) return;
    if (r != radius_) {
        // Midpoint circle: one octant, mirrored eight ways, duplicates removed.
        std::vector<std::pair<int32_t, int32_t>> pts;
        int32_t x = 0;
        int32_t y = r;
        int32_t d = 1 - r;
        while (x <= y) {
            const std::pair<int32_t, int32_t> oct[8] = {{x, y}, {-x, y}, {x, -y}, {-x, -y},
                                                        {y, x}, {-y, x}, {y, -x}, {-y, -x}};
            pts.insert(pts.end(), std::begin(oct), std::end(oct));
            if (d < 0) {
                d += 2 * x + 3;
            } else {
                d += 2 * (x - y) + 5;
                --y;
            }
            ++x;
        }
        std::sort(pts.begin(), pts.end(), [](const auto& a, const auto& b) {
            return a.second != b.second ? a.second < b.second : a.first < b.first;
        });
        pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
        dx_.clear();
        dy_.clear();
        for (const auto& [px, py] : pts) {
            dx_.push_back(px);
            dy_.push_back(py);
        }
    }
    offset_.resize(dx_.size());
    for (size_t i = 0; i < dx_.size(); ++i) offset_[i] = dy_[i] * stride + dx_[i];
    radius_ = r;
    stride_ = stride;
}

namespace {

// A circle too large for a stamp: for every visible row and every visible column, the outline
// points on it, which together give a closed outline of the right radius.
void largeCircle(const Target& t, int64_t cx, int64_t cy, double r, uint32_t c) {
    const double r2 = r * r;
    const int64_t ylo = std::max<int64_t>(0, cy - static_cast<int64_t>(r));
    const int64_t yhi = std::min<int64_t>(t.height - 1, cy + static_cast<int64_t>(r));
    for (int64_t y = ylo; y <= yhi; ++y) {
        const double d = static_cast<double>(y - cy);
        const auto w = static_cast<int64_t>(std::llround(std::sqrt(std::max(0.0, r2 - d * d))));
        if (cx - w >= 0 && cx - w < t.width) t.set(static_cast<int>(cx - w), int(y), c);
        if (cx + w >= 0 && cx + w < t.width) t.set(static_cast<int>(cx + w), int(y), c);
    }
    const int64_t xlo = std::max<int64_t>(0, cx - static_cast<int64_t>(r));
    const int64_t xhi = std::min<int64_t>(t.width - 1, cx + static_cast<int64_t>(r));
    for (int64_t x = xlo; x <= xhi; ++x) {
        const double d = static_cast<double>(x - cx);
        const auto h = static_cast<int64_t>(std::llround(std::sqrt(std::max(0.0, r2 - d * d))));
        if (cy - h >= 0 && cy - h < t.height) t.set(int(x), static_cast<int>(cy - h), c);
        if (cy + h >= 0 && cy + h < t.height) t.set(int(x), static_cast<int>(cy + h), c);
    }
}

}  // namespace

// Makes the stamp of whole radius ir and keys the fast path on the asked radius and this image.
void CircleStamp::remember(const Target& t, double askedR, int ir) {
    prepare(ir, t.stride);
    lastR_ = askedR;
    width_ = t.width;
    height_ = t.height;
    lo_ = ir;
    hiX_ = t.width - ir;
    hiY_ = t.height - ir;
}

CircleStamp::Ready CircleStamp::prime(const Target& t, double r) {
    Ready ready;
    if (!t.valid() || !std::isfinite(r)) return ready;
    const double rr = std::nearbyint(std::abs(r));  // as drawAnywhere rounds it
    if (rr > kMaxRadius) return ready;
    remember(t, r, static_cast<int>(rr));
    ready = {offset_.data(), offset_.size(), lo_, hiX_, hiY_};
    return ready;
}

void CircleStamp::drawAtPixel(const Target& t, int ix, int iy, double r, uint32_t c) {
    // drawAnywhere for a centre in this pixel: such a centre is never wholly outside the image.
    if (!t.valid() || !std::isfinite(r)) return;
    const double askedR = r;
    const double rr = std::nearbyint(std::abs(r));
    if (rr > kMaxRadius) return largeCircle(t, ix, iy, rr, c);
    remember(t, askedR, static_cast<int>(rr));
    if (ix >= lo_ && iy >= lo_ && ix < hiX_ && iy < hiY_) {
        uint32_t* centre = t.bits + qsizetype(iy) * t.stride + ix;
        for (const qsizetype o : offset_) centre[o] = c;
        return;
    }
    for (size_t i = 0; i < dx_.size(); ++i) t.set(ix + dx_[i], iy + dy_[i], c);
}

void CircleStamp::drawAnywhere(const Target& t, double cx, double cy, double r, uint32_t c) {
    if (!t.valid() || !std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r)) return;
    const double askedR = r;
    r = std::abs(r);
    const double rr = std::nearbyint(r);  // halves to even
    // Whole circle outside the image: nothing to do (also keeps far centres out of integers).
    if (cx + rr < -1.0 || cy + rr < -1.0 || cx - rr > t.width + 1.0 || cy - rr > t.height + 1.0)
        return;
    const auto ix = static_cast<int64_t>(std::floor(cx));
    const auto iy = static_cast<int64_t>(std::floor(cy));
    if (rr > kMaxRadius) return largeCircle(t, ix, iy, rr, c);
    remember(t, askedR, static_cast<int>(rr));
    if (cx >= lo_ && cy >= lo_ && cx < hiX_ && cy < hiY_) return draw(t, cx, cy, askedR, c);
    for (size_t i = 0; i < dx_.size(); ++i)
        t.set(static_cast<int>(ix + dx_[i]), static_cast<int>(iy + dy_[i]), c);
}

}  // namespace quillon::raster
