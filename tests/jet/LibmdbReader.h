#pragma once
// Reads a table of a written database back through libmdb, the library the viewer reads with,
// keeping what its command-line tools lose: NULL apart from the empty text, doubles bit for bit.
#include <QString>
#include <QStringList>
#include <vector>

#include "jet/JetTable.h"

namespace quillon::jet::testing {

struct ReadBack {
    QStringList columns;
    std::vector<int> types;  // libmdb's column types
    std::vector<std::vector<Value>>
        rows;  // text as QString, Int/Long as qint64, Single/Double as double
};

// Throws std::runtime_error when libmdb cannot open the file or find the table.
ReadBack readWithLibmdb(const QString& path, const QString& table);

}  // namespace quillon::jet::testing
