#pragma once
// Labels composed from the stamps of their glyphs, so that a picture of thousands of distinct
// labels (every pin of a net after Find Net) opens no painter per label.
//
// Qt lays a line of plain ASCII out glyph by glyph: each glyph's pen position is the one before
// plus the advance of the glyph before, kerned against this one, all in 1/64 pixel; without
// antialiasing a glyph lights the same pixels wherever it lands at the same fraction of a pixel,
// and a text lights the pixels its glyphs light. So a label is drawn from stamps of its glyphs,
// each rendered by QPainter once per fraction, at positions summed from the distances of its
// pairs of characters, each laid out by Qt once: the pixels QPainter draws for the whole text.
// Whatever this cannot vouch for (other characters, a pair that Qt shapes into anything but its
// two glyphs, large or decorated fonts, right-to-left layout) is left to the caller.
#include <QFont>
#include <QImage>
#include <QStringView>
#include <array>
#include <cstdint>
#include <vector>

#include "display/PixelRaster.h"

namespace quillon::raster {

class GlyphStamps {
public:
    // The font as the text is drawn (pixel size set, no antialiasing), its ascent and the
    // height of its line in pixels. Forgets every stamp and pair.
    void setFont(const QFont& font, int ascent, int lineHeight);

    // Draws text with the top of its line at row y and its pen starting at column x, clipped to
    // the image, as QPainter draws it; false, drawing nothing, for a text it cannot compose.
    bool draw(const Target& t, int64_t x, int64_t y, QStringView text, uint32_t c);

    // Longer texts are left to the caller, so that a position always fits 32 bits.
    static constexpr qsizetype kMaxLength = 256;
    // Text of this many pixels and more is filled from its outlines, not drawn from Qt's glyph
    // cache: left to the caller.
    static constexpr int kMaxPixelSize = 63;

private:
    static constexpr char16_t kFirstChar = 0x20;  // space to tilde: printable ASCII
    static constexpr int kChars = 0x7F - kFirstChar;
    static constexpr int kFractions = 64;  // of a pixel, Qt's unit of glyph positions
    static constexpr int32_t kUnknown = INT32_MIN;
    static constexpr int32_t kNotSimple = INT32_MIN + 1;

    struct Run {
        int16_t dx;  // from the pen position
        int16_t dy;  // from the top of the line
        int16_t length;
    };
    struct Stamp {
        uint32_t first = 0;  // in runs_
        uint32_t count = 0;
        int16_t minX = 0, maxX = -1, minY = 0, maxY = -1;  // the ink, as offsets like the runs'
    };

    // The distance from the pen position of a's glyph to that of b's, in 1/64 pixel, or
    // kNotSimple when Qt does not lay the pair out as the two glyphs of its characters.
    int32_t distance(int a, int b);
    // Qt's glyph for a character laid out alone, or -1 when it is not one glyph at the pen.
    int64_t glyphOf(int a);
    // The stamp of character a with its pen at that fraction of a pixel.
    const Stamp& stamp(int a, int fraction);
    void renderStamps(int a);
    bool layOut(QStringView text, std::vector<uint32_t>& glyphs, std::vector<int32_t>& xs);

    bool composable_ = false;
    QFont font_;
    int ascent_ = 0;
    int lineHeight_ = 0;
    QImage device_;  // the paint device the layouts are made for, as the painter's
    std::array<int64_t, kChars> glyphs_{};
    std::vector<int32_t> distances_;  // kChars x kChars
    std::array<bool, kChars> rendered_{};
    std::vector<Stamp> stamps_;  // kChars x kFractions
    std::vector<Run> runs_;
};

}  // namespace quillon::raster
