#include <gtest/gtest.h>

#include "model/TextPool.h"

using quillon::TextPool;

TEST(TextPool, UpperCaseFingerprintsMatchTheUpperCasedText) {
    TextPool pool;
    const struct {
        const char16_t* stored;
        const char16_t* upper;
    } cases[] = {
        {u"u12", u"U12"},
        {u"Gnd", u"GND"},
        {u"NET0413", u"NET0413"},
        {u"stra\u00dfe", u"STRASSE"},  // longer in upper case
        {u"\u00e9t\u00e9", u"\u00c9T\u00c9"},
        {u"", u""},
    };
    for (const auto& c : cases) {
        const auto id = pool.add(QStringView(c.stored));
        EXPECT_EQ(pool.upperHash(id), TextPool::upperHashOfUpper(QStringView(c.upper)))
            << QString::fromUtf16(c.stored).toStdString();
    }
    EXPECT_NE(pool.upperHash(pool.add(u"U12")), pool.upperHash(pool.add(u"U13")));
}
