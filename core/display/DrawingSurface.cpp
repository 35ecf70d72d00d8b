/*
 * Keeps a picture box's size, scale, images and current position, and carries twips or millimetres
 * over to device pixels. Size and device settings fix the image's pixel count and the scale
 * factors; drawing then goes to the persistent image or, with AutoRedraw off, to a transparent
 * layer over it. The persistent image's pixel address is cached between shapes, so code that
 * replaces the image, shares it or hands it out must drop that cache. Layer drawing records the
 * rectangles it may touch, and clearing and composing visit just those.
 */
#include "display/DrawingSurface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "display/CirclePen.h"
#include "display/PixelRaster.h"
#include "display/TextStamp.h"

namespace quillon {

namespace {

// About 56.69 twips, so a length of 25.4 in millimetre mode is one inch.
constexpr double kTwipsPerMillimetre = kTwipsPerInch / 25.4;
// With this cap a pixel index is at most 32766, which still fits the signed 16-bit coordinates of
// the device places that CirclePen reads.
constexpr int kMaxPixels = 32767;

// Shapes are drawn as a plain copy of an opaque colour.
uint32_t opaque(QRgb c) {
    return c | 0xFF000000u;
}

// Device pixels covering a length in twips: a partial pixel counts as a whole one. The small
// allowance keeps an exact whole number from being pushed up by the last bit of a product.
int pixelsCovering(double twips, double dpiTimesDpr) {
    // At 96 dpi, 1500 twips give exactly 100 pixels and 1501 give 100.07, so 101. The test is
    // written so that NaN fails it and yields 0, and the cap is applied before the cast, so a huge
    // length cannot overflow int.
    const double px = twips * dpiTimesDpr / kTwipsPerInch;
    if (!(px > 0.0)) return 0;
    return static_cast<int>(std::min<double>(kMaxPixels, std::ceil(px - 1e-7)));
}

// NaN, infinite and negative sizes become 0, so width_ and height_ stay finite.
float nonNegative(float v) {
    return std::isfinite(v) && v > 0.0f ? v : 0.0f;
}

// A painter on an image whose device pixel ratio is set works in logical pixels; these copies of
// pictures are placed in device pixels, so the ratio is set to 1 while the painter is open.
class DevicePainter {
public:
    // Holds a reference, so the image must outlive this object. The ratio is changed before begin,
    // so that the painter starts out in device pixels.
    explicit DevicePainter(QImage& image) : image_(image), dpr_(image.devicePixelRatio()) {
        image_.setDevicePixelRatio(1.0);
        painter_.begin(&image_);
    }
    ~DevicePainter() {
        // The painter is closed first, so the ratio does not change under an open painter.
        painter_.end();
        image_.setDevicePixelRatio(dpr_);
    }
    DevicePainter(const DevicePainter&) = delete;
    DevicePainter& operator=(const DevicePainter&) = delete;
    QPainter* operator->() { return &painter_; }

private:
    QImage& image_;
    double dpr_;
    QPainter painter_;
};

}  // namespace

DrawingSurface::DrawingSurface() : text_(std::make_unique<raster::TextStamps>()) {
    updateScale();
}

// Defined here because the header only declares TextStamps, and unique_ptr needs the complete type
// to delete it.
DrawingSurface::~DrawingSurface() = default;

void DrawingSurface::setOuterSize(float widthTwips, float heightTwips) {
    width_ = nonNegative(widthTwips);
    height_ = nonNegative(heightTwips);
    resizeImage();
}

// Both values are checked before either is stored: a bad one leaves the surface as it was. Later
// code divides by them, so neither may become zero.
void DrawingSurface::setDevice(double logicalDpi, double devicePixelRatio) {
    if (!(std::isfinite(logicalDpi) && logicalDpi > 0 && std::isfinite(devicePixelRatio) &&
          devicePixelRatio > 0))
        return;
    dpi_ = logicalDpi;
    dpr_ = devicePixelRatio;
    updateScale();
    resizeImage();
}

void DrawingSurface::resizeImage() {
    const int w = pixelsCovering(width_, dpi_ * dpr_);
    const int h = pixelsCovering(height_, dpi_ * dpr_);
    // A new size often needs the same pixels: at 96 dpi, 1495 and 1500 twips both take 100. The
    // image and the layer are then kept, and just the ratio is renewed.
    if (image_.width() == w && image_.height() == h) {
        image_.setDevicePixelRatio(dpr_);
        return;
    }
    QImage next;
    if (w > 0 && h > 0) {
        next = QImage(w, h, QImage::Format_RGB32);
        if (!next.isNull()) {
            next.fill(opaque(backColor_));
            // With no old image both overlaps are 0 and nothing is copied. Rows are copied one by
            // one because the two images differ in stride; 4 is the bytes of an RGB32 pixel.
            const int cw = std::min(w, image_.width());
            const int ch = std::min(h, image_.height());
            for (int y = 0; y < ch; ++y)
                std::memcpy(next.scanLine(y), image_.constScanLine(y), size_t(cw) * 4);
            next.setDevicePixelRatio(dpr_);
        }
    }
    // A zero side or a failed allocation leaves a null image here. The cached pixel address
    // belongs to the old buffer and the layer has the old size, so both go.
    image_ = next;
    forgetPixels();
    overlay_.reset();
    overlayRects_.clear();
    overlayShown_ = false;
}

// Must run after any change of dpi_, dpr_ or scaleMode_. At 96 dpi and ratio 1, ppu_ is 1/15 pixel
// per twip, or about 3.78 pixels per millimetre.
void DrawingSurface::updateScale() {
    tpu_ = scaleMode_ == ScaleMode::Millimetres ? kTwipsPerMillimetre : 1.0;
    ppu_ = tpu_ * (dpi_ * dpr_) / kTwipsPerInch;
}

float DrawingSurface::ScaleWidth() const {
    return static_cast<float>(double(width_) / twipsPerUnit());
}
float DrawingSurface::ScaleHeight() const {
    return static_cast<float>(double(height_) / twipsPerUnit());
}

// The position is stored in twips, so it stays at the same spot when the scale mode changes; only
// the number reported differs.
float DrawingSurface::currentX() const {
    return static_cast<float>(curX_ / twipsPerUnit());
}
float DrawingSurface::currentY() const {
    return static_cast<float>(curY_ / twipsPerUnit());
}

const raster::Target& DrawingSurface::lookUpPixels() {
    pixels_ = raster::targetOf(target());
    // Set after target(), which clears the flag. The layer's pixels are not cached, so with
    // AutoRedraw off each shape passes through target() and marks the layer as shown.
    pixelsKnown_ = autoRedraw_;
    return pixels_;
}

QImage& DrawingSurface::target() {
    forgetPixels();
    if (autoRedraw_) return image_;
    if (!overlay_ || overlay_->size() != image_.size()) {
        // Made transparent once; afterwards a clear empties only what was drawn.
        overlay_ = QImage(image_.size(), QImage::Format_ARGB32_Premultiplied);
        overlay_->setDevicePixelRatio(dpr_);
        overlay_->fill(0);
    }
    overlayShown_ = true;
    return *overlay_;
}

// The clipping is required: clearOverlay writes to these rectangles without testing bounds.
void DrawingSurface::damageOverlay(const QRect& r) {
    const QRect clipped = r.intersected(QRect(QPoint(0, 0), image_.size()));
    if (!clipped.isEmpty()) overlayRects_.push_back(clipped);
}

void DrawingSurface::damageOverlayBox(double x1, double y1, double x2, double y2) {
    if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2)))
        return damageOverlay();
    // The pixels holding the corners, one more on every side for the lines' own rounding.
    const auto px = [&](double v, int size) {
        // Clamping before the cast keeps far-off coordinates within int. The limits leave room for
        // the widening by one pixel: -2 + 1 is still left of column 0, and size + 1 - 1 is still
        // past the last column, so a shape wholly outside is not recorded.
        return int(std::clamp(std::floor(v), -2.0, double(size) + 1.0));
    };
    const int l = px(std::min(x1, x2), image_.width()) - 1;
    const int r = px(std::max(x1, x2), image_.width()) + 1;
    const int t = px(std::min(y1, y2), image_.height()) - 1;
    const int b = px(std::max(y1, y2), image_.height()) + 1;
    // Both corners are included: a line from (10.4, 5.2) to (20.7, 5.2) records columns 9 to 21
    // and rows 4 to 6.
    damageOverlay(QRect(QPoint(l, t), QPoint(r, b)));
}

