#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "jet/JetTable.h"

namespace quillon::jet {

// Writes the tables as a new Jet 4 database at path, replacing any file there only when the
// whole database was written. Throws std::runtime_error naming the file, and the table, column
// and row where a value does not fit its column.
void writeDatabase(const QString& path, const std::vector<Table>& tables);

// The two halves of writeDatabase, for a caller that names the source of a value that does not
// fit: the database's bytes (throws std::runtime_error naming the table, row and column), and
// writing them to path (throws naming the file).
std::vector<uint8_t> databaseBytes(const std::vector<Table>& tables);
void writeDatabaseBytes(const QString& path, const std::vector<uint8_t>& bytes);

}  // namespace quillon::jet
