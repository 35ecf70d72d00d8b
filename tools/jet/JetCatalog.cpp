/*
 * Supplies the catalog table's definition and its contents as two separate pieces. Rows are filled
 * by position, so the column order in the definition and the indexes used when making a row must
 * change together. The rows form a tree through their ids: the containers hang from a root id that
 * has no row of its own here, and the tables hang from the first container.
 */
#include "JetCatalog.h"

#include "JetBytes.h"
#include "JetHeader.h"

namespace quillon::jet::detail {

namespace {

// Equals -2147483648, whose low 32 bits are 0x80000000; as a negative number it fits the signed
// four-byte Flags column.
constexpr qint64 kSystemObject = -0x7FFFFFFF - 1;  // Flags 0x80000000
constexpr qint64 kTablesContainer = 0x0F000001;
constexpr qint64 kRootContainer = 0x0F000000;
constexpr qint64 kTableType = 1;
constexpr qint64 kContainerType = 3;

std::vector<Value> catalogRow(qint64 id, qint64 parent, const QString& name, qint64 type,
                              qint64 flags) {
    // One value per entry of kColumns, 17 in all. Index 6 (Owner) and those from 8 on keep a
    // default Value.
    std::vector<Value> row(17);
    row[0] = id;
    row[1] = parent;
    row[2] = name;
    row[3] = type;
    row[4] = kCreationDate;
    row[5] = kCreationDate;
    row[7] = flags;
    return row;
}

}  // namespace

TableSpec catalogSpec() {
    struct Def {
        const char* name;
        uint8_t type;
        int length;
    };
    static const Def kColumns[] = {
        {"Id", kLong, 4},
        {"ParentId", kLong, 4},
        {"Name", kText, 510},
        {"Type", kInt, 2},
        {"DateCreate", kDateTime, 8},
        {"DateUpdate", kDateTime, 8},
        {"Owner", kBinary, 255},
        {"Flags", kLong, 4},
        {"Database", kMemo, 0},
        {"Connect", kMemo, 0},
        {"ForeignName", kText, 510},
        {"RmtInfoShort", kBinary, 255},
        {"RmtInfoLong", kOle, 0},
        {"Lv", kOle, 0},
        {"LvProp", kOle, 0},
        {"LvModule", kOle, 0},
        {"LvExtra", kOle, 0},
    };
    TableSpec spec;
    spec.name = QStringLiteral("MSysObjects");
    spec.system = true;
    for (const Def& d : kColumns) {
        ColumnSpec c;
        c.name = QString::fromLatin1(d.name);
        c.type = d.type;
        c.length = d.length;
        c.extraFlags = 0x10;  // as in Access's own system table
        spec.columns.push_back(c);
    }
    layOut(spec);
    return spec;
}

// The two vectors run in parallel: definitionPages needs an entry for each name.
std::vector<std::vector<Value>> catalogRows(const std::vector<QString>& tableNames,
                                            const std::vector<uint32_t>& definitionPages) {
    std::vector<std::vector<Value>> rows;
    rows.push_back(catalogRow(kTablesContainer, kRootContainer, QStringLiteral("Tables"),
                              kContainerType, kSystemObject));
    rows.push_back(catalogRow(kTablesContainer + 1, kRootContainer, QStringLiteral("Databases"),
                              kContainerType, kSystemObject));
    rows.push_back(catalogRow(kTablesContainer + 2, kRootContainer, QStringLiteral("Relationships"),
                              kContainerType, kSystemObject));
    rows.push_back(catalogRow(kCatalogPage, kTablesContainer, QStringLiteral("MSysObjects"),
                              kTableType, kSystemObject));
    // A table's id is its definition page, so one defined on page 9 gets id 9; flags of 0 set it
    // apart from the system objects above.
    for (std::size_t i = 0; i < tableNames.size(); ++i)
        rows.push_back(
            catalogRow(definitionPages[i], kTablesContainer, tableNames[i], kTableType, 0));
    return rows;
}

}  // namespace quillon::jet::detail
