#pragma once
// A picture box used as a drawing target: a twips canvas over a persistent image.
// Coordinates are twips (1440 per inch), origin top-left, y downward, handed over in single
// precision. This is the only place that turns twips into device pixels:
//     device px = twips * logicalDpi / 1440 * devicePixelRatio
// so that the rest of the viewer never sees a pixel.
//
// Pixels: a point lights the device pixel that contains it. The image is as many device pixels
// as the outer size covers, a partial pixel counting as a whole one (rounded up), at most 32,767
// each way. Lines, boxes and circle outlines are set pixel by pixel straight into the image
// (PixelRaster), text through cached stamps (TextStamp); QPainter serves only PaintPicture.
//
// Background picture: as in a picture box with a persistent image, setting a picture paints it
// into the persistent image at the top-left corner, unscaled; Cls fills the back colour and
// paints the picture again; setting no picture leaves the image as it is until the next Cls.
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "display/PixelRaster.h"
#include "display/Twips.h"
#include "model/DevicePlaces.h"

namespace quillon {

namespace raster {
class TextStamps;
}  // namespace raster

class DrawingSurface {
public:
    enum class ScaleMode { Twips, Millimetres };

    DrawingSurface();
    ~DrawingSurface();
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    // Outer size in twips (what Width and Height report) and the device the surface is shown on.
    // Resizing keeps the drawing where it fits and fills new area with the back colour; so does a
    // change of device (the drawing keeps its pixels, it is not rescaled).
    void setOuterSize(float widthTwips, float heightTwips);
    void setDevice(double logicalDpi, double devicePixelRatio);
    float Width() const { return width_; }
    float Height() const { return height_; }
    double logicalDpi() const { return dpi_; }
    double devicePixelRatio() const { return dpr_; }
    // Device pixels per twip.
    double pixelsPerTwip() const { return twipsToPixels(1, dpi_) * dpr_; }
    // The device pixels drawing in twips goes to, as derived places are made for them; no grid
    // in another scale mode or without an image.
    DeviceGrid deviceGrid() const {
        if (scaleMode_ != ScaleMode::Twips || image_.isNull()) return {};
        return {ppu_, width_, height_, image_.width(), image_.height()};
    }

    // Inner drawing area in the current scale mode (the whole outer area: the surface has no
    // border of its own).
    void setScaleMode(ScaleMode mode) {
        scaleMode_ = mode;
        updateScale();
    }
    ScaleMode scaleMode() const { return scaleMode_; }
    float ScaleWidth() const;
    float ScaleHeight() const;
    // Twips per unit of the current scale mode.
    double twipsPerUnit() const { return tpu_; }

    void setBackColor(QRgb c) { backColor_ = c; }
    void setForeColor(QRgb c) { foreColor_ = c; }
    void setFont(const QFont& f) { font_ = f; }
    QRgb backColor() const { return backColor_; }
    QRgb foreColor() const { return foreColor_; }
    const QFont& font() const { return font_; }

    // With AutoRedraw on (the default) drawing goes into the persistent image; off, it goes to an
    // on-screen layer only, which the next Cls removes.
    void setAutoRedraw(bool on) { autoRedraw_ = on; }
    bool autoRedraw() const { return autoRedraw_; }

    // Fills the persistent image with the back colour, paints the background picture in again and
    // removes the on-screen layer. With AutoRedraw off only the on-screen layer goes, so the screen
    // shows the persistent image again. The current position returns to (0, 0).
    void Cls();
    // Straight line, 1 pixel wide, end points included; current position becomes (x2, y2).
    void Line(float x1, float y1, float x2, float y2);  // in the fore colour
    void Line(float x1, float y1, float x2, float y2, QRgb color);
    // Outline of the axis-parallel rectangle with these opposite corners, in either order;
    // current position becomes (x2, y2).
    void Box(float x1, float y1, float x2, float y2);  // in the fore colour
    void Box(float x1, float y1, float x2, float y2, QRgb color);
    // The four lines of a diamond, (x, top) to (left, y) to (x, bottom) to (right, y) and back to
    // (x, top): the same pixels as those four Line calls, drawn faster; current position becomes
    // (x, top).
    void diamond(float x, float y, float top, float left, float bottom, float right, QRgb color);
    // Whether the rectangle [minX, maxX] x [minY, maxY], widened by margin on every side, lies
    // wholly beyond one and the same edge of the image, so that no Line, Box or diamond within it
    // can light a pixel. False when a bound or the margin is not a number.
    bool beyondOneEdge(float minX, float minY, float maxX, float maxY, double margin);
    // Circle outline, radius r in horizontal twips; current position becomes (x, y).
    void Circle(float x, float y, float r, QRgb color);
    // Many circles of one radius, as a layer of pins draws them (display/CirclePen.h), and many
    // boxes and diamonds, as the layers of part boxes and nails draw them (display/ShapePen.h).
    class CirclePen;
    CirclePen circlePen(float r);
    class ShapePen;
    ShapePen shapePen();
    // Text in the font and fore colour, transparent background, top-left corner at the current
    // position; then the current position moves to the start of the next line (x 0, y one line
    // further down).
    void Print(const QString& text);
    // Current position, in the current scale.
    float currentX() const;
    float currentY() const;
    void setCurrentPosition(float x, float y) {
        curX_ = double(x) * tpu_;
        curY_ = double(y) * tpu_;
    }

