/*
 * Turns a table description into a byte layout and packs rows of values into it. specFor checks
 * names, counts and text lengths, then has layOut give fixed-size columns an offset and the others
 * an index, and RowEncoder::encode relies on those numbers. A stored row is the column count, the
 * fixed area, the variable data, a trailer of offsets if there are variable columns, and a bit
 * mask of the values that are not NULL. Input that does not fit is reported as std::runtime_error,
 * not cut short.
 */
#include "JetRow.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "JetBytes.h"
#include "JetText.h"

namespace quillon::jet::detail {

namespace {

constexpr int kMaxColumns = 255;  // column numbers are kept in one byte
constexpr int kMaxTextLength = 255;
constexpr int kMaxBinaryLength = 255;
constexpr int kMemoOverhead = 12;  // length and flags, long-value address, 4 unused bytes
// Or-ed into a memo's length when its text follows in the row; kLoopStatedLength leaves this bit
// clear, which tells the two forms apart.
constexpr uint32_t kMemoInline = 0x80000000u;
constexpr uint32_t kLoopStatedLength = 0x00FFFFFF;

// A result of 0 marks the type as variable, so a new fixed type needs a case here and, unless it
// is stored as a double, one in encode.
int fixedSize(uint8_t type) {
    switch (type) {
        case kUntyped:
            return 1;
        case kInt:
            return 2;
        case kLong:
        case kSingle:
            return 4;
        case kDouble:
        case kDateTime:
            return 8;
        default:
            return 0;
    }
}

// Takes rowIndex counted from 0 and reports it from 1. The column name and the reason go into one
// arg call, so a "%4" inside the column name is not replaced.
[[noreturn]] void fail(const TableSpec& spec, std::size_t rowIndex, const ColumnSpec& column,
                       const QString& what) {
    throw std::runtime_error(QStringLiteral("table \"%1\", row %2, column \"%3\": %4")
                                 .arg(spec.name)
                                 .arg(rowIndex + 1)
                                 .arg(column.name, what)
                                 .toStdString());
}

// Gives the fewest digits that read back as the same double, so 0.1 becomes "0.1". It serves
// stored text as well as messages.
QString numberText(double v) {
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// The value must not be NULL: std::get would throw std::bad_variant_access. encode skips NULLs
// before it gets here.
QString describe(const Value& value) {
    if (const auto* d = std::get_if<double>(&value)) return numberText(*d);
    if (const auto* i = std::get_if<qint64>(&value)) return QString::number(*i);
    return QStringLiteral("\"%1\"").arg(std::get<QString>(value));
}

// A whole number in [low, high], from either numeric alternative; empty when it is not one.
std::optional<qint64> wholeNumber(const Value& value, qint64 low, qint64 high) {
    qint64 n = 0;
    if (const auto* i = std::get_if<qint64>(&value)) {
        n = *i;
    } else {
        const double d = std::get<double>(value);
        // Written as a negated test so that NaN, which fails both comparisons, is rejected. The
        // range is checked before the cast because casting a double that qint64 cannot hold is
        // undefined. 2.0 gives 2, while 2.5 gives nothing.
        if (!(d >= static_cast<double>(low) && d <= static_cast<double>(high)) ||
            std::trunc(d) != d)
            return std::nullopt;
        n = static_cast<qint64>(d);
    }
    // Needed for the qint64 alternative, which has had no range check yet.
    if (n < low || n > high) return std::nullopt;
    return n;
}

// Whole numbers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992. Text must
// be ruled out by the caller.
double toDouble(const Value& value) {
    if (const auto* i = std::get_if<qint64>(&value)) return static_cast<double>(*i);
    return std::get<double>(value);
}

}  // namespace

// Both totals restart at 0, so a spec can be laid out again. Columns Long, Text, Double get fixed
// offsets 0 and 4 for the numbers and varIndex 0 for the text, with fixedSize 12 and varCount 1.
// Only fixed columns have their length overwritten; a variable column keeps the limit its creator
// set.
void layOut(TableSpec& spec) {
    spec.fixedSize = 0;
    spec.varCount = 0;
    for (ColumnSpec& c : spec.columns) {
        const int size = fixedSize(c.type);
        c.fixed = size > 0;
        if (c.fixed) {
            c.length = size;
            c.fixedOffset = spec.fixedSize;
            spec.fixedSize += size;
        } else {
            c.varIndex = spec.varCount++;
        }
    }
}

TableSpec specFor(const Table& table) {
    const auto failTable = [&](const QString& what) {
        throw std::runtime_error(
            QStringLiteral("table \"%1\": %2").arg(table.name, what).toStdString());
    };
    if (table.name.isEmpty()) throw std::runtime_error("a table has no name");
    if (table.columns.empty()) failTable(QStringLiteral("no columns"));
    // Also keeps encode within its mask and offsets arrays, which are sized from kMaxColumns.
    if (table.columns.size() > kMaxColumns)
        failTable(
            QStringLiteral("%1 columns, more than %2").arg(table.columns.size()).arg(kMaxColumns));
    TableSpec spec;
    spec.name = table.name;
    for (const Column& column : table.columns) {
        if (column.name.isEmpty()) failTable(QStringLiteral("a column has no name"));
        // Compares with the columns accepted so far, ignoring case, so "ID" followed by "id" is
        // refused.
        for (const ColumnSpec& other : spec.columns)
            if (other.name.compare(column.name, Qt::CaseInsensitive) == 0)
                failTable(QStringLiteral("column \"%1\" twice").arg(column.name));
        ColumnSpec c;
        c.name = column.name;
        switch (column.type) {
            case ColumnType::Double:
                c.type = kDouble;
                break;
            case ColumnType::Long:
                c.type = kLong;
                break;
            case ColumnType::Int:
                c.type = kInt;
                break;
            case ColumnType::Single:
                c.type = kSingle;
                break;
            case ColumnType::Text:
                if (column.textLength < 1 || column.textLength > kMaxTextLength)
                    failTable(QStringLiteral("column \"%1\": text length %2 is not 1 to %3")
                                  .arg(column.name)
                                  .arg(column.textLength)
                                  .arg(kMaxTextLength));
                c.type = kText;
                // Characters become bytes at two each: 255 characters give 510. encode halves it
                // again for its message.
                c.length = 2 * column.textLength;
                break;
            case ColumnType::Memo:
                c.type = kMemo;
                // Length stays 0, and encode applies no length limit of its own to memos.
                break;
            case ColumnType::Binary:
                c.type = kBinary;
                c.length = kMaxBinaryLength;
                break;
            case ColumnType::Untyped:
                c.type = kUntyped;
                break;
        }
        // encode looks at loopAddress for memo columns only, so the flag on another type would
        // have no effect on the rows.
        if (column.loopingLongValues && column.type != ColumnType::Memo)
            failTable(QStringLiteral("column \"%1\": only memo columns have long values")
                          .arg(column.name));
        spec.columns.push_back(c);
    }
    // Has to follow the loop, since offsets and indexes depend on the full column list.
    layOut(spec);
    return spec;
}

// Works in two passes, fixed columns first and variable ones second, because variable data starts
// right after the fixed area. The caller can pass the same out for row after row; after a throw it
// may hold part of a row.
void RowEncoder::encode(const std::vector<Value>& row, std::size_t rowIndex,
                        std::vector<uint8_t>& out) const {
    const TableSpec& spec = spec_;
    const std::size_t numCols = spec.columns.size();
    if (row.size() != numCols)
        throw std::runtime_error(QStringLiteral("table \"%1\", row %2: %3 values for %4 columns")
                                     .arg(spec.name)
                                     .arg(rowIndex + 1)
                                     .arg(row.size())
                                     .arg(numCols)
                                     .toStdString());
    // One bit a column, rounded up to whole bytes: 8 columns take 1 byte, 9 take 2.
    const std::size_t maskSize = (numCols + 7) / 8;
    uint8_t mask[(kMaxColumns + 7) / 8] = {};
    // Drops the previous row and zeroes the fixed area, so a NULL number leaves zero bytes there.
    // The 2 is the column count in front.
    out.assign(2 + static_cast<std::size_t>(spec.fixedSize), 0);
    put16(out.data(), static_cast<unsigned>(numCols));

    // Fixed columns keep their space even when NULL.
    for (std::size_t i = 0; i < numCols; ++i) {
        const ColumnSpec& c = spec.columns[i];
        const Value& v = row[i];
        if (!c.fixed || std::holds_alternative<std::monostate>(v)) continue;
        if (std::holds_alternative<QString>(v))
            fail(spec, rowIndex, c, QStringLiteral("text %1 in a number column").arg(describe(v)));
        // Stays valid while the value is written, because out does not grow in this loop.
        uint8_t* p = out.data() + 2 + c.fixedOffset;
        switch (c.type) {
            case kUntyped: {
                const auto n = wholeNumber(v, 0, 255);
                if (!n)
                    fail(spec, rowIndex, c,
                         QStringLiteral("%1 is not a whole number from 0 to 255").arg(describe(v)));
                put8(p, static_cast<unsigned>(*n));
                break;
            }
            case kInt:
            case kLong: {
                const bool isInt = c.type == kInt;
                const qint64 low = isInt ? -32768 : std::numeric_limits<qint32>::min();
                const qint64 high = isInt ? 32767 : std::numeric_limits<qint32>::max();
                const auto n = wholeNumber(v, low, high);
                if (!n)
                    fail(spec, rowIndex, c,
                         QStringLiteral("%1 is not a whole number from %2 to %3")
                             .arg(describe(v))
                             .arg(low)
                             .arg(high));
                // The unsigned cast keeps the two's complement bits: -1 is stored as 0xFFFF.
                if (isInt)
                    put16(p, static_cast<uint16_t>(*n));
                else
                    put32(p, static_cast<uint32_t>(*n));
                break;
            }
            case kSingle: {
                const double d = toDouble(v);
                // Infinities and NaN pass and are stored as such; only a finite value beyond the
                // float range is refused. Lost precision is not reported.
                if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
                    fail(spec, rowIndex, c,
                         QStringLiteral("%1 is too large for a single").arg(describe(v)));
                putF32(p, static_cast<float>(d));
                break;
            }
            // Takes the 8-byte types, kDouble and kDateTime.
            default:
                putF64(p, toDouble(v));
                break;
        }
        // A set bit means the column has a value. Column index 10 sets bit 2 of mask byte 1.
        mask[i / 8] = static_cast<uint8_t>(mask[i / 8] | (1u << (i % 8)));
    }

    // Variable columns in variable-index order (the column order).
    uint16_t offsets[kMaxColumns] = {};
    int var = 0;
    for (std::size_t i = 0; i < numCols; ++i) {
        const ColumnSpec& c = spec.columns[i];
        if (c.fixed) continue;
        // Recorded before the NULL test, so a NULL column has an offset too, equal to where the
        // next data starts. The cap keeps the cast from wrapping; the row's size is judged only at
        // the end.
        offsets[var++] = static_cast<uint16_t>(std::min<std::size_t>(out.size(), 0xFFFF));
        const Value& v = row[i];
        if (std::holds_alternative<std::monostate>(v)) continue;
        // Reached by variable types without an encoding here, such as kOle.
        if (c.type != kText && c.type != kMemo && c.type != kBinary)
            fail(spec, rowIndex, c, QStringLiteral("only NULL can be written"));
        QString text;
        if (const auto* s = std::get_if<QString>(&v))
            text = *s;
        else if (const auto* d = std::get_if<double>(&v))
            text = numberText(*d);
        else
            text = QString::number(std::get<qint64>(v));
        if (c.type == kBinary) {
            const QByteArray bytes = text.toUtf8();
            // The limit counts UTF-8 bytes, not characters, so "é" uses two of the 255.
            if (bytes.size() > c.length)
                fail(spec, rowIndex, c,
                     QStringLiteral("%1 bytes, more than the column's %2")
                         .arg(bytes.size())
                         .arg(c.length));
            out.insert(out.end(), bytes.begin(), bytes.end());
        } else if (c.type == kMemo && c.loopAddress != 0) {
            // The value's text is not written: its chain of long values loops.
            const std::size_t at = out.size();
            // The stated length goes at 0 and the address at 4; the last four bytes stay zero.
            // Pointers are taken after the resize, which may move the buffer.
            out.resize(at + kMemoOverhead, 0);
            put32(out.data() + at, kLoopStatedLength);
            put32(out.data() + at + 4, c.loopAddress);
        } else {
            // Measures the text as plain UTF-16, even if its compressed form would fit. A column
            // of length 100 takes 50 code units and refuses 51; a surrogate pair counts as two.
            if (c.type == kText && 2 * text.size() > c.length)
                fail(spec, rowIndex, c,
                     QStringLiteral("text of %1 characters, longer than the column's %2")
                         .arg(text.size())
                         .arg(c.length / 2));
            // Remembers where the value starts, since the memo header in front can be filled only
            // after appendText has settled the stored length.
            std::size_t at = out.size();
            if (c.type == kMemo) out.resize(at + kMemoOverhead, 0);  // stored within the row
            if (!appendText(text, out))
                fail(spec, rowIndex, c,
                     QStringLiteral("text starting with U+FEFF mixed with characters that need "
                                    "two bytes cannot be stored"));
            // The length counts stored bytes without the header. "abc" is compressed to 5 bytes,
            // FF FE 61 62 63, so the field holds 0x80000005.
            if (c.type == kMemo)
                put32(out.data() + at,
                      kMemoInline | static_cast<uint32_t>(out.size() - at - kMemoOverhead));
        }
        // Set for an empty text too, which adds no data: this bit alone tells it from NULL.
        mask[i / 8] = static_cast<uint8_t>(mask[i / 8] | (1u << (i % 8)));
    }
    // Offsets count from the start of the row and are written last column first. For a Long and a
    // Text "abc", the text starts at 6 and ends at 11, so the trailer is 11, 6, 1 and the mask
    // 0x03 follows, 18 bytes in all.
    if (spec.varCount > 0) {
        const auto push16 = [&out](std::size_t v) {
            out.push_back(static_cast<uint8_t>(v));
            out.push_back(static_cast<uint8_t>(v >> 8));
        };
        push16(out.size());  // end of the variable data
        for (int k = spec.varCount - 1; k >= 0; --k) push16(offsets[k]);
        push16(static_cast<std::size_t>(spec.varCount));
    }
    out.insert(out.end(), mask, mask + maskSize);
    // Checked on the finished row, so the trailer and mask count towards the limit.
    if (out.size() > kMaxRowSize)
        throw std::runtime_error(QStringLiteral("table \"%1\", row %2: %3 bytes, more than a row "
                                                "can hold (%4)")
                                     .arg(spec.name)
                                     .arg(rowIndex + 1)
                                     .arg(out.size())
                                     .arg(kMaxRowSize)
                                     .toStdString());
}

}  // namespace quillon::jet::detail
