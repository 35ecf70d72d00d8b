/*
 * Checks IndexList, a list of ints kept as text in which append puts a space before each number.
 * Lists are built by append or from given text, then compared in their written form through text()
 * and as ints through read(), odd pieces included. remove works on the same text but must match
 * whole numbers.
 */
#include <gtest/gtest.h>

#include "model/IndexList.h"

using quillon::IndexList;

TEST(IndexList, AppendWritesSpaceThenDigits) {
    IndexList list;
    list.append(5);
    EXPECT_EQ(list.text(), QStringLiteral(" 5"));
    list.append(12);
    EXPECT_EQ(list.text(), QStringLiteral(" 5 12"));
    EXPECT_EQ(list.read(), (std::vector<int>{5, 12}));
}

TEST(IndexList, AppendWritesNegativeAndLargeIndicesWhole) {
    IndexList list;
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int, so
    // its negation would have a wider type.
    for (const int i : {0, -7, 2147483647, -2147483647 - 1}) list.append(i);
    EXPECT_EQ(list.text(), QStringLiteral(" 0 -7 2147483647 -2147483648"));
    EXPECT_EQ(list.read(), (std::vector<int>{0, -7, 2147483647, -2147483647 - 1}));
}

TEST(IndexList, ReadTable) {
    struct Case {
        const char* text;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {" 3 17", {3, 17}},
        {"4", {4}},            // a bare index with no leading space reads the same
        {"4 7 4", {4, 7, 4}},  // duplicates stay
        {" 2.5 3.5", {2, 4}},  // leading number, halves to even
        {" 8x", {8}},
        {" 3  4", {3, 0, 4}},  // two spaces in a row: an empty piece reads as 0
        {" 007 1234567890 99999999999", {7, 1234567890, 0}},  // past int: 0
        {" -3 +2", {-3, 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IndexList(QString::fromLatin1(c.text)).read(), c.expected) << c.text;
}

TEST(IndexList, RemoveTakesWholeEntriesOnly) {
    struct Case {
        const char* before;
        int index;
        const char* after;
    };
    // Every entry equal to the index goes, the first one too when no space precedes it: "3 4 3"
    // without 3 leaves " 4". Digits inside a longer number do not count, so removing 5 from " 15
    // 51 155" changes nothing.
    const Case cases[] = {
        {" 1 11 21 1 12", 1, " 11 21 12"},
        {" 5", 5, ""},
        {" 15 51 155", 5, " 15 51 155"},
        {"", 3, ""},
        {"3 4 3", 3, " 4"},
    };
    for (const auto& c : cases) {
        IndexList list{QString::fromLatin1(c.before)};
        list.remove(c.index);
        EXPECT_EQ(list.text(), QString::fromLatin1(c.after)) << c.before << " - " << c.index;
    }
}
