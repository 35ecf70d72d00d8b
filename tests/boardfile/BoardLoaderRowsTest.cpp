// The loader reads a pin row whole from its stored values when every cell is a plain value (a
// number or a text in a column of that kind) and through the conversions of each cell otherwise.
// Both readings give the same records, and a row that cannot be read fails with its cell's own
// message, after the plain rows before it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "BoardTablesFixture.h"
#include "boardfile/BoardDatabase.h"
#include "boardfile/BoardError.h"
#include "boardfile/BoardLoader.h"

namespace quillon {
namespace {

using test::Cell;
using test::null;

const QString kFile = QStringLiteral("rows.qln");
const auto D = ColumnKind::Double, T = ColumnKind::Text;

BoardTables boardWith(BoardTable pins) {
    return BoardTables{
        test::layoutTable({{0.0, 0.0, 0.0}, {10.0, 0.0, 0.0}, {10.0, 8.0, 0.0}}), std::move(pins),
        test::nailTable({{1.0, 1.0, QStringLiteral("A1"), QStringLiteral("1"),
                          QStringLiteral("GND"), QStringLiteral("P"), QStringLiteral("(T)")}})};
}

// A pin table whose X and Name columns have the kinds given; the other columns as usual.
BoardTable pinTable(ColumnKind xKind, ColumnKind nameKind, std::vector<std::vector<Cell>> rows) {
    return test::makeTable(QStringLiteral("pin"),
                           {{"X", xKind},
                            {"Y", D},
                            {"Pin", D},
                            {"Name", nameKind},
                            {"Part", T},
                            {"Layer", D},
                            {"Net", T},
                            {"tb", T}},
                           std::move(rows));
}

std::vector<Cell> pinRow(Cell x, Cell y, Cell pin, Cell name, Cell part, Cell net) {
    return {x, y, pin, name, part, 1.0, net, QStringLiteral("(T)")};
}

LoadedBoard load(BoardTables tables) {
    return loadBoardFile(BoardDatabase(kFile, std::move(tables)), 900, 600, Settings{});
}

TEST(BoardLoaderRows, PlainRowsAndConvertedCellsGiveTheSameRecords) {
    // The same pins twice: as plain values, and with X stored as text and Name as numbers, which
    // are read through the conversions. Pin 2.5 rounds half to even on both readings.
    const auto S = [](const char* s) { return Cell(QString::fromLatin1(s)); };
    const LoadedBoard plain =
        load(boardWith(pinTable(D, T,
                                {pinRow(1.5, 2.0, 1.0, S("7"), S("U1"), S("GND")),
                                 pinRow(2.25, 3.0, 2.5, S("8"), S("U1"), S("NET1")),
                                 pinRow(9.0, 7.5, -3.0, S("9"), S("U2"), S("GND"))})));
    const LoadedBoard converted =
        load(boardWith(pinTable(T, D,
                                {pinRow(S("1.5"), 2.0, 1.0, 7.0, S("U1"), S("GND")),
                                 pinRow(S("2.25"), 3.0, 2.5, 8.0, S("U1"), S("NET1")),
                                 pinRow(S("9"), 7.5, -3.0, 9.0, S("U2"), S("GND"))})));
    const PinRecords& a = plain.board.top.pins;
    const PinRecords& b = converted.board.top.pins;
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(a.info(1).pin, 2);
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a.place(i).x, b.place(i).x);
        EXPECT_EQ(a.place(i).y, b.place(i).y);
        EXPECT_EQ(a.info(i).pin, b.info(i).pin);
        EXPECT_EQ(a.info(i).layer, b.info(i).layer);
        EXPECT_EQ(plain.board.text(a.info(i).name), converted.board.text(b.info(i).name));
        EXPECT_EQ(plain.board.text(a.info(i).part), converted.board.text(b.info(i).part));
        EXPECT_EQ(plain.board.text(a.info(i).net), converted.board.text(b.info(i).net));
    }
}

TEST(BoardLoaderRows, ARowThatCannotBeReadFailsWithItsCellsOwnMessage) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* field;
        int column;  // in the pin table
        Cell cell;
    };
    const Case cases[] = {
        {"X", 0, null},      {"Y", 1, null},       {"Pin", 2, null},
        {"Pin", 2, 40000.0}, {"Pin", 2, -32769.0}, {"Pin", 2, nan},
        {"Name", 3, null},   {"Part", 4, null},    {"Net", 6, null},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const auto row = [](int n) {
            return pinRow(n * 1.0, n * 1.0, double(n), QString::number(n), QStringLiteral("U1"),
                          QStringLiteral("GND"));
        };
        std::vector<std::vector<Cell>> rows = {row(1), row(2), row(3), row(4)};
        rows[2][size_t(c.column)] = c.cell;
        const BoardTables tables = boardWith(test::pinTable(rows));

        // What the cell's own conversion says of it.
        const QueryResult pins = BoardDatabase(kFile, tables).run(BoardQuery::TopPins);
        const int field = pins.field(QString::fromLatin1(c.field));
        QString expected;
        try {
            if (field <= 1)
                pins.toScaled(2, field, 1);
            else if (field == 2)
                pins.toInt16(2, field);
            else
                pins.toText(2, field);
        } catch (const BoardError& e) {
            expected = e.message();
        }
        ASSERT_TRUE(expected.contains(QStringLiteral("row 3"))) << expected.toStdString();

        QString message;
        try {
            load(tables);
        } catch (const BoardError& e) {
            message = e.message();
        }
        EXPECT_EQ(message, expected);
    }
}

}  // namespace
}  // namespace quillon
