#pragma once
// DrawingSurface::CirclePen: many circles of one radius, as a layer of pins draws them.
#include <QRgb>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "display/DrawingSurface.h"

namespace quillon {

// Many circles of one radius, as a layer of pins draws them: the same pixels as Circle, with
// the image, the scale and the stamp looked up once. A pen leaves the current position alone
// (its user sets it where a Circle would have left it) and is valid while the surface is only
// drawn on: no resize, change of device, scale or AutoRedraw, Cls or handing out of the image.
class DrawingSurface::CirclePen {
public:
    void draw(float x, float y, QRgb color) const {
        drawWith(ready_.offset, ready_.count, x, y, color);
    }

    // The centres (in the current scale) strictly inside (0, w) x (0, h) whose whole circle
    // lies in the image: a layer of pins culled to that box draws those with drawInside,
    // which tests nothing more. Empty when the pen has no stamp.
    struct Inside {
        float xLo = 1, xHi = 0, yLo = 1, yHi = 0;  // [lo, hi) on each axis
        bool contains(float x, float y) const { return x >= xLo && x < xHi && y >= yLo && y < yHi; }
    };
    Inside inside(float w, float h) const;
    void drawInside(float x, float y, QRgb color) const {
        putStamp(ready_.offset, ready_.count, x, y, color);
    }
    // The circle of a centre that lies in the device pixel (px, py) of a grid made from this
    // surface: the same pixels as draw of that centre.
    void drawPixel(int px, int py, QRgb color) const {
        drawPixelWith(ready_.offset, ready_.count, px, py, color);
    }
    // The circles of the records [first, last) of a layer from their device places, those
    // marked kNoPixel left out, each in palette[colors[i] & 15]; marked(i) follows each one
    // drawn whose colour is not base. Returns the index of the last one drawn, or last.
    template <class Marked>
    size_t drawPixels(const DevicePoint* places, const PaletteIndex* colors, size_t first,
                      size_t last, const QRgb* palette, PaletteIndex base, Marked marked) const {
        return drawPixelsWith<0>(ready_.offset, ready_.count, places, colors, first, last, palette,
                                 base, marked);
    }

    // Calls body(pen) with a pen that draws the same pixels, whose stamp has its size fixed at
    // compile time when it is one of the small ones of a zoomed-out face, so that the stores
    // of one circle are unrolled with their offsets at hand.
    template <class Body>
    void withFixedStamp(Body&& body) const {
        switch (ready_.count) {
            case 1:
                return body(Fixed<1>(*this));
            case 4:
                return body(Fixed<4>(*this));
            case 12:
                return body(Fixed<12>(*this));
            case 16:
                return body(Fixed<16>(*this));
            case 24:
                return body(Fixed<24>(*this));
            default:
                return body(*this);
        }
    }

private:
    friend class DrawingSurface;
    CirclePen(raster::CircleStamp& stamp, const raster::Target& t, double ppu, double r)
        : stamp_(&stamp), t_(t), ppu_(ppu), r_(r), ready_(stamp.prime(t, r)) {}

    template <size_t N>
    class Fixed {
    public:
        explicit Fixed(const CirclePen& pen) : pen_(pen) {
            std::copy_n(pen.ready_.offset, N, offset_.begin());
        }
        void draw(float x, float y, QRgb color) const {
            pen_.drawWith(offset_.data(), N, x, y, color);
        }
        Inside inside(float w, float h) const { return pen_.inside(w, h); }
        void drawInside(float x, float y, QRgb color) const {
            pen_.putStamp(offset_.data(), N, x, y, color);
        }
        void drawPixel(int px, int py, QRgb color) const {
            pen_.drawPixelWith(offset_.data(), N, px, py, color);
        }
        template <class Marked>
        size_t drawPixels(const DevicePoint* places, const PaletteIndex* colors, size_t first,
                          size_t last, const QRgb* palette, PaletteIndex base,
                          Marked marked) const {
            return pen_.template drawPixelsWith<N>(offset_.data(), N, places, colors, first, last,
                                                   palette, base, marked);
        }

