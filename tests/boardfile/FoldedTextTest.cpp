#include <gtest/gtest.h>

#include <QString>
#include <random>

#include "boardfile/FoldedText.h"

using namespace quillon;

namespace {

int sign(int v) {
    return (v > 0) - (v < 0);
}

void expectAsQt(const QString& a, const QString& b) {
    const int qt = sign(QStringView(a).compare(b, Qt::CaseInsensitive));
    EXPECT_EQ(sign(compareFolded(a, b)), qt) << a.toStdString() << " | " << b.toStdString();
    EXPECT_EQ(equalFolded(a, b), qt == 0) << a.toStdString() << " | " << b.toStdString();
}

}  // namespace

// Orders and matches texts exactly as Qt's comparison without regard to case does.
TEST(FoldedText, AgreesWithQtOnChosenPairs) {
    const char16_t* cases[][2] = {
        {u"(T)", u"(t)"},      {u"(T)", u"(B)"},
        {u"(T)", u"(T) "},     {u"", u""},
        {u"", u"a"},           {u"U1", u"u10"},
        {u"U9", u"u10"},       {u"[", u"a"},
        {u"_x", u"Ax"},        {u"@", u"`"},
        {u"Z", u"a"},          {u"z", u"A"},
        {u"\u212Aa", u"ka"},   {u"k\u00C9", u"K\u00E9"},
        {u"\u00C9", u"F"},     {u"\u00E9", u"\u00C9x"},
        {u"\U0001D400", u"a"}, {u"x\U00010400", u"X\U00010428"},
    };
    for (const auto& c : cases) {
        expectAsQt(QString::fromUtf16(c[0]), QString::fromUtf16(c[1]));
        expectAsQt(QString::fromUtf16(c[1]), QString::fromUtf16(c[0]));
    }
}

TEST(FoldedText, AgreesWithQtOnRandomTexts) {
    // Short texts over a small alphabet of letters in both cases, signs around them and a few
    // characters past ASCII, so that equal, prefix and differing pairs all come up often.
    const char16_t alphabet[] = u"aAbBzZ[`@_09 \u00E9\u00C9\u212Ak\u0130i";
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> length(0, 4);
    std::uniform_int_distribution<size_t> pick(0, std::size(alphabet) - 2);
    auto text = [&] {
        QString s;
        for (int n = length(rng); n > 0; --n) s += QChar(alphabet[pick(rng)]);
        return s;
    };
    for (int i = 0; i < 20000; ++i) expectAsQt(text(), text());
}
