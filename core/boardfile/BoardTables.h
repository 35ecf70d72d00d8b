#pragma once
// The three board tables as the reader process sent them, decoded and checked: columns of numbers
// (double and a presence flag a row) or of texts (UTF-16 in one buffer), rows in the table's
// natural order. The queries run over these.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

#include "model/BulkAllocator.h"

namespace quillon {

// How a column's values were stored in the file; decides the text form of numbers.
enum class ColumnKind : uint8_t {
    Double,
    Single,
    Integer,
    Boolean,
    Currency,
    DateTime,
    Text,
    Other,
    NotSent,  // a column that no query reads: the reader does not send its values
};

struct TableColumn {
    QString name;
    ColumnKind kind = ColumnKind::Double;
    BulkVector<uint8_t> present;   // 1 where the row has a value, 0 where null (none: not sent)
    BulkVector<double> numbers;    // number kinds: one a row (0 where null)
    BulkVector<uint32_t> textEnd;  // Text: where row i's text ends (it starts where i-1's ends)
    BulkVector<char16_t> chars;    // Text: every row's characters, one after the other

    bool isText() const { return kind == ColumnKind::Text; }
    bool isNumber() const {
        return kind != ColumnKind::Text && kind != ColumnKind::Other && kind != ColumnKind::NotSent;
    }
    // Whether the row has a value; a column not sent has none.
    bool has(size_t row) const { return row < present.size() && present[row]; }
    QStringView text(qsizetype row) const {
        const uint32_t begin = row == 0 ? 0 : textEnd[row - 1];
        return QStringView(chars.data() + begin, textEnd[row] - begin);
    }
};

struct BoardTable {
    QString name;         // the name the queries use: layout, pin, Nail
    bool exists = false;  // false when the file has no table of that name
    qsizetype rows = 0;
    std::vector<TableColumn> columns;

    // The index of the column of that name, without regard to case; -1 when there is none.
    int find(QStringView column) const;
};

struct BoardTables {
    BoardTable layout;
    BoardTable pin;
    BoardTable nail;
};

}  // namespace quillon