// Empties the layer but keeps its buffer for the next drawing. Rectangles may overlap, which
// merely clears some pixels twice.
void DrawingSurface::clearOverlay() {
    if (overlay_ && !overlayRects_.empty()) {
        const raster::Target t = raster::targetOf(*overlay_);
        for (const QRect& r : overlayRects_)
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::fill_n(t.bits + qsizetype(y) * t.stride + r.left(), r.width(), 0u);
    }
    overlayRects_.clear();
    overlayShown_ = false;
}

void DrawingSurface::Cls() {
    if (autoRedraw_) {
        forgetPixels();
        if (!image_.isNull()) image_.fill(opaque(backColor_));
        paintBackground();
    }
    clearOverlay();
    curX_ = 0;
    curY_ = 0;
}

void DrawingSurface::paintBackground() {
    if (!picture_ || picture_->isNull() || image_.isNull()) return;
    forgetPixels();
    const QImage& pic = *picture_;
    // The row copy needs one picture pixel per device pixel and nothing to blend.
    const bool samePixels =
        pic.devicePixelRatio() == dpr_ && !pic.hasAlphaChannel() &&
        (pic.format() == QImage::Format_RGB32 || pic.format() == QImage::Format_ARGB32 ||
         pic.format() == QImage::Format_ARGB32_Premultiplied);
    if (samePixels) {
        const int w = std::min(pic.width(), image_.width());
        const int h = std::min(pic.height(), image_.height());
        for (int y = 0; y < h; ++y) {
            auto* dst = reinterpret_cast<uint32_t*>(image_.scanLine(y));
            const auto* src = reinterpret_cast<const uint32_t*>(pic.constScanLine(y));
            // The top byte of an RGB32 pixel is unused and may hold anything, so it is forced to
            // opaque.
            for (int x = 0; x < w; ++x) dst[x] = src[x] | 0xFF000000u;
        }
        return;
    }
    // Another device pixel ratio or a transparent picture: drawn at its logical size.
    QPainter p(&image_);
    // The painter works in logical pixels here: a picture 200 pixels wide at ratio 1 covers 400
    // device pixels on a surface of ratio 2.
    p.drawImage(QPointF(0, 0), pic);
}

