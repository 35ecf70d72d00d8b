/*
 * Checks three conversions against known values: doubles rounded to integers, the number at the
 * start of a text, and palette indices turned into RGB. The tests share no state.
 */
#include <gtest/gtest.h>

#include "model/LeadingNumber.h"
#include "model/Palette.h"
#include "model/Rounding.h"

using namespace quillon;

TEST(Rounding, HalvesToEvenAndFailsOutOfRange) {
    struct Case {
        double v;
        std::optional<int16_t> expected;
    };
    // clang-format off
    const Case cases[] = {
        {2.5, 2},       {3.5, 4},        {-2.5, -2},      {0.49999, 0},
        {32767.0, 32767}, {32767.5, std::nullopt}, {-32768.0, -32768}, {-32768.5, -32768},
        {-32768.6, std::nullopt}, {1e300, std::nullopt}, {NAN, std::nullopt},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(roundToInt16(c.v), c.expected) << c.v;
    EXPECT_EQ(roundToInt32(85.5), 86);
    EXPECT_EQ(roundToInt32(30.5), 30);
}

// Leading spaces are skipped, an exponent without digits is ignored ("1e" gives 1), and text
// without a number gives 0.
TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
    struct Case {
        const char16_t* text;
        double expected;
    };
    const Case cases[] = {
        {u"12abc", 12}, {u"abc", 0}, {u"", 0},     {u"  -3.5x", -3.5},
        {u"1e3", 1000}, {u"1e", 1},  {u".5", 0.5}, {u"-", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QStringView(c.text)), c.expected)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(Palette, ClassicSixteenColours) {
    EXPECT_EQ(qbColor(0), qRgb(0, 0, 0));
    EXPECT_EQ(qbColor(7), qRgb(192, 192, 192));
    EXPECT_EQ(qbColor(8), qRgb(128, 128, 128));
    EXPECT_EQ(qbColor(10), qRgb(0, 255, 0));
    EXPECT_EQ(qbColor(12), qRgb(255, 0, 0));
    EXPECT_EQ(qbColor(14), qRgb(255, 255, 0));
    EXPECT_EQ(qbColor(15), qRgb(255, 255, 255));
}
