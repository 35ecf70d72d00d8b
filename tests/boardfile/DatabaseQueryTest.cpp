// The nine board queries over tables in memory: rows, order, counts, nulls and failures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "BoardTablesFixture.h"
#include "boardfile/BoardDatabase.h"
#include "boardfile/BoardError.h"

namespace quillon {
namespace {

using test::Cell;
using test::null;
using ::testing::HasSubstr;

// Builds layout, pin and nail tables in memory and runs the queries on them through BoardDatabase,
// so no board is read from disk and this path matters only as the name shown in messages. withPins
// serves the tests that vary just the pins; the others assemble the three tables themselves, with
// columns left out, retyped or a whole table marked missing. Results are read by field name,
// through texts or the typed getters. A BoardError may come from run itself or only later, when a
// field or cell is asked for, and failure turns either into text to match.
const QString kFile = QStringLiteral("/boards/x.qln");

// All three parameters have the same type and are told apart by position alone, so a swapped pair
// would still compile.
BoardTables tables(BoardTable layout, BoardTable pin, BoardTable nail) {
    return BoardTables{std::move(layout), std::move(pin), std::move(nail)};
}

// The cells of a row stand in the order X, Y, Pin, Name, Part, Layer, Net, tb. Layout and nails
// are present but empty, so queries on them succeed.
BoardDatabase withPins(std::vector<std::vector<Cell>> pins) {
    return BoardDatabase(
        kFile, tables(test::layoutTable({}), test::pinTable(std::move(pins)), test::nailTable({})));
}

// The text of the named field in every row of a result.
std::vector<QString> texts(const QueryResult& r, const char* field) {
    std::vector<QString> out;
    const int f = r.field(QString::fromLatin1(field));
    // toText throws on a null cell, so this suits only fields that have a value in every row of
    // the result.
    for (qsizetype i = 0; i < r.rowCount(); ++i) out.push_back(r.toText(i, f));
    return out;
}

// Catches BoardError alone; an exception of another type passes through and fails the test. When
// nothing is thrown the returned text matches none of the expected messages, so a missing failure
// shows up as a mismatch.
std::string failure(const std::function<void()>& f) {
    try {
        f();
    } catch (const BoardError& e) {
        return e.what();
    }
    return "no failure";
}

TEST(DatabaseQuery, ExtentsAreOneRowOfNullsOverAnEmptyTable) {
    const BoardDatabase db = withPins({});
    // Both extents are aggregates, which give one row whether or not the table has any.
    for (const BoardQuery q : {BoardQuery::OutlineExtent, BoardQuery::PinExtent}) {
        const QueryResult r = db.run(q);
        ASSERT_EQ(r.rowCount(), 1);
        for (const char* f : {"Xmax", "xmin", "YMAX", "Ymin"})
            EXPECT_TRUE(r.isNull(0, r.field(QString::fromLatin1(f)))) << f;
        // The null can be asked about with isNull, but reading it as a number throws, naming the
        // result's own column.
        EXPECT_THAT(failure([&] { r.toDouble(0, r.field(u"Xmax")); }),
                    HasSubstr("no value in \"Xmax\""));
    }
}

TEST(DatabaseQuery, ExtentNegatesYAndSkipsNulls) {
    const BoardDatabase db = withPins({{1.0, 5.0, 1.0, "1", "U1", 1.0, "N", "(T)"},
                                       {-3.0, -2.0, 2.0, "2", "U1", 1.0, "N", "(T)"},
                                       {null, null, 3.0, "3", "U1", 1.0, "N", "(T)"},
                                       {7.5, 0.5, 4.0, "4", "U2", 2.0, "N", "(B)"}});
    const QueryResult r = db.run(BoardQuery::PinExtent);
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.toDouble(0, r.field(u"Xmax")), 7.5);
    EXPECT_EQ(r.toDouble(0, r.field(u"Xmin")), -3.0);
    EXPECT_EQ(r.toDouble(0, r.field(u"Ymax")), 2.0);   // max(-Y)
    EXPECT_EQ(r.toDouble(0, r.field(u"Ymin")), -5.0);  // min(-Y)
}

// Layer 1.5 must match neither side: cut to an integer it would pass for 1, and rounded up for 2.
// A null Layer matches nothing either, and the rows that remain keep their table order.
TEST(DatabaseQuery, PinListsFilterOnLayerNumerically) {
    const BoardDatabase db = withPins({{0.0, 0.0, 1.0, "top", "U1", 1.0, "N", "(T)"},
                                       {0.0, 0.0, 2.0, "both", "U1", 0.0, "N", "(T)"},
                                       {0.0, 0.0, 3.0, "bottom", "U1", 2.0, "N", "(T)"},
                                       {0.0, 0.0, 4.0, "neither", "U1", 3.0, "N", "(T)"},
                                       {0.0, 0.0, 5.0, "half", "U1", 1.5, "N", "(T)"},
                                       {0.0, 0.0, 6.0, "none", "U1", null, "N", "(T)"},
                                       {0.0, 0.0, 7.0, "top2", "U1", 1.0, "N", "(T)"}});
    EXPECT_EQ(texts(db.run(BoardQuery::TopPins), "name"),
              (std::vector<QString>{"top", "both", "top2"}));
    EXPECT_EQ(texts(db.run(BoardQuery::BottomPins), "Name"),
              (std::vector<QString>{"both", "bottom"}));
}

// A text Layer is converted before the comparison, with spaces around it ignored, so " 0 " counts
// as 0 and puts its pin on both sides.
TEST(DatabaseQuery, LayerStoredAsTextIsComparedAsANumber) {
    const auto D = ColumnKind::Double, T = ColumnKind::Text;
    BoardTable pin =
        test::makeTable("pin", {{"X", D}, {"Y", D}, {"Layer", T}, {"Name", T}},
                        {{0.0, 0.0, "1", "a"}, {0.0, 0.0, " 0 ", "b"}, {0.0, 0.0, "2", "c"}});
    const BoardDatabase db(kFile, tables(test::layoutTable({}), pin, test::nailTable({})));
    EXPECT_EQ(texts(db.run(BoardQuery::TopPins), "Name"), (std::vector<QString>{"a", "b"}));

    // A text that is no number fails the whole query instead of dropping its row. The message
    // counts rows from 1, so "top" is in row 2.
    BoardTable bad = test::makeTable("pin", {{"Layer", T}}, {{"1"}, {"top"}});
    const BoardDatabase db2(kFile, tables(test::layoutTable({}), bad, test::nailTable({})));
    EXPECT_THAT(failure([&] { db2.run(BoardQuery::TopPins); }),
                HasSubstr("has \"top\" in column \"Layer\" of table \"pin\", row 2"));
}

// Ordering ignores case: by character code "R2" would come before "a5", since capitals precede
// small letters. B1 and B2, with an empty and a null tb, are on neither side.
TEST(DatabaseQuery, PartsGroupWithoutRegardToCaseInAscendingOrder) {
    const BoardDatabase db = withPins({{5.0, 1.0, 1.0, "1", "u10", 1.0, "N", "(T)"},
                                       {1.0, 2.0, 1.0, "1", "R2", 2.0, "N", "(t)"},
                                       {2.0, -4.0, 2.0, "2", "U10", 1.0, "N", "(T)"},
                                       {9.0, 9.0, 1.0, "1", "C1", 1.0, "N", "(B)"},
                                       {3.0, 3.0, 1.0, "1", "a5", 1.0, "N", "(T)"},
                                       {4.0, 4.0, 1.0, "1", "B1", 1.0, "N", ""},
                                       {4.0, 4.0, 1.0, "1", "B2", 1.0, "N", null}});
    const QueryResult top = db.run(BoardQuery::TopParts);
    // R2 is on the top by tb although all its pins have Layer 2; "u10" and "U10" are one part,
    // shown with the spelling of its first row.
    EXPECT_EQ(texts(top, "name"), (std::vector<QString>{"a5", "R2", "u10"}));
    const int x1 = top.field(u"X1"), x2 = top.field(u"X2"), y1 = top.field(u"Y1"),
              y2 = top.field(u"Y2");
    // The part's two pins lie at X 5 and 2 and at Y 1 and -4, which negate to -1 and 4.
    EXPECT_EQ(top.toDouble(2, x1), 2.0);
    EXPECT_EQ(top.toDouble(2, x2), 5.0);
    EXPECT_EQ(top.toDouble(2, y1), -1.0);  // min(-y)
    EXPECT_EQ(top.toDouble(2, y2), 4.0);   // max(-y)
    EXPECT_EQ(texts(db.run(BoardQuery::BottomParts), "name"), (std::vector<QString>{"C1"}));
}

// Q1 comes back after R1, so grouping that closed a part whenever the name changed would list Q1
// twice.
TEST(DatabaseQuery, PartsOfConsecutivePinsAndOfPinsApartGroupAlike) {
    // Runs of one part's pins (in either case) and the same part again further on.
    const BoardDatabase db = withPins({{1.0, 1.0, 1.0, "1", "Q1", 1.0, "N", "(T)"},
                                       {2.0, 5.0, 1.0, "2", "q1", 1.0, "N", "(T)"},
                                       {7.0, 7.0, 1.0, "1", "R1", 1.0, "N", "(T)"},
                                       {0.5, 6.0, 1.0, "3", "Q1", 1.0, "N", "(T)"},
                                       {8.0, 8.0, 1.0, "2", "R1", 1.0, "N", "(B)"}});
    const QueryResult top = db.run(BoardQuery::TopParts);
    EXPECT_EQ(texts(top, "name"), (std::vector<QString>{"Q1", "R1"}));
    // Q1 gathers rows 1, 2 and 4: X of 1, 2 and 0.5 spans 0.5 to 2, and the largest Y, 6, gives Y1
    // = -6.
    EXPECT_EQ(top.toDouble(0, top.field(u"X1")), 0.5);
    EXPECT_EQ(top.toDouble(0, top.field(u"X2")), 2.0);
    EXPECT_EQ(top.toDouble(0, top.field(u"Y1")), -6.0);
    EXPECT_EQ(top.toDouble(1, top.field(u"X2")), 7.0);  // its bottom pin is not in it
}

// Unlike an extent, a grouped query with nothing to group has no row, not a row of nulls.
TEST(DatabaseQuery, PartsOfAnEmptySideAreNoRows) {
    const BoardDatabase db = withPins({{1.0, 1.0, 1.0, "1", "U1", 1.0, "N", "(T)"}});
    EXPECT_EQ(db.run(BoardQuery::BottomParts).rowCount(), 0);
    EXPECT_EQ(db.run(BoardQuery::TopParts).rowCount(), 1);
}

// The two null names count as equal and share one group, which sorts ahead of U1 and spans X 2 to
// 3. The query succeeds and the box can be read; only asking for the name throws.
TEST(DatabaseQuery, PartWithoutANameIsAGroupOfItsOwnAndFailsWhenRead) {
    const BoardDatabase db = withPins({{1.0, 1.0, 1.0, "1", "U1", 1.0, "N", "(T)"},
                                       {2.0, 2.0, 1.0, "1", null, 1.0, "N", "(T)"},
                                       {3.0, 3.0, 1.0, "1", null, 1.0, "N", "(T)"}});
    const QueryResult r = db.run(BoardQuery::TopParts);
    ASSERT_EQ(r.rowCount(), 2);
    EXPECT_TRUE(r.isNull(0, r.field(u"name")));
    EXPECT_EQ(r.toDouble(0, r.field(u"X2")), 3.0);
    EXPECT_THAT(failure([&] { r.toText(0, r.field(u"name")); }), HasSubstr("no value"));
}

// Case is ignored but spaces are not: "(t)" is on the top, while "(T) " with its trailing space is
// on neither side. This differs from a text Layer, where outer spaces are dropped. Empty and null
// tb values match neither side as well.
TEST(DatabaseQuery, NailsFilterOnTbWithoutRegardToCase) {
    const BoardDatabase db(kFile,
                           tables(test::layoutTable({}), test::pinTable({}),
                                  test::nailTable({{1.0, 1.0, "A1", "1", "GND", "P", "(B)"},
                                                   {1.0, 1.0, "A2", "2", "GND", "P", ""},
                                                   {1.0, 1.0, "A3", "3", "VCC", "P", "(t)"},
                                                   {1.0, 1.0, "A4", "4", "VCC", "P", null},
                                                   {1.0, 1.0, "A5", "5", "VCC", "P", "(b)"},
                                                   {1.0, 1.0, "A6", "6", "VCC", "P", "(T) "}})));
    EXPECT_EQ(texts(db.run(BoardQuery::BottomNails), "Nail"), (std::vector<QString>{"1", "5"}));
    EXPECT_EQ(texts(db.run(BoardQuery::TopNails), "nail"), (std::vector<QString>{"3"}));
}

TEST(DatabaseQuery, OutlineIsEveryRowAndColumnInNaturalOrder) {
    const auto D = ColumnKind::Double, T = ColumnKind::Text;
    BoardTable layout =
        test::makeTable("layout", {{"x", D}, {"y", D}, {"r", D}, {"Group", T}},
                        {{3.0, 1.0, 0.5, "2"}, {1.0, 1.0, 0.5, "1"}, {2.0, 1.0, 0.5, "1x"}});
    const BoardDatabase db(kFile, tables(layout, test::pinTable({}), test::nailTable({})));
    const QueryResult r = db.run(BoardQuery::Outline);
    EXPECT_EQ(r.fieldCount(), 4);
    // Neither X nor Group is sorted here, so the rows keep the order 3, 1, 2. Whole numbers read
    // as text have no decimal part.
    EXPECT_EQ(texts(r, "X"), (std::vector<QString>{"3", "1", "2"}));
    EXPECT_EQ(r.leadingInt16(2, r.field(u"group")), 1);

    // The outline returns whatever columns the table has, so a layout without the fourth column
    // gives three fields.
    const BoardDatabase three(kFile, tables(test::layoutTable({{1.0, 2.0, 3.0}}),
                                            test::pinTable({}), test::nailTable({})));
    EXPECT_EQ(three.run(BoardQuery::Outline).fieldCount(), 3);
}

TEST(DatabaseQuery, EmptyTablesGiveNoRowsButTheirColumns) {
    const BoardDatabase db = withPins({});
    for (const BoardQuery q :
         {BoardQuery::Outline, BoardQuery::TopPins, BoardQuery::BottomPins, BoardQuery::TopParts,
          BoardQuery::BottomParts, BoardQuery::BottomNails, BoardQuery::TopNails})
        EXPECT_EQ(db.run(q).rowCount(), 0) << int(q);
    // The columns are known even with no rows, so fields can be looked up before checking whether
    // there is anything to read.
    EXPECT_EQ(db.run(BoardQuery::TopPins).fieldCount(), 8);
}

TEST(DatabaseQuery, MissingTablesAndColumnsFailWhenNeeded) {
    const auto D = ColumnKind::Double, T = ColumnKind::Text;
    // A layout of four columns without Group: select * works, asking for Group fails.
    BoardTable layout = test::makeTable("layout", {{"x", D}, {"y", D}, {"r", D}, {"Piece", T}},
                                        {{1.0, 1.0, 1.0, "1"}});
    // TopPins filters on Layer alone and works without tb; TopParts needs tb and fails in run.
    BoardTable pinNoTb = test::makeTable("pin", {{"X", D}, {"Y", D}, {"Layer", D}, {"Part", T}},
                                         {{1.0, 1.0, 1.0, "U1"}});
    const BoardDatabase db(kFile, tables(layout, pinNoTb, test::missingTable("Nail")));
    const QueryResult outline = db.run(BoardQuery::Outline);
    // The outline query itself does not need Group, so the failure waits until the field is looked
    // up.
    EXPECT_THAT(failure([&] { outline.field(u"Group"); }),
                HasSubstr("no column \"Group\" in table \"layout\""));
    EXPECT_THAT(failure([&] { outline.field(u"Group"); }), HasSubstr("x.qln"));
    EXPECT_EQ(db.run(BoardQuery::TopPins).rowCount(), 1);
    EXPECT_THAT(failure([&] { db.run(BoardQuery::TopParts); }),
                HasSubstr("no column \"tb\" in table \"pin\""));
    EXPECT_THAT(failure([&] { db.run(BoardQuery::TopNails); }), HasSubstr("no table \"Nail\""));

    // X is there but Y is not, and an extent needs both, so the query fails although the table has
    // a row.
    BoardTable noY = test::makeTable("layout", {{"x", D}}, {{1.0}});
    const BoardDatabase db2(kFile, tables(noY, test::pinTable({}), test::nailTable({})));
    EXPECT_THAT(failure([&] { db2.run(BoardQuery::OutlineExtent); }),
                HasSubstr("no column \"Y\" in table \"layout\""));
}

// Numbers in tb are refused outright. Comparing them with "(T)" would only match nothing and give
// an empty list that looks like a board without nails.
TEST(DatabaseQuery, TbHoldingNumbersIsATypeMismatch) {
    const auto D = ColumnKind::Double;
    BoardTable nail = test::makeTable("Nail", {{"X", D}, {"tb", D}}, {{1.0, 1.0}});
    const BoardDatabase db(kFile, tables(test::layoutTable({}), test::pinTable({}), nail));
    EXPECT_THAT(failure([&] { db.run(BoardQuery::TopNails); }),
                HasSubstr("column \"tb\" of table \"Nail\""));
}

// Filtering leaves the second pin as row 0 of the result, yet the message must say row 2, its
// place in the table counted from 1. A result therefore has to keep track of the table row behind
// each of its own.
TEST(DatabaseQuery, RowMessagesNameTheTableRow) {
    const BoardDatabase db = withPins({{0.0, 0.0, 1.0, "a", "U1", 2.0, "N", "(T)"},
                                       {0.0, 0.0, null, "b", "U1", 1.0, "N", "(T)"}});
    const QueryResult top = db.run(BoardQuery::TopPins);
    ASSERT_EQ(top.rowCount(), 1);
    EXPECT_THAT(failure([&] { top.toInt16(0, top.field(u"pin")); }),
                HasSubstr("no value in column \"Pin\" of table \"pin\", row 2"));
}

// NaN compares false with every number and with itself, so plain == would make each such pin a
// part of its own, and plain < is no valid order for sorting once NaN is among the values. The
// sign of a NaN must not matter either.
TEST(DatabaseQuery, NumericPartNamesGroupByValueWithEveryNanOneName) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto D = ColumnKind::Double, T = ColumnKind::Text;
    const BoardTable pin = test::makeTable(QStringLiteral("pin"),
                                           {{"X", D},
                                            {"Y", D},
                                            {"Pin", D},
                                            {"Name", T},
                                            {"Part", D},
                                            {"Layer", D},
                                            {"Net", T},
                                            {"tb", T}},
                                           {{1.0, 0.0, 1.0, "1", nan, 1.0, "N", "(T)"},
                                            {2.0, 0.0, 1.0, "1", 7.0, 1.0, "N", "(T)"},
                                            {3.0, 0.0, 1.0, "1", -0.0, 1.0, "N", "(T)"},
                                            {4.0, 0.0, 1.0, "1", nan, 1.0, "N", "(T)"},
                                            {5.0, 0.0, 1.0, "1", 0.0, 1.0, "N", "(T)"},
                                            {6.0, 0.0, 1.0, "1", null, 1.0, "N", "(T)"},
                                            {7.0, 0.0, 1.0, "1", -nan, 1.0, "N", "(T)"}});
    const BoardDatabase db(kFile, tables(test::layoutTable({}), pin, test::nailTable({})));
    const QueryResult r = db.run(BoardQuery::TopParts);
    // No name first, then the numbers in ascending order (-0 is 0), then NaN: one part each.
    ASSERT_EQ(r.rowCount(), 4);
    const int name = r.field(u"name"), x1 = r.field(u"X1"), x2 = r.field(u"X2");
    EXPECT_TRUE(r.isNull(0, name));
    EXPECT_EQ(r.number(1, name), 0.0);
    // The zero group joins -0.0 at X 3 with 0.0 at X 5.
    EXPECT_EQ(r.toDouble(1, x1), 3.0);
    EXPECT_EQ(r.toDouble(1, x2), 5.0);
    EXPECT_EQ(r.number(2, name), 7.0);
    EXPECT_TRUE(std::isnan(r.number(3, name)));
    // The NaN group holds the pins at X 1, 4 and 7, the last of them stored as -nan.
    EXPECT_EQ(r.toDouble(3, x1), 1.0);
    EXPECT_EQ(r.toDouble(3, x2), 7.0);
}

