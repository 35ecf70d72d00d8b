#pragma once
// The in-memory form of a Jet 4 database to write: tables of typed columns and rows of values.
#include <QString>
#include <QtGlobal>
#include <variant>
#include <vector>

namespace quillon::jet {

enum class ColumnType { Double, Long, Int, Single, Text };

struct Column {
    QString name;
    ColumnType type = ColumnType::Text;
    int textLength = 255;  // characters; used by Text columns only (1..255)
};

// std::monostate is NULL. Numbers go to numeric columns; text columns take text or numbers (stored
// as the number's text).
using Value = std::variant<std::monostate, double, qint64, QString>;

struct Table {
    QString name;
    std::vector<Column> columns;
    std::vector<std::vector<Value>> rows;  // written in this order; each row has one value a column
};

}  // namespace quillon::jet
