/*
 * Turns rows of variant cells into the column-wise storage of a BoardTable, so a query can run on
 * hand-written values. makeTable does the conversion, while pinTable, layoutTable and nailTable
 * only fix the table name and column kinds, so cells must come in their column order. A table with
 * no rows still exists here, unlike the one missingTable returns.
 */
#pragma once
// Builds board tables in memory for the query and conversion tests: a table is a list of typed
// columns and rows of cells (null, number or text).
#include <QString>
#include <initializer_list>
#include <utility>
#include <variant>
#include <vector>

#include "boardfile/BoardTables.h"

namespace quillon::test {

using Cell = std::variant<std::monostate, double, QString>;
inline const Cell null{};

struct ColumnSpec {
    QString name;
    ColumnKind kind;
};

inline BoardTable makeTable(const QString& name, std::vector<ColumnSpec> columns,
                            std::vector<std::vector<Cell>> rows) {
    BoardTable t;
    t.name = name;
    t.exists = true;
    t.rows = static_cast<qsizetype>(rows.size());
    for (const auto& spec : columns) {
        TableColumn c;
        c.name = spec.name;
        c.kind = spec.kind;
        t.columns.push_back(std::move(c));
    }
    for (const auto& row : rows) {
        for (size_t i = 0; i < t.columns.size(); ++i) {
            TableColumn& c = t.columns[i];
            // A row shorter than the column list throws std::out_of_range; extra cells are
            // ignored.
            const Cell& cell = row.at(i);
            c.present.push_back(!std::holds_alternative<std::monostate>(cell));
            if (c.isText()) {
                // A number in a text column adds no characters, so it is stored as present but
                // empty text.
                if (const auto* s = std::get_if<QString>(&cell))
                    c.chars.insert(c.chars.end(), s->utf16(), s->utf16() + s->size());
                // The running end is pushed for nulls too, so entry i belongs to row i: "ab",
                // null, "c" give 2, 2, 3.
                c.textEnd.push_back(static_cast<uint32_t>(c.chars.size()));
            } else {
                const auto* d = std::get_if<double>(&cell);
                // The 0.0 only keeps the rows aligned; for a null, present is what tells it from a
                // stored zero.
                c.numbers.push_back(d ? *d : 0.0);
            }
        }
    }
    return t;
}

inline BoardTable missingTable(const QString& name) {
    BoardTable t;
    t.name = name;
    return t;
}

// A pin table with the usual columns: X, Y, Pin, Name, Part, Layer, Net, tb.
inline BoardTable pinTable(std::vector<std::vector<Cell>> rows) {
    const auto D = ColumnKind::Double, T = ColumnKind::Text;
    return makeTable(QStringLiteral("pin"),
                     {{"X", D},
                      {"Y", D},
                      {"Pin", D},
                      {"Name", T},
                      {"Part", T},
                      {"Layer", D},
                      {"Net", T},
                      {"tb", T}},
                     std::move(rows));
}

inline BoardTable layoutTable(std::vector<std::vector<Cell>> rows) {
    const auto D = ColumnKind::Double;
    return makeTable(QStringLiteral("layout"), {{"x", D}, {"y", D}, {"r", D}}, std::move(rows));
}

inline BoardTable nailTable(std::vector<std::vector<Cell>> rows) {
    const auto D = ColumnKind::Double, T = ColumnKind::Text;
    return makeTable(
        QStringLiteral("Nail"),
        {{"X", D}, {"Y", D}, {"Grid", T}, {"Nail", T}, {"NetName", T}, {"Type", T}, {"tb", T}},
        std::move(rows));
}

}  // namespace quillon::test
