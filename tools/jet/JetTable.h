#pragma once
// The in-memory form of a Jet 4 database to write: tables of typed columns and rows of values.
#include <QString>
#include <QtGlobal>
#include <variant>
#include <vector>

namespace quillon::jet {

// Memo: long texts, stored within the row. Binary: bytes (written from texts, as their UTF-8).
// Untyped: type code 0, which is no Jet type, with one fixed byte a value (whole numbers 0 to
// 255), as only a damaged file declares it.
enum class ColumnType { Double, Long, Int, Single, Text, Memo, Binary, Untyped };

struct Column {
    QString name;
    ColumnType type = ColumnType::Text;
    int textLength = 255;  // characters; used by Text columns only (1..255)
    // Memo only, for hostile files: every value that is not NULL is written as a chain of
    // long-value rows whose one row points back to itself, stating a length of 16 MB.
    bool loopingLongValues = false;
};

// std::monostate is NULL. Numbers go to numeric columns; text, memo and binary columns take text
// or numbers (stored as the number's text).
using Value = std::variant<std::monostate, double, qint64, QString>;

struct Table {
    QString name;
    std::vector<Column> columns;
    std::vector<std::vector<Value>> rows;  // written in this order; each row has one value a column
};

}  // namespace quillon::jet