    private:
        const CirclePen& pen_;
        std::array<qsizetype, N> offset_;
    };

private:
    // Inlined with a constant count, the loop unrolls.
    void drawWith(const qsizetype* offset, size_t count, float x, float y, QRgb color) const {
        const double cx = toDevice(x, ppu_);
        const double cy = toDevice(y, ppu_);
        const uint32_t c = color | 0xFF000000u;
        if (cx >= ready_.lo && cy >= ready_.lo && cx < ready_.hiX && cy < ready_.hiY) {
            uint32_t* centre =
                t_.bits + static_cast<qsizetype>(cy) * t_.stride + static_cast<qsizetype>(cx);
            for (size_t i = 0; i < count; ++i) centre[offset[i]] = c;
            return;
        }
        stamp_->draw(t_, cx, cy, r_, c);
    }
    void drawPixelWith(const qsizetype* offset, size_t count, int px, int py, QRgb color) const {
        const uint32_t c = color | 0xFF000000u;
        // The bounds are whole numbers: a centre is in them exactly when its pixel is.
        if (px >= ready_.lo && py >= ready_.lo && px < ready_.hiX && py < ready_.hiY) {
            uint32_t* centre = t_.bits + qsizetype(py) * t_.stride + px;
            for (size_t i = 0; i < count; ++i) centre[offset[i]] = c;
            return;
        }
        stamp_->drawAtPixel(t_, px, py, r_, c);
    }
    // N, when not 0, is the count, known at compile time so that the stores unroll.
    template <size_t N, class Marked>
    size_t drawPixelsWith(const qsizetype* offsets, size_t count, const DevicePoint* places,
                          const PaletteIndex* colors, size_t first, size_t last,
                          const QRgb* palette, PaletteIndex base, Marked marked) const {
        // Everything the loop needs in locals, so that it stays in registers.
        std::array<qsizetype, N == 0 ? 1 : N> fixed{};
        if constexpr (N != 0) std::copy_n(offsets, N, fixed.begin());
        uint32_t* const bits = t_.bits;
        const qsizetype stride = t_.stride;
        const auto lo = static_cast<int>(ready_.lo);  // whole numbers
        const auto hiX = static_cast<int>(ready_.hiX);
        const auto hiY = static_cast<int>(ready_.hiY);
        const auto put = [&](uint32_t* centre, uint32_t c) {
            if constexpr (N != 0) {
                [&]<size_t... K>(std::index_sequence<K...>) {
                    ((centre[fixed[K]] = c), ...);
                }
                (std::make_index_sequence<N>());
            } else {
                for (size_t k = 0; k < count; ++k) centre[offsets[k]] = c;
            }
        };
        // A run whose every centre keeps its stamp in the image (at fit, nearly all) is drawn
        // with no test per pin: no pin culled, none near an edge.
        if (allWithin(places + first, last - first, lo, hiX, hiY)) {
            for (size_t i = first; i != last; ++i) {
                const DevicePoint d = places[i];
                const PaletteIndex color = colors[i];
                put(bits + qsizetype(d.y) * stride + d.x,
                    palette[static_cast<unsigned>(color) & 15u] | 0xFF000000u);
                if (color != base) [[unlikely]]
                    marked(i);
            }
            return last - 1;
        }
        size_t drawn = last;
        for (size_t i = first; i != last; ++i) {
            const DevicePoint d = places[i];
            if (d.x == kNoPixel) continue;
            const PaletteIndex color = colors[i];
            const uint32_t c = palette[static_cast<unsigned>(color) & 15u] | 0xFF000000u;
            if (d.x >= lo && d.y >= lo && d.x < hiX && d.y < hiY)
                put(bits + qsizetype(d.y) * stride + d.x, c);
            else
                stamp_->drawAtPixel(t_, d.x, d.y, r_, c);
            drawn = i;
            if (color != base) [[unlikely]]
                marked(i);
        }
        return drawn;
    }
    // Whether n > 0 places all lie in [lo, hiX) x [lo, hiY): none is kNoPixel, which is below.
    static bool allWithin(const DevicePoint* p, size_t n, int lo, int hiX, int hiY) {
        int minX = INT16_MAX, minY = INT16_MAX, maxX = INT16_MIN, maxY = INT16_MIN;
        size_t i = 0;
#if defined(__SSE2__)
        if (n >= 4) {
            // Four places a load, x and y in alternate lanes.
            __m128i mn = _mm_set1_epi16(INT16_MAX), mx = _mm_set1_epi16(INT16_MIN);
            for (; i + 4 <= n; i += 4) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
                mn = _mm_min_epi16(mn, v);
                mx = _mm_max_epi16(mx, v);
            }
            mn = _mm_min_epi16(mn, _mm_shuffle_epi32(mn, _MM_SHUFFLE(1, 0, 3, 2)));
            mn = _mm_min_epi16(mn, _mm_shuffle_epi32(mn, _MM_SHUFFLE(2, 3, 0, 1)));
            mx = _mm_max_epi16(mx, _mm_shuffle_epi32(mx, _MM_SHUFFLE(1, 0, 3, 2)));
            mx = _mm_max_epi16(mx, _mm_shuffle_epi32(mx, _MM_SHUFFLE(2, 3, 0, 1)));
            const auto lanes = [](__m128i v, int& x, int& y) {
                const auto xy = static_cast<uint32_t>(_mm_cvtsi128_si32(v));
                x = static_cast<int16_t>(xy & 0xFFFFu);
                y = static_cast<int16_t>(xy >> 16);
            };
            lanes(mn, minX, minY);
            lanes(mx, maxX, maxY);
        }
#endif
        for (; i < n; ++i) {
            minX = std::min<int>(minX, p[i].x);
            maxX = std::max<int>(maxX, p[i].x);
            minY = std::min<int>(minY, p[i].y);
            maxY = std::max<int>(maxY, p[i].y);
        }
        return minX >= lo && minY >= lo && maxX < hiX && maxY < hiY;
    }
    void putStamp(const qsizetype* offset, size_t count, float x, float y, QRgb color) const {
        const double cx = toDevice(x, ppu_);
        const double cy = toDevice(y, ppu_);
        const uint32_t c = color | 0xFF000000u;
        uint32_t* centre =
            t_.bits + static_cast<qsizetype>(cy) * t_.stride + static_cast<qsizetype>(cx);
        for (size_t i = 0; i < count; ++i) centre[offset[i]] = c;
    }

    raster::CircleStamp* stamp_;
    raster::Target t_;
    double ppu_;
    double r_;
    raster::CircleStamp::Ready ready_;
};

inline DrawingSurface::CirclePen DrawingSurface::circlePen(float r) {
    if (!autoRedraw_) damageOverlay();
    return CirclePen(circles_, pixels(), ppu_, double(r) * ppu_);
}

}  // namespace quillon
