// Loads at the edges of the board file format: what the loader reads only when there are rows,
// and a layout whose rows give no extent.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>

#include "TestBoards.h"
#include "boardfile/BoardError.h"
#include "boardfile/BoardLoader.h"

using namespace quillon;
using namespace quillon::test;

namespace {

QString write(const QTemporaryDir& dir, const QString& name, const std::vector<jet::Table>& t) {
    const QString path = dir.filePath(name);
    jet::writeDatabase(path, t);
    return path;
}

void dropColumn(jet::Table& table, const QString& name) {
    for (size_t c = 0; c < table.columns.size(); ++c)
        if (table.columns[c].name == name) {
            table.columns.erase(table.columns.begin() + std::ptrdiff_t(c));
            for (auto& row : table.rows) row.erase(row.begin() + std::ptrdiff_t(c));
            return;
        }
}

}  // namespace

// Fields are looked up only when there are rows to read: an empty Nail table without the Grid
// column (which only the rows' reading needs) loads, with the notices of its two empty results.
TEST(BoardLoaderEdges, AnEmptyNailTableWithoutGridLoadsWithItsTwoNotices) {
    QTemporaryDir dir;
    BoardSpec spec = exampleBoard();
    spec.nails.clear();
    std::vector<jet::Table> tables = boardTables(spec);
    ASSERT_EQ(tables[2].name, QStringLiteral("Nail"));
    dropColumn(tables[2], QStringLiteral("Grid"));
    const LoadedBoard l =
        loadBoardFile(write(dir, QStringLiteral("b.qln"), tables), 900, 600, Settings{});
    EXPECT_EQ(l.notices, (QStringList{QStringLiteral("No fond the Bottom nail"),
                                      QStringLiteral("No fond the Top Nail")}));
    EXPECT_TRUE(l.board.top.nails.isPlaceholder());
    EXPECT_TRUE(l.board.bottom.nails.isPlaceholder());
    EXPECT_EQ(l.board.top.pins.size(), 3u);

    // With a row to read, the missing column is named.
    spec.nails = {{2, 2, "A1", "N1", "GND", "P100", "(T)"}};
    tables = boardTables(spec);
    dropColumn(tables[2], QStringLiteral("Grid"));
    try {
        loadBoardFile(write(dir, QStringLiteral("c.qln"), tables), 900, 600, Settings{});
        ADD_FAILURE() << "loaded";
    } catch (const BoardError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Grid"))) << e.message().toStdString();
    }
}

// A layout table with rows but no usable extent is told as such, naming the axis; only a table
// without rows "has no rows".
TEST(BoardLoaderEdges, ALayoutWithoutAUsableExtentSaysSo) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        jet::Value x, y;  // every row's x and y
        const char* says;
    };
    const Case cases[] = {
        {"nullx.qln", std::monostate{}, 1.0, "usable x value"},
        {"nully.qln", 1.0, std::monostate{}, "usable y value"},
        {"nullxy.qln", std::monostate{}, std::monostate{}, "usable x or y value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<jet::Table> tables = boardTables(exampleBoard());
        for (auto& row : tables[0].rows) {
            row[0] = c.x;
            row[1] = c.y;
        }
        const QString path = write(dir, QString::fromLatin1(c.name), tables);
        try {
            loadBoardFile(path, 900, 600, Settings{});
            ADD_FAILURE() << "loaded";
        } catch (const BoardError& e) {
            const QString m = e.message();
            EXPECT_TRUE(m.contains(path)) << m.toStdString();
            EXPECT_TRUE(m.contains(QStringLiteral("no outline"))) << m.toStdString();
            EXPECT_TRUE(m.contains(QString::fromLatin1(c.says))) << m.toStdString();
            EXPECT_FALSE(m.contains(QStringLiteral("no rows"))) << m.toStdString();
        }
    }
}
