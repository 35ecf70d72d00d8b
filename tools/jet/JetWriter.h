#pragma once
#include <QString>
#include <vector>

#include "jet/JetTable.h"

namespace quillon::jet {

// Writes the tables as a new Jet 4 database at path, replacing any file there only when the
// whole database was written. Throws std::runtime_error naming the file, and the table, column
// and row where a value does not fit its column.
void writeDatabase(const QString& path, const std::vector<Table>& tables);

}  // namespace quillon::jet
