#pragma once
// Where records fall in the device pixels of the board picture, kept beside their coordinates so
// that a redraw of hundreds of thousands of records reads four to twelve bytes a record instead
// of converting its coordinates at every frame. Derived data: the view transforms, which rewrite
// every coordinate anyway, make them on the same walk for the grid the board was last drawn on,
// and they never change what is drawn: each is the pixel the drawing surface would compute from
// the coordinates, or a mark that says "draw this one from its coordinates".
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/Records.h"

namespace quillon {

// The device pixels of a board picture, in its twips scale.
struct DeviceGrid {
    double pixelsPerTwip = 0;  // 0: no grid
    float width = 0;           // the picture's outer size in twips, which culls pins
    float height = 0;
    int pixelWidth = 0;  // the picture's image
    int pixelHeight = 0;
    bool operator==(const DeviceGrid&) const = default;
    bool valid() const { return pixelsPerTwip > 0 && pixelWidth > 0 && pixelHeight > 0; }
};

// A coordinate handed to the picture in single precision, in device pixels. The nudge, far below
// a pixel, keeps a point that lies exactly on a pixel's edge in the pixel it starts, whatever the
// last bit of the product. The drawing surface converts with this very function.
inline constexpr double kDeviceNudge = 1e-6;
inline double toDevice(float v, double pixelsPerUnit) {
    return double(v) * pixelsPerUnit + kDeviceNudge;
}

// The mark of a record drawn from its coordinates (or not at all), in the first field.
inline constexpr int16_t kNoPixel = std::numeric_limits<int16_t>::min();

// A pin: the pixel holding its centre, or kNoPixel when the centre is not strictly inside the
// picture (in single precision), so that neither the pin nor its label is drawn.
struct DevicePoint {
    int16_t x = kNoPixel;
    int16_t y = 0;
};

// A part box: the pixels holding its corners (x2, y2) and (x1, y1), each held to [-1, size] (a
// box is drawn the same from there), or kNoPixel when a coordinate is not finite (nothing shows).
struct DeviceBox {
    int16_t x2 = kNoPixel;
    int16_t y2 = 0;
    int16_t x1 = 0;
    int16_t y1 = 0;
};

// A nail's diamond: the pixels holding its centre and its four vertices when all lie in the
// image, or kNoPixel, and the diamond is drawn from its coordinates.
struct DeviceDiamond {
    int16_t x = kNoPixel;
    int16_t y = 0;
    int16_t top = 0;
    int16_t left = 0;
    int16_t bottom = 0;
    int16_t right = 0;
};

// What a record set keeps, by the kind of its records.
template <class Where, class Info>
struct DevicePlaceOf {
    using type = DevicePoint;
};
template <class Info>
struct DevicePlaceOf<Box, Info> {
    using type = DeviceBox;
};
template <>
struct DevicePlaceOf<Point, NailInfo> {
    using type = DeviceDiamond;
};

// What a board's device places were made for: the picture's grid, and the divisor of the symbol
// size (a nail's diamond has the half-diagonal zoomScale / pinSize).
struct DeviceFrame {
    DeviceGrid grid;
    int16_t pinSize = 0;
    bool operator==(const DeviceFrame&) const = default;
    bool valid() const { return grid.valid() && pinSize != 0; }
    // The diamonds' half-diagonal at a scale, as the renderer works it out.
    float symbol(int32_t zoomScale) const {
        return static_cast<float>(static_cast<double>(zoomScale) / pinSize);
    }
};

// Makes device places for a grid and a symbol size (the diamonds' half-diagonal, twips). Each
// returns false for a place it cannot hold (a pixel beyond 32,767 of a picture whose image was
// cut there): the set is then drawn from its coordinates.
class DeviceMapping {
public:
    DeviceMapping(const DeviceGrid& grid, float symbol) : g_(grid), s_(symbol) {}

    bool place(const Point& p, DevicePoint& d) const {
        const auto x = static_cast<float>(p.x);
        const auto y = static_cast<float>(p.y);
        // Culled as the renderer culls: strictly inside the outer size, in single precision.
        if (!(0 < x && x < g_.width && 0 < y && y < g_.height)) {
            d.x = kNoPixel;
            return true;
        }
        // Non-negative: the whole part is the pixel.
        const double px = toDevice(x, g_.pixelsPerTwip), py = toDevice(y, g_.pixelsPerTwip);
        if (!(px < kLimit && py < kLimit)) return false;
        d.x = static_cast<int16_t>(px);
        d.y = static_cast<int16_t>(py);
        return true;
    }

    bool place(const Box& b, DeviceBox& d) const {
        const auto x2 = static_cast<float>(b.x2), y2 = static_cast<float>(b.y2);
        const auto x1 = static_cast<float>(b.x1), y1 = static_cast<float>(b.y1);
        if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2))) {
            d.x2 = kNoPixel;
            return true;
        }
        d.x2 = held(x2, g_.pixelWidth);
        d.y2 = held(y2, g_.pixelHeight);
        d.x1 = held(x1, g_.pixelWidth);
        d.y1 = held(y1, g_.pixelHeight);
        return true;
    }

    bool place(const Point& p, DeviceDiamond& d) const {
        // The vertices as the renderer works them out: in double, handed over in single.
        const double s = s_;
        const double v[6] = {toDevice(static_cast<float>(p.x), g_.pixelsPerTwip),
                             toDevice(static_cast<float>(p.y), g_.pixelsPerTwip),
                             toDevice(static_cast<float>(p.y - s), g_.pixelsPerTwip),
                             toDevice(static_cast<float>(p.x - s), g_.pixelsPerTwip),
                             toDevice(static_cast<float>(p.y + s), g_.pixelsPerTwip),
                             toDevice(static_cast<float>(p.x + s), g_.pixelsPerTwip)};
        // All in the image (false for NaN): drawn from these pixels.
        const bool inX = v[0] >= 0 && v[3] >= 0 && v[5] >= 0 && v[0] < g_.pixelWidth &&
                         v[3] < g_.pixelWidth && v[5] < g_.pixelWidth;
        const bool inY = v[1] >= 0 && v[2] >= 0 && v[4] >= 0 && v[1] < g_.pixelHeight &&
                         v[2] < g_.pixelHeight && v[4] < g_.pixelHeight;
        if (!(inX && inY)) {
            d.x = kNoPixel;
            return true;
        }
        d.x = static_cast<int16_t>(v[0]);
        d.y = static_cast<int16_t>(v[1]);
        d.top = static_cast<int16_t>(v[2]);
        d.left = static_cast<int16_t>(v[3]);
        d.bottom = static_cast<int16_t>(v[4]);
        d.right = static_cast<int16_t>(v[5]);
        return true;
    }

    const DeviceGrid& grid() const { return g_; }
    // Pixels up to here are held; beyond, the set is drawn from its coordinates.
    static constexpr double kLimit = 32767;

private:
    // The pixel holding a finite coordinate, held to [-1, size].
    int16_t held(float v, int size) const {
        const double d = toDevice(v, g_.pixelsPerTwip);
        if (d < -1.0) return -1;
        if (d >= size) return static_cast<int16_t>(size);
        // The whole part rounds towards zero: one more than the floor below zero.
        const int t = static_cast<int>(d);
        return static_cast<int16_t>(t - (d < t ? 1 : 0));
    }

    DeviceGrid g_;
    float s_;
};

}  // namespace quillon
