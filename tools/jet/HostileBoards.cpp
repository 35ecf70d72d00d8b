/*
 * Builds a sound synthetic board and then alters one thing in it, chosen by the shape: a column's
 * declared type, its values, the looping mark on its long values, or an added column. Tables and
 * columns are looked up by name, and a name that is not found throws, so a renamed column shows up
 * at once instead of giving an unaltered board.
 */
#include "jet/HostileBoards.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "jet/SyntheticBoard.h"

namespace quillon::jet {
namespace {

// The reference points into the vector, so it holds only while no table is added to or removed
// from board.
Table& table(std::vector<Table>& board, const char* name) {
    for (Table& t : board)
        if (t.name == QLatin1String(name)) return t;
    throw std::runtime_error(std::string("a synthetic board has no table ") + name);
}

int column(const Table& t, const char* name) {
    for (std::size_t c = 0; c < t.columns.size(); ++c)
        if (t.columns[c].name == QLatin1String(name)) return static_cast<int>(c);
    throw std::runtime_error(std::string("a synthetic table has no column ") + name);
}

// Sets every value of the column to value, and its type to type.
void fill(Table& t, const char* name, ColumnType type, const Value& value) {
    // The column's index serves for the cells as well, since a row holds one value per column in
    // the same order.
    const auto c = static_cast<std::size_t>(column(t, name));
    t.columns[c].type = type;
    for (auto& row : t.rows) row[c] = value;
}

}  // namespace

const char* hostileShapeName(HostileShape shape) {
    switch (shape) {
        case HostileShape::NanPartNames:
            return "nan-part-names";
        case HostileShape::InfiniteLayout:
            return "infinite-layout";
        case HostileShape::HugeNail:
            return "huge-nail";
        case HostileShape::LoopingMemos:
            return "looping-memos";
        case HostileShape::BinaryGrid:
            return "binary-grid";
        case HostileShape::UnreadLoopingMemos:
            return "unread-looping-memos";
        case HostileShape::UntypedLayer:
            return "untyped-layer";
    }
    // Reached only by a value outside the enumeration, as the switch covers every shape.
    return "?";
}

std::vector<Table> hostileBoard(HostileShape shape, int pins) {
    SyntheticBoardOptions options;
    options.pins = pins;
    // Integer division gives 0 for small boards, hence the floor of 1: 30 pins make 1 part and 3
    // nails. HugeNail below needs a first nail to alter.
    options.parts = std::max(1, pins / 50);
    options.nails = std::max(1, pins / 10);
    std::vector<Table> board = syntheticBoard(options);
    Table& pin = table(board, "pin");
    Table& nail = table(board, "Nail");
    switch (shape) {
        case HostileShape::NanPartNames:
            fill(pin, "Part", ColumnType::Double, std::numeric_limits<double>::quiet_NaN());
            break;
        case HostileShape::InfiniteLayout:
            fill(table(board, "layout"), "x", ColumnType::Double,
                 std::numeric_limits<double>::infinity());
            break;
        case HostileShape::HugeNail:
            nail.rows.front()[static_cast<std::size_t>(column(nail, "X"))] = -1e308;
            break;
        case HostileShape::LoopingMemos: {
            const auto net = static_cast<std::size_t>(column(pin, "Net"));
            pin.columns[net].type = ColumnType::Memo;
            pin.columns[net].loopingLongValues = true;
            break;
        }
        case HostileShape::BinaryGrid:
            table(board, "Nail").columns[static_cast<std::size_t>(column(nail, "Grid"))].type =
                ColumnType::Binary;
            break;
        case HostileShape::UnreadLoopingMemos: {
            Column notes{QStringLiteral("Notes"), ColumnType::Memo};
            notes.loopingLongValues = true;
            pin.columns.push_back(notes);
            // Each row needs a value for the new column, or rows and columns would no longer match
            // in number.
            for (auto& row : pin.rows) row.emplace_back(QStringLiteral("looping"));
            break;
        }
        case HostileShape::UntypedLayer:
            pin.columns[static_cast<std::size_t>(column(pin, "Layer"))].type = ColumnType::Untyped;
            break;
    }
    return board;
}

}  // namespace quillon::jet