TEST(DatabaseQuery, CoordinatesThatAreNotFiniteFailNamingTheCell) {
    const double inf = std::numeric_limits<double>::infinity();
    const BoardDatabase db = withPins({{1.0, 1.0, 1.0, "1", "U1", 1.0, "N", "(T)"},
                                       {1.0, -inf, 1.0, "2", "U1", 1.0, "N", "(T)"}});
    EXPECT_EQ(failure([&] { db.run(BoardQuery::PinExtent); }),
              "The board file \"/boards/x.qln\" has -inf in column \"Y\" of table \"pin\", row 2, "
              "where a finite number is expected.");
    // Both queries work over the same Y values, so they must stop at the same cell with the same
    // words.
    EXPECT_EQ(failure([&] { db.run(BoardQuery::TopParts); }),
              failure([&] { db.run(BoardQuery::PinExtent); }));
    // Read one by one, scaled: the value, or a finite value whose product is not.
    const QueryResult top = db.run(BoardQuery::TopPins);
    EXPECT_EQ(top.toScaled(0, top.field(u"X"), 250), 250.0);
    EXPECT_THAT(failure([&] { top.toScaled(1, top.field(u"Y"), -250); }),
                HasSubstr("has -inf in column \"Y\" of table \"pin\", row 2, where a finite"));
    // 1e308 is finite, but ten times it is past the largest double, about 1.8e308, and becomes
    // infinite. The product has to be checked as well as the stored value, and the message gives
    // the stored one.
    const BoardDatabase huge = withPins({{1e308, 1.0, 1.0, "1", "U1", 1.0, "N", "(T)"}});
    const QueryResult r = huge.run(BoardQuery::TopPins);
    EXPECT_EQ(r.toScaled(0, r.field(u"X"), 1), 1e308);
    EXPECT_EQ(
        failure([&] { r.toScaled(0, r.field(u"X"), 10); }),
        "The board file \"/boards/x.qln\" has 1E+308 in column \"X\" of table \"pin\", row 1, "
        "a number too large to be drawn at the board's scale.");
}

}  // namespace
}  // namespace quillon
