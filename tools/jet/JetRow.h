#pragma once
// Table layouts as stored in a table definition, and the encoding of one row.
#include <QString>
#include <cstdint>
#include <vector>

#include "jet/JetTable.h"

namespace quillon::jet::detail {

struct ColumnSpec {
    QString name;
    uint8_t type = 0;     // TypeCode
    int length = 0;       // bytes: fixed size, text 2 x characters, memo/OLE 0
    bool fixed = false;   // stored in the fixed area
    int fixedOffset = 0;  // fixed columns: offset in the fixed area
    int varIndex = 0;     // variable columns: their order among the variable columns
    uint8_t extraFlags = 0;
    uint32_t loopAddress = 0;  // memo with looping long values: (page << 8) | row of the loop
};

struct TableSpec {
    QString name;
    std::vector<ColumnSpec> columns;  // in column-number order
    bool system = false;
    int fixedSize = 0;
    int varCount = 0;
};

// Fills the offsets and counts of the columns of spec (given name, type and length).
void layOut(TableSpec& spec);

// The stored layout of a user table; throws std::runtime_error for a table that Jet cannot hold.
TableSpec specFor(const Table& table);

class RowEncoder {
public:
    explicit RowEncoder(const TableSpec& spec) : spec_(spec) {}
    // Replaces out with the stored row. Throws std::runtime_error naming the table, the row
    // (counted from 1) and the column when a value does not fit its column.
    void encode(const std::vector<Value>& row, std::size_t rowIndex,
                std::vector<uint8_t>& out) const;

private:
    const TableSpec& spec_;
};

}  // namespace quillon::jet::detail
