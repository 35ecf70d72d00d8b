/*
 * Checks the figures of a coverage report against boards small enough to count by hand. Each test
 * builds a board spec, loads it from a temporary folder and passes the board with its unit scale
 * to fixtureCoverage, then compares nets, orphan nails, spacing classes and closest pairs. The
 * hand board gives the base figures; other tests empty a table or add nails to it. One test uses a
 * board of its own and changes the view between reports, which must leave the spacing figures as
 * they were.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>

#include "CoverageBoards.h"
#include "coverage/CoverageText.h"
#include "coverage/FixtureCoverage.h"
#include "model/ViewTransform.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// Passes unitScale, not zoomScale: distances are judged in board units, and the two scales can
// differ after a zoom.
CoverageReport reportOf(const LoadedBoard& l) {
    return fixtureCoverage(l.board, l.view.unitScale);
}

struct NetRow {
    QString net;
    size_t pins, top, bottom;
};

// By name: the report keeps its nets in no particular order.
std::vector<NetRow> netRows(const CoverageReport& r) {
    std::vector<NetRow> rows;
    for (const NetCoverage& n : r.nets)
        rows.push_back({r.name(n).toString(), n.pins, n.nailsTop, n.nailsBottom});
    std::sort(rows.begin(), rows.end(),
              [](const NetRow& a, const NetRow& b) { return a.net < b.net; });
    return rows;
}

// Lets EXPECT_EQ compare whole vectors of rows; it has to stay in the namespace of NetRow, where
// std::vector's comparison finds it by argument-dependent lookup.
bool operator==(const NetRow& a, const NetRow& b) {
    return a.net == b.net && a.pins == b.pins && a.top == b.top && a.bottom == b.bottom;
}

// Keeps the report's own order, since that order is part of what the tests check; sorting here as
// netRows does would hide a wrong one.
std::vector<QString> unprobedNames(const CoverageReport& r) {
    std::vector<QString> names;
    for (const uint32_t i : r.unprobed) names.push_back(r.name(i).toString());
    return names;
}

}  // namespace

TEST(FixtureCoverage, HandBoardNetsAndNails) {
    QTemporaryDir dir;
    // The loaded board is a temporary that is gone after this statement, so the names read from
    // the report below must not depend on it.
    const CoverageReport r = reportOf(loadSpec(dir, handBoard()));
    // The nets below hold 10 pins together, so one pin is counted here without belonging to a
    // listed net.
    EXPECT_EQ(r.pins, 11u);  // the Layer 0 pin once
    // Seven nails on the nets below and three orphans.
    EXPECT_EQ(r.nails, 10u);
    // gnd is a net of its own beside GND.
    const std::vector<NetRow> expected{{"AAA", 1, 0, 0},   {"GND", 2, 2, 1},   {"SIG_A", 2, 1, 0},
                                       {"SIG_B", 1, 0, 2}, {"SIG_C", 1, 0, 0}, {"SIG_D", 2, 0, 0},
                                       {"gnd", 1, 0, 1}};
    EXPECT_EQ(netRows(r), expected);
    EXPECT_EQ(r.probedNets, 4u);
    EXPECT_DOUBLE_EQ(r.coverage(), 4.0 / 7);
    EXPECT_EQ(r.probedTopOnly, 1u);     // SIG_A
    EXPECT_EQ(r.probedBottomOnly, 2u);  // gnd, SIG_B
    EXPECT_EQ(r.probedBoth, 1u);        // GND
    // Nails of both faces count together: GND has 2 + 1, SIG_B has two on the bottom alone.
    EXPECT_EQ(r.multiNailNets, 2u);     // GND, SIG_B
    EXPECT_EQ(unprobedNames(r), (std::vector<QString>{"SIG_D", "AAA", "SIG_C"}));

    // Top face first, each in record order; the empty NetName is an orphan too.
    ASSERT_EQ(r.orphanNails.size(), 3u);
    // The index is a nail's place within its own face, so B5 has index 0 although top nails come
    // before it in the list.
    const auto orphan = [&](size_t i) {
        const OrphanNail& o = r.orphanNails[i];
        return std::tuple(o.face, o.index, o.nail, o.net);
    };
    EXPECT_EQ(orphan(0), std::tuple(Side::Top, 2u, QStringLiteral("T3"), QStringLiteral("NOPIN")));
    EXPECT_EQ(orphan(1), std::tuple(Side::Top, 4u, QStringLiteral("T5"), QString()));
    EXPECT_EQ(orphan(2), std::tuple(Side::Bottom, 0u, QStringLiteral("B5"), QStringLiteral("NC")));
    EXPECT_EQ(coverageSummary(r), QStringLiteral("4 of 7 nets probed (57.1 %)"));
}

TEST(FixtureCoverage, HandBoardSpacing) {
    QTemporaryDir dir;
    const CoverageReport r = reportOf(loadSpec(dir, handBoard()));
    // T1 and T2 (40 mil) below 50; B1 and B3 (60) from 50; B2 and B4 (80) from 75; T4 (120) and
    // the three far nails at least 100.
    EXPECT_EQ(r.spacing.below50, 2u);
    EXPECT_EQ(r.spacing.from50, 2u);
    EXPECT_EQ(r.spacing.from75, 2u);
    EXPECT_EQ(r.spacing.atLeast100, 4u);
    // Five nails a face make ten pairs a face: all twenty are kept, closest first.
    ASSERT_EQ(r.closestPairs.size(), 20u);
    const auto pair = [&](size_t i) {
        const ClosePair& p = r.closestPairs[i];
        return std::tuple(p.a, p.b, p.pair.face, p.pair.a, p.pair.b, p.pair.distance);
    };
    // The tuples compare distances exactly, without a tolerance.
    EXPECT_EQ(pair(0),
              std::tuple(QStringLiteral("T1"), QStringLiteral("T2"), Side::Top, 0u, 1u, 0.04));
    EXPECT_EQ(pair(1),
              std::tuple(QStringLiteral("B1"), QStringLiteral("B3"), Side::Bottom, 1u, 3u, 0.06));
    EXPECT_EQ(pair(2),
              std::tuple(QStringLiteral("B2"), QStringLiteral("B4"), Side::Bottom, 2u, 4u, 0.08));
    EXPECT_EQ(pair(3),
              std::tuple(QStringLiteral("B1"), QStringLiteral("B2"), Side::Bottom, 1u, 2u, 0.1));
    EXPECT_EQ(pair(6),
              std::tuple(QStringLiteral("T1"), QStringLiteral("T4"), Side::Top, 0u, 3u, 0.12));
    for (size_t i = 1; i < r.closestPairs.size(); ++i)
        EXPECT_LE(r.closestPairs[i - 1].pair.distance, r.closestPairs[i].pair.distance);
}

// Nails exactly 100, 75 and 50 mil apart are in the class that starts there, also after zooms
// that round zoomScale away from the coordinates' scale, a turn and a rotation.
TEST(FixtureCoverage, ClassBoundsHoldInEveryView) {
    BoardSpec s;
    s.layout = {{0, 0, 0, 1}, {4, 0, 0, 1}, {4, 3, 0, 1}, {0, 3, 0, 1}};
    s.pins = {{1, 1, 1, 1, "1", "N1", "U1", "(T)"}};
    // Three pairs on top at 0.1, 0.075 and 0.05, in rows 0.5 apart so that no nail has a nearer
    // neighbour in another row. G and H are alone on the bottom, 0.0499 apart, just under the
    // lowest bound.
    s.nails = {{1.0, 1.0, "", "A", "N1", "", "(T)"}, {1.1, 1.0, "", "B", "N1", "", "(T)"},
               {1.0, 1.5, "", "C", "N1", "", "(T)"}, {1.075, 1.5, "", "D", "N1", "", "(T)"},
               {1.0, 2.0, "", "E", "N1", "", "(T)"}, {1.05, 2.0, "", "F", "N1", "", "(T)"},
               {3.0, 2.0, "", "G", "N1", "", "(B)"}, {3.0, 2.0499, "", "H", "N1", "", "(B)"}};
    QTemporaryDir dir;
    LoadedBoard l = loadSpec(dir, s);
    // Holds the board by reference, so each call makes a new report from its current state. A
    // failed ASSERT leaves this lambda only, and the later views are still checked.
    const auto check = [&](const char* view) {
        SCOPED_TRACE(view);
        const CoverageReport r = reportOf(l);
        EXPECT_EQ(r.spacing.atLeast100, 2u);
        EXPECT_EQ(r.spacing.from75, 2u);
        EXPECT_EQ(r.spacing.from50, 2u);
        EXPECT_EQ(r.spacing.below50, 2u);       // 49.9 mil
        ASSERT_EQ(r.closestPairs.size(), 16u);  // 15 on top, 1 below
        EXPECT_EQ(r.closestPairs[0].pair.distance, 0.0499);
        EXPECT_EQ(r.closestPairs[1].pair.distance, 0.05);
        EXPECT_EQ(r.closestPairs[2].pair.distance, 0.075);
        // An exact comparison: 1.1 - 1.0 in doubles is slightly more than 0.1, so a plain
        // subtraction of the coordinates would not pass.
        EXPECT_EQ(r.closestPairs[3].pair.distance, 0.1);
    };
    check("as loaded");
    ASSERT_TRUE(ZoomAbout(l.board, l.view, 0.37f, 100, 50));
    ASSERT_TRUE(ZoomAbout(l.board, l.view, 3.1f, -20, 7));
    // Makes sure the zooms did drive the scales apart; were they equal, the next check could not
    // tell which one the report relies on.
    EXPECT_NE(double(l.view.zoomScale), l.view.unitScale);
    check("zoomed");
    TurnBoard(l.board, l.view, 9000);
    RotateBoard(l.board, l.view);
    check("turned and rotated");
}

TEST(FixtureCoverage, EmptyPinTableMakesEveryNailAnOrphan) {
    BoardSpec s = handBoard();
    s.pins.clear();
    QTemporaryDir dir;
    const CoverageReport r = reportOf(loadSpec(dir, s));
    EXPECT_EQ(r.pins, 0u);
    EXPECT_TRUE(r.nets.empty());
    // Zero of zero nets is 0, not NaN.
    EXPECT_EQ(r.coverage(), 0);
    EXPECT_TRUE(r.unprobed.empty());
    EXPECT_EQ(r.orphanNails.size(), 10u);
    // Nets come from pins alone: the three nails named GND share a name but make no net here.
    EXPECT_EQ(r.multiNailNets, 0u);
    EXPECT_EQ(r.spacing.below50, 2u);  // the nails are still nails
    EXPECT_EQ(coverageSummary(r), QStringLiteral("0 of 0 nets probed (0.0 %)"));
}

TEST(FixtureCoverage, EmptyNailTableProbesNothing) {
    BoardSpec s = handBoard();
    s.nails.clear();
    QTemporaryDir dir;
    const LoadedBoard l = loadSpec(dir, s);
    // A precondition of the test: with the placeholder present, a count of 0 nails shows that the
    // report skips it.
    ASSERT_TRUE(l.board.top.nails.isPlaceholder());  // the blank record is no nail
    const CoverageReport r = reportOf(l);
    EXPECT_EQ(r.nails, 0u);
    EXPECT_EQ(r.nets.size(), 7u);
    EXPECT_EQ(r.probedNets, 0u);
    EXPECT_EQ(r.unprobed.size(), 7u);
    // GND, SIG_A and SIG_D tie at 2 pins, and the name decides.
    EXPECT_EQ(unprobedNames(r).front(), QStringLiteral("GND"));  // 2 pins, and first by name
    EXPECT_TRUE(r.orphanNails.empty());
    EXPECT_EQ(r.spacing.atLeast100 + r.spacing.from75 + r.spacing.from50 + r.spacing.below50, 0u);
    EXPECT_TRUE(r.closestPairs.empty());
}

TEST(FixtureCoverage, EveryNetProbed) {
    BoardSpec s = handBoard();
    // One nail for each of the three nets the hand board leaves unprobed. Top only becomes SIG_A
    // and SIG_D, bottom only gnd, SIG_B, SIG_C and AAA, and GND stays on both: 2 + 4 + 1 = 7.
    s.nails.push_back({3.3, 1.0, "", "T6", "SIG_D", "", "(T)"});
    s.nails.push_back({3.2, 1.0, "", "B6", "SIG_C", "", "(B)"});
    s.nails.push_back({3.5, 1.0, "", "B7", "AAA", "", "(B)"});
    QTemporaryDir dir;
    const CoverageReport r = reportOf(loadSpec(dir, s));
    EXPECT_EQ(r.probedNets, 7u);
    EXPECT_EQ(r.coverage(), 1);
    EXPECT_TRUE(r.unprobed.empty());
    EXPECT_EQ(r.probedTopOnly + r.probedBottomOnly + r.probedBoth, 7u);
    EXPECT_EQ(coverageSummary(r), QStringLiteral("7 of 7 nets probed (100.0 %)"));
}
