#pragma once
// DrawingSurface::ShapePen: many boxes and diamonds, as the layers of part boxes and nails draw
// them.
#include <QRgb>

#include "display/DrawingSurface.h"

namespace quillon {

// Many boxes and diamonds, as the layers of part boxes and nails draw them: the same pixels
// as Box and diamond, with the image and the scale looked up once. Like a circle pen, a shape
// pen leaves the current position alone and lives only while the surface is drawn on.
class DrawingSurface::ShapePen {
public:
    void box(float x1, float y1, float x2, float y2, QRgb color) const {
        raster::box(t_, dev(x1), dev(y1), dev(x2), dev(y2), color | 0xFF000000u);
    }
    void diamond(float x, float y, float top, float left, float bottom, float right,
                 QRgb color) const {
        diamonds_->draw(t_, dev(x), dev(y), dev(top), dev(left), dev(bottom), dev(right),
                        color | 0xFF000000u);
    }
    // The same from the device places of a grid made from this surface.
    void box(const DeviceBox& b, QRgb color) const {
        raster::box(t_, b.x2, b.y2, b.x1, b.y1, color | 0xFF000000u);
    }
    void diamond(const DeviceDiamond& d, QRgb color) const {
        diamonds_->drawInside(t_, d.x, d.y, d.top, d.left, d.bottom, d.right, color | 0xFF000000u);
    }

private:
    friend class DrawingSurface;
    ShapePen(raster::DiamondStamp& diamonds, const raster::Target& t, double ppu)
        : diamonds_(&diamonds), t_(t), ppu_(ppu) {}
    double dev(float v) const { return toDevice(v, ppu_); }
    raster::DiamondStamp* diamonds_;
    raster::Target t_;
    double ppu_;
};

inline DrawingSurface::ShapePen DrawingSurface::shapePen() {
    if (!autoRedraw_) damageOverlay();
    return ShapePen(diamonds_, pixels(), ppu_);
}

}  // namespace quillon
