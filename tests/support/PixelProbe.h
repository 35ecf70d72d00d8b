#pragma once
// Helpers for tests that read the pixels of a drawing surface.
#include <QImage>
#include <QRgb>
#include <set>
#include <utility>

#include "display/DrawingSurface.h"

namespace quillon::test {

using Pixel = std::pair<int, int>;  // x, y in device pixels

// A surface at 96 dpi (15 twips per pixel at ratio 1) of w x h device pixels at that ratio.
inline void setUpSurface(DrawingSurface& s, int wPx, int hPx, double dpr = 1.0) {
    s.setDevice(96, dpr);
    s.setOuterSize(float(wPx * 15), float(hPx * 15));
    s.setBackColor(qRgb(0, 0, 0));
    s.Cls();
}

// Every pixel of the image that has exactly this colour.
inline std::set<Pixel> pixelsOf(const QImage& image, QRgb color) {
    std::set<Pixel> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xFF000000u) == (color | 0xFF000000u)) out.insert({x, y});
    return out;
}

inline int countNot(const QImage& image, QRgb color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xFF000000u) != (color | 0xFF000000u)) ++n;
    return n;
}

}  // namespace quillon::test
