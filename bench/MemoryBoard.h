#pragma once
// A synthetic board's tables made in memory as a read would leave them, for boards past what the
// viewer takes from a file (1,048,576 rows a table, 64 MB of values): the loader then fits them
// as it fits a board read from a file.
#include "BenchBoards.h"
#include "boardfile/BoardDatabase.h"
#include "boardfile/BoardTables.h"

namespace quillon::bench {

inline BoardTable boardTable(const jet::Table& t) {
    BoardTable out;
    out.name = t.name;
    out.exists = true;
    out.rows = qsizetype(t.rows.size());
    for (size_t c = 0; c < t.columns.size(); ++c) {
        TableColumn col;
        col.name = t.columns[c].name;
        switch (t.columns[c].type) {
            case jet::ColumnType::Double:
                col.kind = ColumnKind::Double;
                break;
            case jet::ColumnType::Single:
                col.kind = ColumnKind::Single;
                break;
            case jet::ColumnType::Long:
            case jet::ColumnType::Int:
                col.kind = ColumnKind::Integer;
                break;
            default:
                col.kind = ColumnKind::Text;
        }
        for (const auto& row : t.rows) {
            const jet::Value& v = row[c];
            col.present.push_back(!std::holds_alternative<std::monostate>(v));
            if (col.isText()) {
                if (const auto* s = std::get_if<QString>(&v))
                    col.chars.insert(col.chars.end(), s->utf16(), s->utf16() + s->size());
                col.textEnd.push_back(uint32_t(col.chars.size()));
            } else if (const auto* d = std::get_if<double>(&v)) {
                col.numbers.push_back(*d);
            } else if (const auto* i = std::get_if<qint64>(&v)) {
                col.numbers.push_back(double(*i));
            } else {
                col.numbers.push_back(0);
            }
        }
        out.columns.push_back(std::move(col));
    }
    return out;
}

// The tables of the synthetic board the benchmark boards are made from, with that many pins.
inline BoardDatabase memoryBoard(int pins) {
    const std::vector<jet::Table> tables = jet::syntheticBoard(benchBoardOptions(pins));
    BoardTables t;
    t.layout = boardTable(tables[0]);
    t.pin = boardTable(tables[1]);
    t.nail = boardTable(tables[2]);
    return BoardDatabase(QStringLiteral("pins-%1 (in memory)").arg(pins), std::move(t));
}

}  // namespace quillon::bench
