#pragma once
// Labels drawn as stamps, in any colour, every pixel either the text colour or untouched (no
// antialiasing). Plain ASCII labels are composed from stamps of their glyphs (GlyphStamp.h), so
// that a picture of thousands of distinct labels opens no painter for them; any other text is
// rendered once by QPainter and kept as runs of pixels. Both give the pixels QPainter draws.
#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

#include "display/GlyphStamp.h"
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
    // The same, always through a stamp of the whole text rendered by QPainter: what draw does
    // for a text it cannot compose from glyphs, and the reference its composition is held to.
    void drawPainted(const Target& t, int64_t x, int64_t y, const QString& text, uint32_t c);
    // How many texts draw has handed to drawPainted since the font was set.
    size_t paintedTexts() const { return painted_; }

    static constexpr int kMaxStamps = 4096;

private:
    struct Run {
        int32_t dx;
        int32_t dy;
        int32_t length;
    };
    const std::vector<Run>& stamp(const QString& text);
    // Whether a label at (x, y) lies wholly off the image.
    bool culled(const Target& t, int64_t x, int64_t y) const {
        return y + 2 * lineHeight_ < 0 || y - lineHeight_ >= t.height || x >= t.width;
    }

    QFont font_;
    int ascent_ = 0;
    int lineHeight_ = 0;
    QHash<QString, std::vector<Run>> stamps_;
    GlyphStamps glyphs_;
    size_t painted_ = 0;
};

}  // namespace quillon::raster
