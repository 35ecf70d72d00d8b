#pragma once
// Labels drawn as stamps: each text is rendered once by QPainter (no antialiasing, so every
// pixel is either the text colour or untouched) and kept as runs of pixels, then copied into the
// image in any colour. A drag redraws the same few labels at every move; a stamp costs far less
// than opening a painter on the image each time.
#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

#include "display/PixelRaster.h"

namespace quillon::raster {

class TextStamps {
public:
    // The font as it is drawn: pixel size from the point size at this many device pixels per
    // point, no antialiasing. Changing it forgets the stamps.
    void setFont(const QFont& font, double devicePixelsPerPoint);
    // Line height in device pixels.
    int lineHeight() const { return lineHeight_; }

    // Draws text with its top-left corner (the top of the line, at the pen's start) on pixel
    // (x, y), clipped to the image.
    void draw(const Target& t, int64_t x, int64_t y, const QString& text, uint32_t c);

    static constexpr int kMaxStamps = 4096;

private:
    struct Run {
        int32_t dx;
        int32_t dy;
        int32_t length;
    };
    const std::vector<Run>& stamp(const QString& text);

    QFont font_;
    int ascent_ = 0;
    int lineHeight_ = 0;
    QHash<QString, std::vector<Run>> stamps_;
};

}  // namespace quillon::raster
