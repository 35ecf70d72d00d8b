#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

#include "jet/JetTable.h"

namespace quillon::jet {

// Reads a JSON text description of tables:
//   {"tables":[{"name":"pin",
//               "columns":[{"name":"X","type":"double"},{"name":"Name","type":"text","length":50}],
//               "rows":[[1.5,"A1"],[null,""]]}]}
// Column types: double, long, int, single, text ("length" in characters, 255 when left out).
// A JSON number is a number, a string is text, null is NULL. Throws std::runtime_error naming
// the file and the place of the fault.
std::vector<Table> readDescription(const QString& jsonPath);

// The same from JSON text already read; source names it in messages.
std::vector<Table> parseDescription(const QByteArray& json, const QString& source);

}  // namespace quillon::jet
