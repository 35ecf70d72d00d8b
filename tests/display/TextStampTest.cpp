// Labels composed from glyph stamps give exactly the pixels of the whole text rendered by
// QPainter: every label of the sample board and of the benchmark boards (pins "part.name", part
// and nail names), at pixel ratios 1 and 2, inside the image and cut by each of its edges; and
// the texts composition cannot vouch for are rendered whole.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <cstring>
#include <map>
#include <vector>

#include "display/TextStamp.h"
#include "jet/Description.h"
#include "jet/SyntheticBoard.h"

namespace quillon {
namespace {

using raster::TextStamps;

QString textOf(const jet::Value& v) {
    if (const auto* s = std::get_if<QString>(&v)) return *s;
    return {};
}

int columnOf(const jet::Table& t, const char* name) {
    for (size_t i = 0; i < t.columns.size(); ++i)
        if (t.columns[i].name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

// Every distinct text the renderer prints for a board: a pin's "part.name", a part's name, a
// nail's name.
std::vector<QString> labelsOf(const std::vector<jet::Table>& tables) {
    QSet<QString> seen;
    std::vector<QString> labels;
    const auto add = [&](const QString& s) {
        if (!seen.contains(s)) {
            seen.insert(s);
            labels.push_back(s);
        }
    };
    for (const jet::Table& t : tables) {
        if (t.name == QLatin1String("pin")) {
            const int part = columnOf(t, "Part"), name = columnOf(t, "Name");
            for (const auto& row : t.rows) {
                add(textOf(row[size_t(part)]));
                add(textOf(row[size_t(part)]) + u'.' + textOf(row[size_t(name)]));
            }
        }
        if (t.name == QLatin1String("Nail")) {
            const int nail = columnOf(t, "Nail");
            for (const auto& row : t.rows) add(textOf(row[size_t(nail)]));
        }
    }
    return labels;
}

std::vector<QString> syntheticLabels(int pins) {
    jet::SyntheticBoardOptions o;
    o.pins = pins;
    o.parts = pins / 50;
    o.nails = pins * 17 / 200;
    return labelsOf(jet::syntheticBoard(o));
}

// Two images, one drawn through draw and one through drawPainted, compared whole. Each text is
// drawn again in black after the comparison, which leaves both black again.
class BothWays {
public:
    BothWays(int width, int height)
        : composed_(width, height, QImage::Format_RGB32),
          painted_(width, height, composed_.format()) {
        composed_.fill(kBlack);
        painted_.fill(kBlack);
    }
    int width() const { return composed_.width(); }

    // Draws text both ways with its top-left corner at (x, y); true when the images match.
    bool same(TextStamps& stamps, int64_t x, int64_t y, const QString& text) {
        const raster::Target composed = raster::targetOf(composed_);
        const raster::Target painted = raster::targetOf(painted_);
        stamps.draw(composed, x, y, text, kYellow);
        stamps.drawPainted(painted, x, y, text, kYellow);
        inked_ = inked_ || composed_ != blank();
        const bool same = std::memcmp(composed_.constBits(), painted_.constBits(),
                                      size_t(composed_.sizeInBytes())) == 0;
        stamps.draw(composed, x, y, text, kBlack);
        stamps.drawPainted(painted, x, y, text, kBlack);
        return same;
    }
    // Whether some text drew anything.
    bool inked() const { return inked_; }

private:
    static constexpr uint32_t kYellow = 0xFFFFFF00u;
    static constexpr uint32_t kBlack = 0xFF000000u;
    QImage blank() const {
        QImage b(composed_.size(), composed_.format());
        b.fill(kBlack);
        return b;
    }
    QImage composed_;
    QImage painted_;
    bool inked_ = false;
};

// Each text inside an image about as wide as it needs, then every tenth one cut by the left, top,
// right and bottom edges; returns how many texts of the last pixel ratio were rendered whole.
size_t expectSamePixels(const std::vector<QString>& texts, const QFont& font) {
    size_t painted = 0;
    for (const double dpr : {1.0, 2.0}) {
        TextStamps stamps;
        stamps.setFont(font, 96.0 / 72.0 * dpr);
        const int h = stamps.lineHeight();
        std::map<qsizetype, BothWays> images;  // by width in lines
        size_t mismatches = 0;
        for (size_t i = 0; i < texts.size(); ++i) {
            const QString& text = texts[i];
            // No glyph is wider than its line's height.
            const qsizetype lines = (text.size() + 3) / 4 * 4 + 2;
            BothWays& image = images.try_emplace(lines, int(lines) * h, 3 * h).first->second;
            bool same = image.same(stamps, h, h, text);
            if (i % 10 == 0) {
                const int64_t w = image.width();
                same = same && image.same(stamps, -h / 2 - int64_t(i % 7), h, text) &&
                       image.same(stamps, h, -h / 2, text) &&
                       image.same(stamps, w - 2 * h + int64_t(i % 5), h, text) &&
                       image.same(stamps, h, 2 * h + h / 3, text);
            }
            if (!same && ++mismatches <= 5)
                ADD_FAILURE() << "dpr " << dpr << ": " << text.toStdString();
        }
        EXPECT_EQ(mismatches, 0u) << "dpr " << dpr << " of " << texts.size();
        painted = stamps.paintedTexts();
    }
    return painted;
}

const QFont& pictureFont() {
    static const QFont font(QStringLiteral("MS Sans Serif"), 12, QFont::Bold);
    return font;
}

TEST(TextComposition, EveryLabelOfTheSampleBoardAsPainted) {
    const auto labels =
        labelsOf(jet::readDescription(QStringLiteral(QUILLON_SOURCE_DIR "/examples/sample.json")));
    ASSERT_GT(labels.size(), 2000u);
    // Plain ASCII all of it: every label was composed.
    EXPECT_EQ(expectSamePixels(labels, pictureFont()), 0u);
}

TEST(TextComposition, EveryLabelOfTheBenchmarkBoardsAsPainted) {
    for (const int pins : {32767, 200000}) {
        SCOPED_TRACE(pins);
        EXPECT_EQ(expectSamePixels(syntheticLabels(pins), pictureFont()), 0u);
    }
}

TEST(TextComposition, EveryPrintableCharacterAndPairAsPainted) {
    // Every character beside every other, in other faces and sizes too: kerning, punctuation,
    // spaces within and at either end.
    std::vector<QString> texts;
    for (char16_t a = 0x20; a < 0x7F; ++a) {
        QString pairs;
        for (char16_t b = 0x20; b < 0x7F; ++b) pairs += QChar(a) + QString(QChar(b)) + QChar(a);
        texts.push_back(pairs.left(120));
        texts.push_back(pairs.mid(120));
    }
    QFont italic(QStringLiteral("MS Sans Serif"), 9);
    italic.setItalic(true);
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setPixelSize(23);
    EXPECT_EQ(expectSamePixels(texts, pictureFont()), 0u);
    EXPECT_EQ(expectSamePixels(texts, italic), 0u);
    // DejaVu Serif joins f and i (and f and l) into one glyph: the texts holding such a pair are
    // rendered whole.
    ASSERT_EQ(QFontInfo(serif).family(), QStringLiteral("DejaVu Serif"));
    EXPECT_GT(expectSamePixels(texts, serif), 0u);
}

TEST(TextComposition, TextsItCannotVouchForAreRenderedWhole) {
    TextStamps stamps;
    stamps.setFont(pictureFont(), 96.0 / 72.0);
    const int h = stamps.lineHeight();
    BothWays images(80 * h, 3 * h);
    // Beyond ASCII, a tab, longer than composition takes.
    const QString others[] = {QStringLiteral("R\u00b5.1"), QStringLiteral("\u03a91"),
                              QStringLiteral("a\tb"), QString(300, u'W')};
    size_t painted = 0;
    for (const QString& text : others) {
        EXPECT_TRUE(images.same(stamps, h, h, text)) << text.toStdString();
        painted += 2;  // drawn, then drawn again in black
        EXPECT_EQ(stamps.paintedTexts(), painted) << text.toStdString();
    }
    EXPECT_TRUE(images.inked());

    // A decorated font and one too large for glyph stamps: each text rendered whole.
    QFont underlined = pictureFont();
    underlined.setUnderline(true);
    QFont huge = pictureFont();
    huge.setPointSize(60);
    for (const QFont& font : {underlined, huge}) {
        stamps.setFont(font, 96.0 / 72.0);
        BothWays large(40 * stamps.lineHeight(), 3 * stamps.lineHeight());
        EXPECT_TRUE(large.same(stamps, 4, 4, QStringLiteral("U1.2")));
        EXPECT_EQ(stamps.paintedTexts(), 2u);
    }

    // Laid out right to left, neutral characters may move: rendered whole.
    stamps.setFont(pictureFont(), 96.0 / 72.0);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    EXPECT_TRUE(images.same(stamps, h, h, QStringLiteral("(U1).2-")));
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(stamps.paintedTexts(), 2u);
}

}  // namespace
}  // namespace quillon