void DrawingSurface::setPicture(std::optional<QImage> picture) {
    picture_ = std::move(picture);
    paintBackground();
}

void DrawingSurface::Line(float x1, float y1, float x2, float y2) {
    Line(x1, y1, x2, y2, foreColor_);
}

void DrawingSurface::Box(float x1, float y1, float x2, float y2) {
    Box(x1, y1, x2, y2, foreColor_);
}

DrawingSurface::CirclePen::Inside DrawingSurface::CirclePen::inside(float w, float h) const {
    Inside box;
    // The box as constructed has its low bounds above its high ones, so it contains no point.
    if (ready_.count == 0 || !(ppu_ > 0) || !std::isfinite(ppu_)) return box;
    // The first float whose device coordinate reaches limit; the device coordinate grows with
    // the float, so the exact threshold is found from a guess by single steps.
    const auto first = [&](double limit) {
        constexpr float kInf = std::numeric_limits<float>::infinity();
        auto x = static_cast<float>((limit - kNudge) / ppu_);
        while (double(x) * ppu_ + kNudge >= limit && x > -kInf) x = std::nextafter(x, -kInf);
        while (double(x) * ppu_ + kNudge < limit && x < kInf) x = std::nextafter(x, kInf);
        return x;
    };
    // The low bound is inclusive, so the smallest positive float stands for "greater than 0". The
    // high bounds are exclusive, so w and h serve as they are.
    constexpr float kAboveZero = std::numeric_limits<float>::denorm_min();
    box.xLo = std::max(first(ready_.lo), kAboveZero);
    box.yLo = std::max(first(ready_.lo), kAboveZero);
    box.xHi = std::min(w, first(ready_.hiX));
    box.yHi = std::min(h, first(ready_.hiY));
    return box;
}

bool DrawingSurface::beyondOneEdge(float minX, float minY, float maxX, float maxY, double margin) {
    const raster::Target& t = pixels();
    // Slack for points worked out in single precision from bounded ones (a diamond's vertices),
    // which may round a little beyond the widened bounds.
    const double size = std::abs(double(minX)) + std::abs(double(maxX)) + std::abs(double(minY)) +
                        std::abs(double(maxY));
    // Two pixels are added for rounding. At 96 dpi with no margin, a right side at -60 twips is
    // device -4, and -4 + 2 < 0 puts it beyond the left edge; one at -15 gives +1 and is not ruled
    // out there. A NaN fails all four comparisons.
    const double m = (std::abs(margin) + 1e-6 * size) * ppu_ + 2.0;
    return devX(maxX) + m < 0.0 || devX(minX) - m >= t.width || devY(maxY) + m < 0.0 ||
           devY(minY) - m >= t.height;
}

