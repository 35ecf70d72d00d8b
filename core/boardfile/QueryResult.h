#pragma once
// The result of one board query: rows and named fields, with the conversions the loader applies.
// Every conversion that fails throws BoardError naming the file, the table or query, the column
// and the row.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <vector>

#include "boardfile/BoardTables.h"

namespace quillon {

class TextCache;
class TextPool;

class QueryResult {
public:
    // What the rows are, for the messages.
    enum class Origin {
        TableRows,  // rows of a table (select *): messages give the table's row number
        Extent,     // the one row of an aggregate over a whole table
        Parts,      // one row a part: messages name the part
    };

    QueryResult() = default;
    // A result over table (kept alive by owner). rows: the table rows in result order, or all
    // rows in natural order when allRows. For Parts, sourceRows gives for each result row the
    // table row whose part name it shows.
    QueryResult(QString file, std::shared_ptr<const void> owner, const BoardTable* table,
                Origin origin, QString sourceTable, std::vector<uint32_t> rows, bool allRows);

    qsizetype rowCount() const { return allRows_ ? table_->rows : qsizetype(rows_.size()); }
    int fieldCount() const { return table_ ? int(table_->columns.size()) : 0; }
    QString fieldName(int field) const;
    // The column of that name, without regard to case; throws BoardError when there is none.
    int field(QStringView name) const;

    bool isNull(qsizetype row, int field) const;
    // A number; text that reads as a number. Null or other text throws.
    double toDouble(qsizetype row, int field) const;
    // A coordinate: the number as toDouble reads it, times scale. Throws as toDouble does, and
    // when the value or the product is not a finite number (inf, NaN, 1e308 x 1000).
    double toScaled(qsizetype row, int field, double scale) const;
    // To the nearest whole number, halves to even. Null, non-numeric text and values outside
    // -32768..32767 throw.
    int16_t toInt16(qsizetype row, int field) const;
    // The value's text form, numbers included. Null throws.
    QString toText(qsizetype row, int field) const;
    // The same, through a cache of texts already made: a repeated text (a part name, a net, a
    // pin name) shares the cached string instead of allocating its own.
    QString toText(qsizetype row, int field, TextCache& cache) const;
    // The same, kept in a board's texts: the id of the value's text form.
    uint32_t toText(qsizetype row, int field, TextPool& texts) const;
    // The value's text form read as a double (how `r` is read).
    double textToDouble(qsizetype row, int field) const;
    // The number at the start of the value's text form (quillon::leadingNumber; a text that
    // does not begin with a number is 0), then to 16 bits like toInt16 (how `Group` is read).
    int16_t leadingInt16(qsizetype row, int field) const;

    // True when the field holds numbers (not texts); for tools that keep the types.
    bool isNumberField(int field) const;
    // True for a column that no query reads: the reader does not send its values, which all
    // read as null.
    bool isUnreadField(int field) const;
    // The stored number, for number fields (no conversion, no check beyond null).
    double number(qsizetype row, int field) const;

    // The stored column of a field, and the table row of a result row: for the loader, which
    // reads a row whose cells all hold plain values straight from the columns, and any other
    // row through the conversions above. Throws, as they do, for a field that is not there.
    const TableColumn& column(int field) const;
    qsizetype tableRow(qsizetype row) const { return allRows_ ? row : qsizetype(rows_[row]); }

private:
    QString where(qsizetype row, int field) const;
    void requireValue(qsizetype row, int field) const;
    int16_t to16(double v, qsizetype row, int field, const QString& shown) const;

    QString file_;
    std::shared_ptr<const void> owner_;
    const BoardTable* table_ = nullptr;
    Origin origin_ = Origin::TableRows;
    QString sourceTable_;
    std::vector<uint32_t> rows_;
    bool allRows_ = true;
};

}  // namespace quillon
