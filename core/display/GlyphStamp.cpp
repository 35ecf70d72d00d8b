/*
 * Draws short ASCII labels by writing cached runs of pixels straight into a 32-bit image. A draw
 * first turns the text into character indexes and summed pen positions, and only then writes
 * pixels, so a refusal leaves the image untouched. Pair distances and glyph stamps are worked out
 * on first use and kept until the next setFont, which has to come before the first successful draw
 * because it sizes the tables. The stamps share one growing list of runs and refer to it by index.
 */
#include "display/GlyphStamp.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "display/InkRuns.h"

namespace quillon::raster {

void GlyphStamps::setFont(const QFont& font, int ascent, int lineHeight) {
    font_ = font;
    ascent_ = ascent;
    lineHeight_ = lineHeight;
    const int px = font.pixelSize();
    composable_ = px > 0 && px <= kMaxPixelSize && lineHeight > 0 &&
                  (font.styleStrategy() & QFont::NoAntialias) && !font.underline() &&
                  !font.overline() && !font.strikeOut() &&
                  font.capitalization() == QFont::MixedCase && font.letterSpacing() == 0 &&
                  font.wordSpacing() == 0;
    device_ = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
    glyphs_.fill(kUnknown);
    // assign sizes the table as well as clearing it. draw indexes it without a check, relying on
    // composable_ being false until setFont has run.
    distances_.assign(size_t(kChars) * kChars, kUnknown);
    rendered_.fill(false);
    stamps_.assign(size_t(kChars) * kFractions, Stamp{});
    runs_.clear();
}

bool GlyphStamps::layOut(QStringView text, std::vector<uint32_t>& glyphs,
                         std::vector<int32_t>& xs) {
    // Laid out for an image, as the painter lays out what it draws there.
    QTextLayout layout(text.toString(), font_, &device_);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // The one line must take the whole text, or the glyphs would cover only part of it.
    if (!line.isValid() || line.textLength() != text.size()) return false;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1) return false;
    const QList<quint32> ids = runs[0].glyphIndexes();
    const QList<QPointF> positions = runs[0].positions();
    if (ids.size() != positions.size()) return false;
    glyphs.assign(ids.begin(), ids.end());
    xs.clear();
    for (const QPointF& p : positions) {
        // Whole 64ths, on one baseline.
        const double x = p.x() * kFractions;
        // The scaled position must be exactly whole: 7.25 pixels gives 464 and passes, 7.3 gives
        // 467.2 and refuses the text.
        if (x != std::round(x) || std::abs(x) > 1e6 || p.y() != positions[0].y()) return false;
        xs.push_back(static_cast<int32_t>(x));
    }
    return true;
}

int64_t GlyphStamps::glyphOf(int a) {
    int64_t& g = glyphs_[size_t(a)];
    if (g != kUnknown) return g;
    std::vector<uint32_t> ids;
    std::vector<int32_t> xs;
    const QChar c(char16_t(kFirstChar + a));
    // A failed layout is stored as -1, which differs from kUnknown, so it is not tried again.
    g = layOut(QStringView(&c, 1), ids, xs) && ids.size() == 1 && xs[0] == 0 ? int64_t(ids[0]) : -1;
    return g;
}

int32_t GlyphStamps::distance(int a, int b) {
    int32_t& d = distances_[size_t(a) * kChars + size_t(b)];
    if (d != kUnknown) return d;
    // Stored before the tests, so that each early return leaves the refusal cached.
    d = kNotSimple;
    const int64_t ga = glyphOf(a), gb = glyphOf(b);
    if (ga < 0 || gb < 0) return d;
    const char16_t pair[2] = {char16_t(kFirstChar + a), char16_t(kFirstChar + b)};
    std::vector<uint32_t> ids;
    std::vector<int32_t> xs;
    // No ligature, no other glyph in context: the two glyphs of the characters, the first at
    // the pen.
    if (layOut(QStringView(pair, 2), ids, xs) && ids.size() == 2 && ids[0] == ga && ids[1] == gb &&
        xs[0] == 0)
        d = xs[1];
    return d;
}

