/*
 * Checks how coverage results become text: grouped counts, a percentage with one decimal, a
 * summary line and CSV lists. The first tests call the formatters with plain values or a
 * hand-filled report. The last loads the hand board, runs fixtureCoverage over it and compares the
 * CSV output, so it also depends on the loader and on the order in which the report keeps its
 * lists.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "CoverageBoards.h"
#include "coverage/CoverageText.h"

using namespace quillon;
using namespace quillon::test;

TEST(CoverageText, GroupedNumbers) {
    const std::pair<qint64, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-1300, "-1,300"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(groupedNumber(n), QLatin1String(text)) << n;
}

// Rounding goes to the nearest tenth, so 6.25 gives 6.2 and 18.75 gives 18.8, but the ends are
// held back: 2999 of 3000 is 99.97 and stays at 99.9, while 1 of 100000 gives 0.1 rather than 0.0.
// No nets at all gives 0.0, not a division by zero.
TEST(CoverageText, PercentOneDecimalHalvesToEven) {
    struct Case {
        size_t probed, all;
        const char* text;
    };
    const Case cases[] = {
        {1234, 1300, "94.9"}, {1, 8, "12.5"}, {1, 16, "6.2"},           {3, 16, "18.8"},
        {0, 5, "0.0"},        {0, 0, "0.0"},  {5, 5, "100.0"},          {2999, 3000, "99.9"},
        {1, 100000, "0.1"},   {4, 7, "57.1"}, {123456, 1000000, "12.3"}};
    for (const Case& c : cases)
        EXPECT_EQ(coveragePercent(c.probed, c.all), QLatin1String(c.text))
            << c.probed << "/" << c.all;
}

TEST(CoverageText, SummaryLine) {
    CoverageReport r;
    r.nets.resize(1300);
    r.probedNets = 1234;
    EXPECT_EQ(coverageSummary(r), QStringLiteral("1,234 of 1,300 nets probed (94.9 %)"));
}

// A leading space forces quotes but a leading plus sign does not; inner quotes are doubled and a
// line break is kept as it is.
TEST(CoverageText, CsvFieldsQuotedWhereTheyMustBe) {
    const std::pair<const char*, const char*> cases[] = {{"GND", "GND"},
                                                         {"", ""},
                                                         {"A,B", "\"A,B\""},
                                                         {"say \"hi\"", "\"say \"\"hi\"\"\""},
                                                         {"two\nlines", "\"two\nlines\""},
                                                         {" pad", "\" pad\""},
                                                         {"+5V", "+5V"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(csvField(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(CoverageText, ListsOfTheHandBoardAsCsv) {
    QTemporaryDir dir;
    const LoadedBoard l = loadSpec(dir, handBoard());
    const CoverageReport r = fixtureCoverage(l.board, l.view.unitScale);
    // By name, as QString orders them: upper case before lower.
    EXPECT_EQ(netsCsv(r),
              "net,pins,nails top,nails bottom,probed\r\n"
              "AAA,1,0,0,no\r\n"
              "GND,2,2,1,yes\r\n"
              "SIG_A,2,1,0,yes\r\n"
              "SIG_B,1,0,2,yes\r\n"
              "SIG_C,1,0,0,no\r\n"
              "SIG_D,2,0,0,no\r\n"
              "gnd,1,0,1,yes\r\n");
    // Falling pin count first, then name, unlike the list above.
    EXPECT_EQ(unprobedNetsCsv(r), "net,pins\r\nSIG_D,2\r\nAAA,1\r\nSIG_C,1\r\n");
    EXPECT_EQ(orphanNailsCsv(r), "nail,net,face\r\nT3,NOPIN,top\r\nT5,,top\r\nB5,NC,bottom\r\n");
    const QByteArray pairs = closestPairsCsv(r);
    EXPECT_TRUE(
        pairs.startsWith("a,b,face,distance,mil\r\n"
                         "T1,T2,top,0.04,40.0\r\n"
                         "B1,B3,bottom,0.06,60.0\r\n"))
        << pairs.toStdString();
    // The header and twenty pairs, each ended by CRLF.
    EXPECT_EQ(pairs.count("\r\n"), 21);
}