    // Copies a picture into the destination rectangle (current scale); with a source rectangle
    // (in the picture's own twips at this surface's dpi), a negative source width mirrors it
    // left to right (and a negative height top to bottom).
    void PaintPicture(const QImage& picture, const QRectF& dest);
    void PaintPicture(const QImage& picture, const QRectF& dest, const QRectF& source);
    // The picture at its natural size (its logical size at this surface's dpi), top-left corner at
    // the point (current scale).
    void PaintPicture(const QImage& picture, const QPointF& topLeft);

    // The background picture, shown unscaled at the top-left corner under the drawing.
    void setPicture(std::optional<QImage> picture);
    const std::optional<QImage>& picture() const { return picture_; }

    // A copy of the persistent image (device pixels, with the device pixel ratio set), which
    // later drawing leaves alone.
    QImage copyImage() const;
    // The persistent image itself, for showing and reading; later drawing changes it.
    const QImage& persistentImage() const;
    // What the screen shows: the persistent drawing (background picture included) with the
    // on-screen layer on top.
    QImage composed() const;
    // Whether the on-screen layer holds a drawing.
    bool hasOverlay() const { return overlayShown_; }
    // The on-screen layer (premultiplied, transparent but for its drawing) and the device-pixel
    // rectangles outside which it is wholly transparent: a band's four sides, so that showing
    // it costs its outline, not the picture.
    const std::optional<QImage>& overlay() const { return overlay_; }
    const std::vector<QRect>& overlayRects() const { return overlayRects_; }

private:
    void resizeImage();
    QImage& target();
    // Drawing with AutoRedraw off may change the on-screen layer within these device pixels.
    void damageOverlay(const QRect& r);
    void damageOverlay() { damageOverlay(QRect(QPoint(0, 0), image_.size())); }
    void damageOverlayBox(double x1, double y1, double x2, double y2);
    void clearOverlay();
    // The pixels drawing goes to. The persistent image's are kept from call to call, so that
    // a frame of many small shapes looks them up once; everything that may reallocate the image
    // or hand it out (and so share it) forgets them.
    const raster::Target& pixels() {
        return autoRedraw_ && pixelsKnown_ ? pixels_ : lookUpPixels();
    }
    const raster::Target& lookUpPixels();
    void forgetPixels() const { pixelsKnown_ = false; }
    // Current scale to device pixels. The nudge, far below a pixel, keeps a point that lies
    // exactly on a pixel's edge (15 twips at 96 dpi) in the pixel it starts, whatever the last
    // bit of the product.
    static constexpr double kNudge = kDeviceNudge;
    double devX(float x) const { return toDevice(x, ppu_); }
    double devY(float y) const { return toDevice(y, ppu_); }
    void updateScale();
    void paintBackground();
    void paintPicture(const QImage& picture, const QRectF& destDev, const QRectF& sourcePx);

    float width_ = 0;
    float height_ = 0;
    double dpi_ = 96;
    double dpr_ = 1;
    ScaleMode scaleMode_ = ScaleMode::Twips;
    QRgb backColor_ = 0xFF000000;
    QRgb foreColor_ = 0xFFFFFFFF;
    QFont font_;
    bool autoRedraw_ = true;
    double curX_ = 0;  // twips
    double curY_ = 0;
    QImage image_;
    std::optional<QImage> overlay_;
    std::vector<QRect> overlayRects_;
    bool overlayShown_ = false;
    std::optional<QImage> picture_;
    mutable bool pixelsKnown_ = false;
    raster::Target pixels_;
    double tpu_ = 1;                     // twips per unit of the scale mode
    double ppu_ = 96.0 / kTwipsPerInch;  // device pixels per unit of the scale mode
    raster::CircleStamp circles_;
    raster::DiamondStamp diamonds_;
    std::unique_ptr<raster::TextStamps> text_;
};

// Inline: a face has hundreds of thousands of pins, and four lines for every nail.
inline void DrawingSurface::Line(float x1, float y1, float x2, float y2, QRgb color) {
    if (!autoRedraw_) [[unlikely]]
        damageOverlayBox(devX(x1), devY(y1), devX(x2), devY(y2));
    raster::line(pixels(), devX(x1), devY(y1), devX(x2), devY(y2), color | 0xFF000000u);
    setCurrentPosition(x2, y2);
}

inline void DrawingSurface::Box(float x1, float y1, float x2, float y2, QRgb color) {
    if (!autoRedraw_) [[unlikely]] {
        // The four sides only.
        damageOverlayBox(devX(x1), devY(y1), devX(x2), devY(y1));
        damageOverlayBox(devX(x1), devY(y2), devX(x2), devY(y2));
        damageOverlayBox(devX(x1), devY(y1), devX(x1), devY(y2));
        damageOverlayBox(devX(x2), devY(y1), devX(x2), devY(y2));
    }
    raster::box(pixels(), devX(x1), devY(y1), devX(x2), devY(y2), color | 0xFF000000u);
    setCurrentPosition(x2, y2);
}

inline void DrawingSurface::diamond(float x, float y, float top, float left, float bottom,
                                    float right, QRgb color) {
    if (!autoRedraw_) [[unlikely]]
        damageOverlay();
    diamonds_.draw(pixels(), devX(x), devY(y), devY(top), devX(left), devY(bottom), devX(right),
                   color | 0xFF000000u);
    setCurrentPosition(x, top);
}

inline void DrawingSurface::Circle(float x, float y, float r, QRgb color) {
    if (!autoRedraw_) [[unlikely]]
        damageOverlay();
    circles_.draw(pixels(), devX(x), devY(y), double(r) * ppu_, color | 0xFF000000u);
    setCurrentPosition(x, y);
}

}  // namespace quillon