void GlyphStamps::renderStamps(int a) {
    rendered_[size_t(a)] = true;
    const QString text(QChar(char16_t(kFirstChar + a)));
    // Each fraction in a cell of its own, as the whole text's stamp is laid out: room for ink
    // that overhangs (a line's height each way), and rows between cells that nothing reads.
    const QFontMetrics m(font_);
    const int pad = lineHeight_;
    const QRect ink = m.boundingRect(text);
    const int left = std::min(0, ink.left()) - pad;
    const int width = std::max(ink.right(), m.horizontalAdvance(text)) - left + pad + 2;
    // With a line height of 15, pad is 15, a cell 45 rows and the stride 60, so the mask has 3840
    // rows.
    const int cell = lineHeight_ + 2 * pad;
    const int stride = cell + pad;
    QImage mask(width, stride * kFractions, QImage::Format_ARGB32_Premultiplied);
    if (mask.isNull()) return;
    mask.fill(0);
    {
        // The painter lives in this block only, so it has finished before the mask is read.
        QPainter p(&mask);
        p.setFont(font_);
        p.setPen(Qt::white);
        for (int f = 0; f < kFractions; ++f)
            p.drawText(QPointF(-left + double(f) / kFractions, f * stride + pad + ascent_), text);
    }
    for (int f = 0; f < kFractions; ++f) {
        Stamp& s = stamps_[size_t(a) * kFractions + size_t(f)];
        // An index, not a pointer, since runs_ may move as it grows.
        s.first = static_cast<uint32_t>(runs_.size());
        forEachInkRun(mask, f * stride, cell, [&](int x, int y, int length) {
            // Mask coordinates become offsets from the pen and the line's top: with a pad of 15,
            // cell row 18 gives dy 3.
            const Run r{int16_t(x + left), int16_t(y - pad), int16_t(length)};
            runs_.push_back(r);
            // A fresh stamp has maxX -1 below minX 0, which marks it as having no ink yet.
            const bool firstRun = s.maxX < s.minX;
            s.minX = firstRun ? r.dx : std::min(s.minX, r.dx);
            s.maxX = firstRun ? int16_t(r.dx + r.length - 1)
                              : std::max(s.maxX, int16_t(r.dx + r.length - 1));
            // Runs arrive from the top row down, so the first one fixes minY and the latest one
            // maxY.
            s.minY = firstRun ? r.dy : s.minY;
            s.maxY = r.dy;
        });
        s.count = static_cast<uint32_t>(runs_.size()) - s.first;
    }
}

const GlyphStamps::Stamp& GlyphStamps::stamp(int a, int fraction) {
    if (!rendered_[size_t(a)]) renderStamps(a);
    return stamps_[size_t(a) * kFractions + size_t(fraction)];
}

bool GlyphStamps::draw(const Target& t, int64_t x, int64_t y, QStringView text, uint32_t c) {
    const qsizetype n = text.size();
    // The length test also keeps the two fixed arrays below from overflowing.
    if (!composable_ || n > kMaxLength || QGuiApplication::layoutDirection() != Qt::LeftToRight)
        return false;
    // The characters and their pen positions first, so that nothing is drawn of a text that
    // turns out not to be composable.
    uint8_t chars[kMaxLength];
    int32_t pens[kMaxLength];
    for (qsizetype i = 0; i < n; ++i) {
        // Unsigned on purpose: a character below the space wraps to a huge value, so one
        // comparison rejects both sides. 'A' gives 33.
        const unsigned u = unsigned(text[i].unicode()) - kFirstChar;
        if (u >= unsigned(kChars)) return false;
        chars[i] = uint8_t(u);
        if (i == 0) {
            pens[0] = 0;
            continue;
        }
        int32_t d = distances_[size_t(chars[i - 1]) * kChars + u];
        if (d == kUnknown) d = distance(chars[i - 1], int(u));
        if (d == kNotSimple) return false;
        pens[i] = pens[i - 1] + d;
    }
    for (qsizetype i = 0; i < n; ++i) {
        // The low six bits are the fraction, also for a negative pen: -10 gives fraction 54 and
        // whole pixel -1, and -64 + 54 is -10.
        const Stamp& s = stamp(chars[i], pens[i] & (kFractions - 1));
        if (s.count == 0) continue;
        const int64_t px = x + (pens[i] >> 6);  // the whole pixels, rounded down
        const int64_t l = px + s.minX, r = px + s.maxX, top = y + s.minY, bottom = y + s.maxY;
        if (r < 0 || l >= t.width || bottom < 0 || top >= t.height) continue;  // culled
        // Taken after stamp(), which may append to runs_ and move it.
        const Run* run = runs_.data() + s.first;
        const Run* end = run + s.count;
        // With the ink's bounds wholly inside the image, the runs are written unclipped; otherwise
        // hspan clips each one.
        if (l >= 0 && r < t.width && top >= 0 && bottom < t.height) {
            for (; run != end; ++run) {
                uint32_t* p = t.bits + qsizetype(y + run->dy) * t.stride + qsizetype(px + run->dx);
                for (int k = 0; k < run->length; ++k) p[k] = c;
            }
            continue;
        }
        for (; run != end; ++run)
            hspan(t, px + run->dx, px + run->dx + run->length - 1, y + run->dy, c);
    }
    return true;
}

}  // namespace quillon::raster
