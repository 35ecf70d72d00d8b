/*
 * Turns a cell, given by result row and field index, into the value the loader needs, or throws a
 * BoardError that says where the cell is. A caller gets the index from field() and passes it to
 * the conversions. These use requireValue to turn away null and binary values, and tableRow() to
 * find the row in the table, which may differ from the result row unless allRows_ is set. Rows
 * have to lie below rowCount(). owner_ keeps the table behind the bare pointer alive.
 */
#include "boardfile/QueryResult.h"

#include <cmath>

#include "boardfile/BoardError.h"
#include "boardfile/BoardMessages.h"
#include "boardfile/TextCache.h"
#include "boardfile/ValueText.h"
#include "model/LeadingNumber.h"
#include "model/Rounding.h"
#include "model/TextPool.h"

namespace quillon {

QueryResult::QueryResult(QString file, std::shared_ptr<const void> owner, const BoardTable* table,
                         Origin origin, QString sourceTable, std::vector<uint32_t> rows,
                         bool allRows)
    : file_(std::move(file)),
      owner_(std::move(owner)),
      table_(table),
      origin_(origin),
      sourceTable_(std::move(sourceTable)),
      rows_(std::move(rows)),
      allRows_(allRows) {}

QString QueryResult::fieldName(int field) const {
    return column(field).name;
}

int QueryResult::field(QStringView name) const {
    const int i = table_ ? table_->find(name) : -1;
    if (i < 0) {
        const QString what = origin_ == Origin::TableRows
                                 ? QStringLiteral("table \"%1\"").arg(sourceTable_)
                                 : QStringLiteral("the query on table \"%1\"").arg(sourceTable_);
        throw BoardError(messages::noField(file_, what, name.toString()));
    }
    return i;
}

const TableColumn& QueryResult::column(int field) const {
    // The accessors fetch their column here, so a bad index throws before the vector is read; the
    // message counts from one, index 2 showing as #3.
    if (!table_ || field < 0 || field >= fieldCount())
        throw BoardError(messages::noField(file_, QStringLiteral("table \"%1\"").arg(sourceTable_),
                                           QStringLiteral("#%1").arg(field + 1)));
    return table_->columns[static_cast<size_t>(field)];
}

QString QueryResult::where(qsizetype row, int field) const {
    const QString name = column(field).name;
    switch (origin_) {
        case Origin::TableRows:
            // The result row becomes the table's row, counted from one: a result row that shows
            // table row 41 is given as 42.
            return messages::cell(sourceTable_, name, tableRow(row) + 1);
        case Origin::Extent:
            return QStringLiteral("\"%1\" of the extent of table \"%2\"").arg(name, sourceTable_);
        case Origin::Parts:
            break;
    }
    // Parts: the first column is the part name itself.
    const TableColumn& names = table_->columns[0];
    if (!names.has(static_cast<size_t>(row)))
        return QStringLiteral("\"%1\" of the part with no name in table \"%2\"")
            .arg(name, sourceTable_);
    const QString part = names.isText()
                             ? messages::quotedValue(names.text(row))
                             : numberText(names.numbers[static_cast<size_t>(row)], names.kind);
    return QStringLiteral("\"%1\" of part \"%2\" in table \"%3\"").arg(name, part, sourceTable_);
}

bool QueryResult::isNull(qsizetype row, int field) const {
    return !column(field).has(static_cast<size_t>(tableRow(row)));
}

void QueryResult::requireValue(qsizetype row, int field) const {
    const TableColumn& col = column(field);
    const auto r = static_cast<size_t>(tableRow(row));
    // Null is tested first, so a column that was not sent, which has no presence flags, ends here
    // as having no value. What passes both tests is a number or a text.
    if (!col.has(r)) throw BoardError(messages::noValue(file_, where(row, field)));
    if (col.kind == ColumnKind::Other)
        throw BoardError(messages::binaryValue(file_, where(row, field)));
}

bool QueryResult::isNumberField(int field) const {
    return column(field).isNumber();
}

bool QueryResult::isUnreadField(int field) const {
    return column(field).kind == ColumnKind::NotSent;
}

double QueryResult::number(qsizetype row, int field) const {
    requireValue(row, field);
    // Callers have to ask isNumberField first, since a Text column keeps its values in chars and
    // not in numbers.
    return column(field).numbers[static_cast<size_t>(tableRow(row))];
}

double QueryResult::toDouble(qsizetype row, int field) const {
    requireValue(row, field);
    const TableColumn& col = column(field);
    const auto r = static_cast<size_t>(tableRow(row));
    if (col.isNumber()) return col.numbers[r];
    const QStringView text = col.text(qsizetype(r));
    if (const auto v = parseNumber(text)) return *v;
    throw BoardError(messages::notNumber(file_, where(row, field), text.toString()));
}

double QueryResult::toScaled(qsizetype row, int field, double scale) const {
    const double v = toDouble(row, field);
    const double scaled = v * scale;
    // One test covers both failures, as inf or NaN times a scale is never finite. 1e306 times 1000
    // overflows to inf while the value itself is finite, so it is reported as too large to scale.
    if (std::isfinite(scaled)) return scaled;
    const TableColumn& col = column(field);
    const QString shown =
        col.isText() ? col.text(tableRow(row)).toString() : numberText(v, col.kind);
    if (!std::isfinite(v)) throw BoardError(messages::notFinite(file_, where(row, field), shown));
    throw BoardError(messages::tooLargeToScale(file_, where(row, field), shown));
}

int16_t QueryResult::to16(double v, qsizetype row, int field, const QString& shown) const {
    if (const auto i = roundToInt16(v)) return *i;
    throw BoardError(messages::outOf16Bits(file_, where(row, field), shown));
}

int16_t QueryResult::toInt16(qsizetype row, int field) const {
    const double v = toDouble(row, field);
    // The value's text is needed only for the message: a board has hundreds of thousands of pins.
    if (const auto i = roundToInt16(v)) return *i;
    // Rounding has already failed, so this call repeats it only to throw, with the text now made
    // for the message.
    return to16(v, row, field, toText(row, field));
}

QString QueryResult::toText(qsizetype row, int field) const {
    requireValue(row, field);
    const TableColumn& col = column(field);
    const auto r = static_cast<size_t>(tableRow(row));
    if (col.isText()) return col.text(qsizetype(r)).toString();
    return numberText(col.numbers[r], col.kind);
}

QString QueryResult::toText(qsizetype row, int field, TextCache& cache) const {
    requireValue(row, field);
    const TableColumn& col = column(field);
    const auto r = static_cast<size_t>(tableRow(row));
    // Only stored texts go through the cache; a number's text is made anew on each call.
    if (col.isText()) return cache.get(col.text(qsizetype(r)));
    return numberText(col.numbers[r], col.kind);
}

uint32_t QueryResult::toText(qsizetype row, int field, TextPool& texts) const {
    requireValue(row, field);
    const TableColumn& col = column(field);
    const auto r = static_cast<size_t>(tableRow(row));
    if (col.isText()) return texts.add(col.text(qsizetype(r)));
    return texts.add(numberText(col.numbers[r], col.kind));
}

double QueryResult::textToDouble(qsizetype row, int field) const {
    // A number is first written in the form of its column's kind and then read back, so the result
    // is what that text says, which need not be the stored double.
    const QString text = toText(row, field);
    if (const auto v = parseNumber(text)) return *v;
    throw BoardError(messages::notNumber(file_, where(row, field), text));
}

int16_t QueryResult::leadingInt16(qsizetype row, int field) const {
    // The text 12abc gives 12 and abc gives 0, neither an error; 40000 is a number but does not
    // fit, so to16 throws with the whole text.
    const QString text = toText(row, field);
    return to16(leadingNumber(text), row, field, text);
}

}  // namespace quillon
