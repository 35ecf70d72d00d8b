// Board files written by the Jet writer and read back through the reader process: the nine
// queries give the values, orders and counts the file holds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>

#include "ScratchFolder.h"
#include "boardfile/BoardDatabase.h"
#include "boardfile/BoardError.h"
#include "jet/JetWriter.h"
#include "jet/SyntheticBoard.h"

namespace quillon {
namespace {

using jet::ColumnType;
using V = jet::Value;

// Builds Jet tables in memory, writes them to a scratch .qln file and opens that with
// BoardDatabase, so a failed expectation can come from the writer, the reader process or the
// query. The first three tests share one small board; two of them alter it by position before
// writing, and the last uses a generated board of 40,000 pins. Fields are looked up by name first
// and then read by index. Each test writes under its own file name, so none reads another's board.
QString writeBoard(const QString& name, const std::vector<jet::Table>& tables) {
    const QString dir = scratchFolder(QStringLiteral("board-db"));
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".qln");
    jet::writeDatabase(path, tables);
    return path;
}

V s(const char16_t* text) {
    return QString::fromUtf16(text);
}

// Table and column names are in mixed case (LAYOUT, PIN, tb), and the queries must find them all
// the same. The order returned is part of the contract: tests take index 1 for the pins and drop
// the last table to lose the nails.
std::vector<jet::Table> sampleBoard() {
    jet::Table layout{
        QStringLiteral("LAYOUT"),
        {{"X", ColumnType::Double},
         {"y", ColumnType::Double},
         {"r", ColumnType::Double},
         {"group", ColumnType::Text}},
        {{0.0, 0.0, 0.1, s(u"1")}, {10.0, 0.0, 0.2, s(u"12abc")}, {10.0, -5.0, 0.3, s(u"abc")}}};
    // Layer picks the pin lists: 1 is top, 2 bottom, 0 both and 3 neither. The side of a part
    // comes from tb instead, whatever its case, so the third row is a bottom pin on layer 2 yet
    // belongs to a top part through "(t)".
    jet::Table pin{QStringLiteral("Pin"),
                   {{"x", ColumnType::Double},
                    {"Y", ColumnType::Double},
                    {"PIN", ColumnType::Double},
                    {"Name", ColumnType::Text},
                    {"part", ColumnType::Text},
                    {"Layer", ColumnType::Int},
                    {"Net", ColumnType::Text},
                    {"TB", ColumnType::Text}},
                   {{1.0, 2.0, 2.5, s(u"1"), s(u"U1"), qint64(1), s(u"GND"), s(u"(T)")},
                    {3.0, 4.0, 3.5, s(u"2"), s(u"u1"), qint64(0), s(u"\u03a9 net"), s(u"(T)")},
                    {5.0, -6.0, 1.0, s(u"A"), s(u"R\u01002"), qint64(2), s(u""), s(u"(t)")},
                    {7.0, 8.0, 1.0, s(u"B"), s(u"C9"), qint64(3), s(u"N"), s(u"(B)")},
                    {9.0, 1.0, 2.0, 42.0, s(u"C9"), qint64(2), V{}, s(u"(B)")}}};
    // One nail for each side, and one with an empty tb that must turn up in neither list.
    jet::Table nail{QStringLiteral("nail"),
                    {{"X", ColumnType::Double},
                     {"Y", ColumnType::Double},
                     {"Grid", ColumnType::Text},
                     {"Nail", ColumnType::Text},
                     {"NetName", ColumnType::Text},
                     {"Type", ColumnType::Text},
                     {"tb", ColumnType::Text}},
                    {{1.0, 1.0, s(u"A1"), s(u"1"), s(u"GND"), s(u"P"), s(u"(B)")},
                     {2.0, 2.0, s(u"A2"), s(u"2"), s(u"GND"), s(u"P"), s(u"")},
                     {3.0, 3.0, s(u"A3"), s(u"3"), s(u"VCC"), s(u"P"), s(u"(T)")}}};
    return {layout, pin, nail};
}

// Turns one field into a list that can be compared whole, order included. A null becomes the text
// <null>, which keeps it apart from an empty string, so no test board may hold that text as a
// value.
std::vector<QString> column(const QueryResult& r, const char* name) {
    std::vector<QString> out;
    const int f = r.field(QString::fromLatin1(name));
    for (qsizetype i = 0; i < r.rowCount(); ++i)
        out.push_back(r.isNull(i, f) ? QStringLiteral("<null>") : r.toText(i, f));
    return out;
}

TEST(DatabaseFile, NineQueriesReadTheFileAsWritten) {
    const BoardDatabase db(writeBoard(QStringLiteral("sample"), sampleBoard()));

    const QueryResult outlineExtent = db.run(BoardQuery::OutlineExtent);
    ASSERT_EQ(outlineExtent.rowCount(), 1);
    EXPECT_EQ(outlineExtent.toDouble(0, outlineExtent.field(u"Xmax")), 10.0);
    // The extent is taken over negated y: the stored 0, 0 and -5 give Ymax 5 and Ymin -0. As -0
    // equals 0 in the comparison, the sign of that zero is not checked.
    EXPECT_EQ(outlineExtent.toDouble(0, outlineExtent.field(u"Ymax")), 5.0);
    EXPECT_EQ(outlineExtent.toDouble(0, outlineExtent.field(u"Ymin")), -0.0);

    const QueryResult outline = db.run(BoardQuery::Outline);
    EXPECT_EQ(outline.fieldCount(), 4);
    ASSERT_EQ(outline.rowCount(), 3);
    const int r = outline.field(u"r"), group = outline.field(u"Group");
    EXPECT_EQ(outline.textToDouble(0, r), 0.1);  // raw doubles, exactly as stored
    // Only the digits at the start count: "12abc" gives 12, and "abc", which has none, gives 0
    // rather than an error.
    EXPECT_EQ(outline.leadingInt16(1, group), 12);
    EXPECT_EQ(outline.leadingInt16(2, group), 0);

    const QueryResult top = db.run(BoardQuery::TopPins);
    // The pin named 2 is on layer 0, so it is expected here and again among the bottom pins.
    EXPECT_EQ(column(top, "name"), (std::vector<QString>{"1", "2"}));
    // The two values work as a pair: rounding halves up would turn 2.5 into 3, and cutting off the
    // fraction would turn 3.5 into 3.
    EXPECT_EQ(top.toInt16(0, top.field(u"Pin")), 2);  // 2.5: halves to even
    EXPECT_EQ(top.toInt16(1, top.field(u"Pin")), 4);  // 3.5
    EXPECT_EQ(top.toText(1, top.field(u"Net")), QString::fromUtf16(u"\u03a9 net"));
    EXPECT_EQ(column(db.run(BoardQuery::BottomPins), "Name"),
              (std::vector<QString>{"2", "A", "42"}));  // a number stored in a text column

    const QueryResult topParts = db.run(BoardQuery::TopParts);
    // U1 and u1 merge into one part under the spelling met first. Parts are sorted by name, so the
    // one starting with R comes before U1 although its row is later in the file.
    EXPECT_EQ(column(topParts, "name"),
              (std::vector<QString>{QString::fromUtf16(u"R\u01002"), "U1"}));
    // The box of U1 covers both its pins: x of 1 and 3 gives X2 = 3, and y of 2 and 4, negated to
    // -2 and -4, gives Y1 = -4.
    EXPECT_EQ(topParts.toDouble(1, topParts.field(u"X2")), 3.0);
    EXPECT_EQ(topParts.toDouble(1, topParts.field(u"Y1")), -4.0);
    EXPECT_EQ(column(db.run(BoardQuery::BottomParts), "name"), (std::vector<QString>{"C9"}));
    EXPECT_EQ(column(db.run(BoardQuery::BottomNails), "Nail"), (std::vector<QString>{"1"}));
    EXPECT_EQ(column(db.run(BoardQuery::TopNails), "Nail"), (std::vector<QString>{"3"}));
    // Empty text and null are told apart.
    const QueryResult bottom = db.run(BoardQuery::BottomPins);
    EXPECT_EQ(column(bottom, "Net"),
              (std::vector<QString>{QString::fromUtf16(u"\u03a9 net"), "", "<null>"}));
}

TEST(DatabaseFile, EmptyPinTableGivesOneRowOfNulls) {
    auto tables = sampleBoard();
    // The columns stay, so the table exists but is empty. An extent still answers with one row,
    // while the lists have none.
    tables[1].rows.clear();
    const BoardDatabase db(writeBoard(QStringLiteral("no-pins"), tables));
    const QueryResult extent = db.run(BoardQuery::PinExtent);
    ASSERT_EQ(extent.rowCount(), 1);
    EXPECT_TRUE(extent.isNull(0, extent.field(u"Xmin")));
    EXPECT_EQ(db.run(BoardQuery::TopPins).rowCount(), 0);
    EXPECT_EQ(db.run(BoardQuery::TopParts).rowCount(), 0);
}

TEST(DatabaseFile, MissingTableFailsOnlyTheQueriesOnIt) {
    auto tables = sampleBoard();
    tables.pop_back();
    const QString path = writeBoard(QStringLiteral("no-nails"), tables);
    // Opening must succeed without the nail table; the error is raised only when a query needs it.
    const BoardDatabase db(path);
    EXPECT_EQ(db.run(BoardQuery::TopPins).rowCount(), 2);
    try {
        db.run(BoardQuery::BottomNails);
        FAIL() << "no failure";
    } catch (const BoardError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("The board file \"%1\" has no table \"Nail\".")
                                   .arg(QDir::toNativeSeparators(path)));
    }
}