void DrawingSurface::Print(const QString& text) {
    if (!autoRedraw_) damageOverlay();
    // Points to device pixels, 4/3 per point at 96 dpi and ratio 1. Set before lineHeight is read
    // below.
    text_->setFont(font_, dpi_ / 72.0 * dpr_);
    // The position is in twips whatever the scale mode, so ppu_, which is per unit of that mode,
    // would be wrong here.
    const double x = curX_ * (dpi_ * dpr_) / kTwipsPerInch + kNudge;
    const double y = curY_ * (dpi_ * dpr_) / kTwipsPerInch + kNudge;
    if (std::isfinite(x) && std::isfinite(y) && std::abs(x) < 1e9 && std::abs(y) < 1e9) {
        text_->draw(pixels(), static_cast<int64_t>(std::floor(x)),
                    static_cast<int64_t>(std::floor(y)), text, opaque(foreColor_));
    }
    curX_ = 0;
    // The position advances even when the text was too far out to draw. The line height is turned
    // from device pixels to twips: 20 pixels at 96 dpi and ratio 1 are 300 twips.
    curY_ += text_->lineHeight() * kTwipsPerInch / (dpi_ * dpr_);
}

void DrawingSurface::PaintPicture(const QImage& picture, const QRectF& dest) {
    PaintPicture(picture, dest,
                 QRectF(0, 0, picture.width() / picture.devicePixelRatio() * kTwipsPerInch / dpi_,
                        picture.height() / picture.devicePixelRatio() * kTwipsPerInch / dpi_));
}

// The natural size is divided by twips per unit because the destination is taken in the current
// scale, unlike a source rectangle.
void DrawingSurface::PaintPicture(const QImage& picture, const QPointF& topLeft) {
    const double tpu = twipsPerUnit();
    const double w = picture.width() / picture.devicePixelRatio() * kTwipsPerInch / dpi_ / tpu;
    const double h = picture.height() / picture.devicePixelRatio() * kTwipsPerInch / dpi_ / tpu;
    PaintPicture(picture, QRectF(topLeft.x(), topLeft.y(), w, h));
}

void DrawingSurface::PaintPicture(const QImage& picture, const QRectF& dest, const QRectF& source) {
    const double toDev = twipsPerUnit() * (dpi_ * dpr_) / kTwipsPerInch;
    // The source is in twips in every scale mode. A picture 200 pixels wide at ratio 2 is 1500
    // twips at 96 dpi, and 1500 * 2 * 96 / 1440 leads back to 200 pixels.
    const double toPic = picture.devicePixelRatio() * dpi_ / kTwipsPerInch;
    const QRectF destDev(dest.x() * toDev, dest.y() * toDev, dest.width() * toDev,
                         dest.height() * toDev);
    const QRectF sourcePx(source.x() * toPic, source.y() * toPic, source.width() * toPic,
                          source.height() * toPic);
    paintPicture(picture, destDev, sourcePx);
}

void DrawingSurface::paintPicture(const QImage& picture, const QRectF& destDev,
                                  const QRectF& sourcePx) {
    if (!autoRedraw_) damageOverlay();
    QImage& img = target();
    if (picture.isNull() || img.isNull() || destDev.isNull() || sourcePx.isNull()) return;
    // A negative width or height on either side mirrors along that axis; two cancel out.
    const bool flipX = (destDev.width() < 0) != (sourcePx.width() < 0);
    const bool flipY = (destDev.height() < 0) != (sourcePx.height() < 0);
    const QRectF d = destDev.normalized();
    const QRectF s = sourcePx.normalized();
    QImage pic = picture;
    // Ratio 1 makes the source rectangle count in picture pixels; the caller's picture keeps its
    // own ratio.
    pic.setDevicePixelRatio(1.0);
    DevicePainter p(img);
    // Mirrors about the middle of the destination: for x 10 and width 30 the shift is 50, so 10
    // lands on 40 and 40 on 10.
    p->translate(flipX ? 2 * d.x() + d.width() : 0.0, flipY ? 2 * d.y() + d.height() : 0.0);
    p->scale(flipX ? -1.0 : 1.0, flipY ? -1.0 : 1.0);
    p->drawImage(d, pic, s);
}

QImage DrawingSurface::copyImage() const {
    // The returned QImage shares its data until one side detaches. Drawing through the cached
    // address would bypass that and change the copy too.
    forgetPixels();
    return image_;
}

const QImage& DrawingSurface::persistentImage() const {
    forgetPixels();
    return image_;
}

QImage DrawingSurface::composed() const {
    forgetPixels();
    if (!overlayShown_ || !overlay_) return image_;
    // A deep copy, so blending the layer in leaves the persistent image alone. Both images are set
    // to ratio 1 because the recorded rectangles are in device pixels.
    QImage out = image_.copy();
    out.setDevicePixelRatio(1.0);
    {
        QImage layer = *overlay_;
        layer.setDevicePixelRatio(1.0);
        QPainter p(&out);
        // The inner block closes the painter before the ratio is put back.
        for (const QRect& r : overlayRects_) p.drawImage(r, layer, r);
    }
    out.setDevicePixelRatio(dpr_);
    return out;
}

}  // namespace quillon
