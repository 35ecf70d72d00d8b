#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "model/TextPool.h"

using namespace quillon;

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

TEST(TextPool, TheEmptyTextIsIdZeroAndATextMetAgainKeepsItsId) {
    TextPool pool;
    EXPECT_EQ(pool.add(u""), 0u);
    EXPECT_EQ(pool[0], QString());
    const TextId net = pool.add(u"NET7");
    EXPECT_NE(net, 0u);
    EXPECT_EQ(pool.add(u"NET7"), net);
    EXPECT_NE(pool.add(u"net7"), net);  // case counts
    EXPECT_EQ(pool[net], QStringLiteral("NET7"));
}

// More texts than one block holds: every id still names its own text, in a copy too, and a copy
// goes on growing apart from the pool it came from.
TEST(TextPool, ManyTextsKeepTheirIdsAcrossBlocksAndCopies) {
    TextPool pool;
    std::vector<TextId> ids;
    for (int i = 0; i < 10000; ++i) ids.push_back(pool.add(QStringLiteral("N%1").arg(i)));
    for (int i = 0; i < 10000; ++i) EXPECT_EQ(pool[ids[i]], QStringLiteral("N%1").arg(i)) << i;
    EXPECT_EQ(pool.size(), 10001u);

    TextPool copy = pool;
    const TextId extra = copy.add(u"only in the copy");
    EXPECT_EQ(copy[extra], QStringLiteral("only in the copy"));
    EXPECT_EQ(pool.size(), 10001u);
    for (int i = 0; i < 10000; i += 997) EXPECT_EQ(copy[ids[i]], pool[ids[i]]);
}
