/*
 * Turns a JSON text into in-memory tables, stopping at the first fault with an exception that says
 * where it lies. Reading from a file only adds opening it and passing its path on as the source.
 * Tables are built one at a time, columns before rows, because each row is checked against the
 * columns already gathered. Cells are converted by their JSON kind alone, so a value is not
 * compared with its column's type here.
 */
#include "jet/Description.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <stdexcept>

namespace quillon::jet {

namespace {

// Callers carry on without an else or a return after calling this, relying on it never to return.
[[noreturn]] void fail(const QString& source, const QString& what) {
    throw std::runtime_error(QStringLiteral("%1: %2").arg(source, what).toStdString());
}

// The match is exact and case-sensitive. An unknown name also returns Text, so only known tells it
// from a real "text".
ColumnType columnType(const QString& name, bool& known) {
    known = true;
    if (name == QLatin1String("double")) return ColumnType::Double;
    if (name == QLatin1String("long")) return ColumnType::Long;
    if (name == QLatin1String("int")) return ColumnType::Int;
    if (name == QLatin1String("single")) return ColumnType::Single;
    if (name == QLatin1String("text")) return ColumnType::Text;
    known = false;
    return ColumnType::Text;
}

// Whole JSON numbers keep every digit (as qint64) so that long ids survive into text columns.
Value value(const QJsonValue& v, bool& ok) {
    ok = true;
    switch (v.type()) {
        case QJsonValue::Null:
            return std::monostate{};
        case QJsonValue::String:
            return v.toString();
        case QJsonValue::Double: {
            const double d = v.toDouble();
            // The bound lies just under 2^63 (about 9.22e18), so the conversion cannot overflow.
            // 2.0 comes out as the integer 2, even in a double column, while 2.5 and 1e19 stay
            // doubles.
            if (std::trunc(d) == d && std::fabs(d) < 9.0e18) return v.toInteger();
            return d;
        }
        // Booleans, arrays and objects end here; the caller turns ok into a message naming the row
        // and column.
        default:
            ok = false;
            return std::monostate{};
    }
}

Table table(const QJsonValue& item, int index, const QString& source) {
    const QString where = QStringLiteral("table %1").arg(index + 1);
    if (!item.isObject()) fail(source, where + QStringLiteral(" is not an object"));
    const QJsonObject o = item.toObject();
    Table t;
    t.name = o.value(QLatin1String("name")).toString();
    if (t.name.isEmpty()) fail(source, where + QStringLiteral(" has no \"name\""));
    const QString at = QStringLiteral("table \"%1\"").arg(t.name);
    const QJsonValue columns = o.value(QLatin1String("columns"));
    if (!columns.isArray()) fail(source, at + QStringLiteral(": \"columns\" is not an array"));
    for (const QJsonValue& cv : columns.toArray()) {
        // An element that is not an object converts to an empty one, so it is reported as a column
        // without a name.
        const QJsonObject co = cv.toObject();
        Column c;
        c.name = co.value(QLatin1String("name")).toString();
        if (c.name.isEmpty()) fail(source, at + QStringLiteral(": a column has no \"name\""));
        const QString typeName = co.value(QLatin1String("type")).toString();
        bool known = false;
        c.type = columnType(typeName, known);
        if (!known)
            fail(source, at + QStringLiteral(", column \"%1\": type \"%2\" is not one of double, "
                                             "long, int, single, text")
                                  .arg(c.name, typeName));
        const QJsonValue length = co.value(QLatin1String("length"));
        // Only an absent length keeps the Column default; an explicit null is not a number and
        // fails.
        if (!length.isUndefined()) {
            if (!length.isDouble() || length.toDouble() != std::trunc(length.toDouble()))
                fail(source,
                     at + QStringLiteral(", column \"%1\": \"length\" is not a whole number")
                              .arg(c.name));
            c.textLength = length.toInt();
        }
        t.columns.push_back(c);
    }
    const QJsonValue rows = o.value(QLatin1String("rows"));
    // Leaving out the rows gives a table with columns only, whereas a null or an object here is a
    // fault.
    if (rows.isUndefined()) return t;
    if (!rows.isArray()) fail(source, at + QStringLiteral(": \"rows\" is not an array"));
    const QJsonArray rowArray = rows.toArray();
    t.rows.reserve(static_cast<std::size_t>(rowArray.size()));
    for (qsizetype r = 0; r < rowArray.size(); ++r) {
        const QString rowAt = at + QStringLiteral(", row %1").arg(r + 1);
        const QJsonValue rv = rowArray.at(r);
        if (!rv.isArray()) fail(source, rowAt + QStringLiteral(" is not an array"));
        const QJsonArray cells = rv.toArray();
        // Equal counts let the cell index below serve as a column index too; with no columns, only
        // empty rows pass.
        if (static_cast<std::size_t>(cells.size()) != t.columns.size())
            fail(source, rowAt + QStringLiteral(": %1 values for %2 columns")
                                     .arg(cells.size())
                                     .arg(t.columns.size()));
        std::vector<Value> row;
        row.reserve(t.columns.size());
        for (qsizetype c = 0; c < cells.size(); ++c) {
            bool ok = false;
            row.push_back(value(cells.at(c), ok));
            if (!ok)
                fail(source, rowAt + QStringLiteral(", column \"%1\": only numbers, text and null "
                                                    "can be written")
                                         .arg(t.columns[static_cast<std::size_t>(c)].name));
        }
        t.rows.push_back(std::move(row));
    }
    return t;
}

}  // namespace

std::vector<Table> parseDescription(const QByteArray& json, const QString& source) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        fail(source, QStringLiteral("not valid JSON at offset %1: %2")
                         .arg(error.offset)
                         .arg(error.errorString()));
    // A top-level array yields an empty object here, and so ends in the message about the missing
    // "tables".
    const QJsonValue tables = doc.object().value(QLatin1String("tables"));
    if (!tables.isArray()) fail(source, QStringLiteral("no \"tables\" array at the top"));
    std::vector<Table> result;
    const QJsonArray array = tables.toArray();
    for (qsizetype i = 0; i < array.size(); ++i)
        result.push_back(table(array.at(i), static_cast<int>(i), source));
    return result;
}

std::vector<Table> readDescription(const QString& jsonPath) {
    QFile file(jsonPath);
    if (!file.open(QIODevice::ReadOnly))
        fail(jsonPath, QStringLiteral("cannot be read: %1").arg(file.errorString()));
    return parseDescription(file.readAll(), jsonPath);
}

}  // namespace quillon::jet
