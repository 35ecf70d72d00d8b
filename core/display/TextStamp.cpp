/*
 * Draws labels as horizontal runs of one colour. Text that the glyph stamps do not take is painted
 * once into a mask, whose ink is kept as runs relative to the label's top-left corner, so one
 * stamp serves every position and colour. setFont must come first: until then the line height is 0
 * and nothing is drawn.
 */
#include "display/TextStamp.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "display/InkRuns.h"

namespace quillon::raster {

void TextStamps::setFont(const QFont& font, double devicePixelsPerPoint) {
    QFont f = font;
    if (font.pointSizeF() > 0) {
        const double px = std::round(font.pointSizeF() * devicePixelsPerPoint);
        f.setPixelSize(std::max(1, static_cast<int>(std::min(px, 4096.0))));
    }
    f.setStyleStrategy(QFont::NoAntialias);
    // Compared after rounding, so a scale change that gives the same pixel size keeps the stamps:
    // 9 points at 1.30 or 1.35 both give 12.
    if (f == font_ && lineHeight_ > 0) return;
    font_ = f;
    const QFontMetrics m(font_);
    ascent_ = m.ascent();
    lineHeight_ = m.height();
    stamps_.clear();
    glyphs_.setFont(font_, ascent_, lineHeight_);
    painted_ = 0;
}

const std::vector<TextStamps::Run>& TextStamps::stamp(const QString& text) {
    auto it = stamps_.constFind(text);
    if (it != stamps_.constEnd()) return *it;
    // Emptying the cache ends references returned earlier, so use a stamp before asking for
    // another.
    if (stamps_.size() >= kMaxStamps) stamps_.clear();

    std::vector<Run> runs;
    const QFontMetrics m(font_);
    // Room for ink that overhangs the advance (bold, italic, negative bearings).
    const int pad = m.height();
    const QRect ink = m.boundingRect(text);
    // The pen starts at mask column -left: with ink from -2 and pad 15, left is -17, and ink found
    // in column 15 is stored as dx -2.
    const int left = std::min(0, ink.left()) - pad;
    const int width = std::max(ink.right(), m.horizontalAdvance(text)) - left + pad + 1;
    const int height = m.height() + 2 * pad;
    // Empty or overwide text keeps an empty stamp and draws nothing.
    if (!text.isEmpty() && width > 0 && width <= 32767) {
        QImage mask(width, height, QImage::Format_ARGB32_Premultiplied);
        mask.fill(0);
        {
            // The inner scope ends the painter before the mask is read.
            QPainter p(&mask);
            p.setFont(font_);
            p.setPen(Qt::white);
            p.drawText(QPoint(-left, pad + ascent_), text);
        }
        forEachInkRun(mask, 0, height, [&](int x, int y, int length) {
            runs.push_back({x + left, y - pad, length});
        });
    }
    return *stamps_.insert(text, std::move(runs));
}

void TextStamps::draw(const Target& t, int64_t x, int64_t y, const QString& text, uint32_t c) {
    if (!t.valid() || lineHeight_ <= 0) return;
    // A label wholly off the image is not drawn at all.
    if (culled(t, x, y)) return;
    if (glyphs_.draw(t, x, y, text, c)) return;
    ++painted_;
    drawPainted(t, x, y, text, c);
}

void TextStamps::drawPainted(const Target& t, int64_t x, int64_t y, const QString& text,
                             uint32_t c) {
    if (!t.valid() || lineHeight_ <= 0 || culled(t, x, y)) return;
    // hspan includes both ends, hence the -1: dx 3 with length 4 covers x + 3 to x + 6.
    for (const Run& r : stamp(text)) hspan(t, x + r.dx, x + r.dx + r.length - 1, y + r.dy, c);
}

}  // namespace quillon::raster