TEST(DatabaseFile, MoreThan32767PinsLoad) {
    jet::SyntheticBoardOptions options;
    options.pins = 40000;
    options.parts = 800;
    options.nails = 3000;
    const auto tables = jet::syntheticBoard(options);
    const BoardDatabase db(writeBoard(QStringLiteral("pins-40000"), tables));
    const QueryResult pins = db.run(BoardQuery::Outline);
    EXPECT_GT(pins.rowCount(), 0);
    const qsizetype top = db.run(BoardQuery::TopPins).rowCount();
    const qsizetype bottom = db.run(BoardQuery::BottomPins).rowCount();
    // At least, not exactly: a pin on layer 0 is counted on both sides.
    EXPECT_GE(top + bottom, 40000);
    EXPECT_EQ(qsizetype(db.tables().pin.rows), 40000);
    // Rows in the order written.
    const jet::Table& pinTable = tables[1];
    const TableColumn& x = db.tables().pin.columns[0];
    // Steps of 997 sample 41 rows, from 0 to 39,880. The first cell must hold a double, or
    // std::get throws.
    for (size_t i = 0; i < pinTable.rows.size(); i += 997)
        EXPECT_EQ(x.numbers[i], std::get<double>(pinTable.rows[i][0])) << i;
}

}  // namespace
}  // namespace quillon
