/*
 * Turns rows given as plain structs into database tables and writes them to a file in a temporary
 * folder. A test fills a BoardSpec, or starts from the example and changes it, and writeBoard
 * passes it through boardTables to the jet writer. Cells are matched to columns by position alone,
 * so each row must be built in the order of its table's columns.
 */
#pragma once
// Small board files written for a test, from rows given in code.
#include <QString>
#include <QTemporaryDir>
#include <vector>

#include "jet/JetWriter.h"

namespace quillon::test {

struct LayoutRow {
    double x, y, r;
    int group;
};
struct PinRow {
    double x, y;
    int pin, layer;
    const char* name;
    const char* net;
    const char* part;
    const char* tb;
};
struct NailRow {
    double x, y;
    const char* grid;
    const char* nail;
    const char* net;
    const char* type;
    const char* tb;
};

struct BoardSpec {
    std::vector<LayoutRow> layout;
    std::vector<PinRow> pins;
    std::vector<NailRow> nails;
    // False leaves out both the Group column and its cell in each row; the group values are then
    // ignored.
    bool withGroup = true;
    // False leaves out the whole table, which differs from an empty nails list: that still writes
    // a Nail table with no rows.
    bool withNailTable = true;
};

inline std::vector<jet::Table> boardTables(const BoardSpec& spec) {
    using jet::Column;
    using jet::ColumnType;
    std::vector<jet::Table> tables(1);
    // This reference points into the vector, and the push_back of the pin table may move its
    // elements, so the layout table must be finished before that.
    jet::Table& layout = tables[0];
    layout.name = QStringLiteral("layout");
    layout.columns = {{QStringLiteral("x"), ColumnType::Double},
                      {QStringLiteral("y"), ColumnType::Double},
                      {QStringLiteral("r"), ColumnType::Double}};
    if (spec.withGroup) layout.columns.push_back({QStringLiteral("Group"), ColumnType::Long});
    for (const auto& r : spec.layout) {
        std::vector<jet::Value> row{r.x, r.y, r.r};
        // Same condition as for the column above, so that rows and columns keep the same length,
        // three or four.
        if (spec.withGroup) row.push_back(qint64(r.group));
        layout.rows.push_back(std::move(row));
    }
    jet::Table pin;
    pin.name = QStringLiteral("pin");
    pin.columns = {
        {QStringLiteral("X"), ColumnType::Double},  {QStringLiteral("Y"), ColumnType::Double},
        {QStringLiteral("Pin"), ColumnType::Long},  {QStringLiteral("Layer"), ColumnType::Long},
        {QStringLiteral("Name"), ColumnType::Text}, {QStringLiteral("Net"), ColumnType::Text},
        {QStringLiteral("Part"), ColumnType::Text}, {QStringLiteral("tb"), ColumnType::Text}};
    // Eight cells in the order of the eight columns. The texts are read as UTF-8, and a null
    // pointer gives a null QString.
    for (const auto& p : spec.pins)
        pin.rows.push_back({p.x, p.y, qint64(p.pin), qint64(p.layer), QString::fromUtf8(p.name),
                            QString::fromUtf8(p.net), QString::fromUtf8(p.part),
                            QString::fromUtf8(p.tb)});
    tables.push_back(std::move(pin));
    if (spec.withNailTable) {
        jet::Table nail;
        nail.name = QStringLiteral("Nail");
        nail.columns = {{QStringLiteral("X"), ColumnType::Double},
                        {QStringLiteral("Y"), ColumnType::Double},
                        {QStringLiteral("Grid"), ColumnType::Text},
                        {QStringLiteral("Nail"), ColumnType::Text},
                        {QStringLiteral("NetName"), ColumnType::Text},
                        {QStringLiteral("Type"), ColumnType::Text},
                        {QStringLiteral("tb"), ColumnType::Text}};
        for (const auto& n : spec.nails)
            nail.rows.push_back({n.x, n.y, QString::fromUtf8(n.grid), QString::fromUtf8(n.nail),
                                 QString::fromUtf8(n.net), QString::fromUtf8(n.type),
                                 QString::fromUtf8(n.tb)});
        tables.push_back(std::move(nail));
    }
    return tables;
}

// The board of the worked example: an outline from (0, 0) to (10, 5), pins and nails inside.
inline BoardSpec exampleBoard() {
    BoardSpec s;
    // Five points for four corners: the last repeats (0, 0) to close the outline.
    s.layout = {{0, 0, 1, 1}, {10, 0, 1, 1}, {10, 5, 1, 1}, {0, 5, 1, 1}, {0, 0, 1, 1}};
    // U1 is on layer 1, R1 on layer 2 and J1 on layer 0. GND and N1 each join two pins of
    // different parts, while VCC has a single pin.
    s.pins = {{2, 2, 1, 1, "1", "GND", "U1", "(T)"},
              {3, 2, 2, 1, "2", "VCC", "U1", "(T)"},
              {5, 3, 1, 2, "1", "GND", "R1", "(B)"},
              {6, 3, 2, 2, "2", "N1", "R1", "(B)"},
              {8, 4, 1, 0, "1", "N1", "J1", "(T)"}};
    // Each nail sits exactly on a GND pin, at (2, 2) on U1 and (5, 3) on R1. The text "N1" is both
    // a nail here and a net above.
    s.nails = {{2, 2, "A1", "N1", "GND", "P100", "(T)"}, {5, 3, "B2", "N2", "GND", "P75", "(B)"}};
    return s;
}

// The file lies inside dir, which by default deletes its contents when destroyed, so dir must
// outlive each use of the returned path.
inline QString writeBoard(const QTemporaryDir& dir, const QString& name, const BoardSpec& spec) {
    const QString path = dir.filePath(name);
    jet::writeDatabase(path, boardTables(spec));
    return path;
}

}  // namespace quillon::test
