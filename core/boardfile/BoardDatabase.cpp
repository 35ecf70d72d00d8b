/*
 * Reads the tables of a board file once and answers a fixed set of queries over them with plain
 * loops. The first constructor checks the file and has a reader fill the tables; the second takes
 * tables already filled. Both hold them as shared const data, so queries never change them. run()
 * picks an Engine method, which either selects row numbers of a stored table or builds a small new
 * table of extents or parts. Absent tables, absent columns and unusable values end a query with a
 * BoardError that names the file and, where known, the cell.
 */
#include "boardfile/BoardDatabase.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <unordered_map>

#include "boardfile/BoardError.h"
#include "boardfile/BoardFileCheck.h"
#include "boardfile/BoardMessages.h"
#include "boardfile/FoldedText.h"
#include "boardfile/ReadCancel.h"
#include "boardfile/ReaderProcess.h"
#include "boardfile/ValueText.h"

namespace quillon {
namespace {

// Runs the queries over the tables; the rows each query keeps, in the order it returns them.
class Engine {
public:
    // Keeps references to the caller's path and table pointer, not copies, so an Engine must not
    // outlive the object that owns them. run() makes one on its stack for each call.
    Engine(const QString& path, const std::shared_ptr<const BoardTables>& tables)
        : path_(path), tables_(tables) {}

    QueryResult extent(const BoardTable& table) const;
    QueryResult all(const BoardTable& table) const;
    QueryResult layerIn(const BoardTable& table, double face) const;
    QueryResult parts(const BoardTable& table, QStringView side) const;
    QueryResult sideIs(const BoardTable& table, QStringView side) const;

    // Comes first in each query, so that an absent table is reported as such and not as a missing
    // column.
    const BoardTable& need(const BoardTable& table) const {
        if (!table.exists) throw BoardError(messages::missingTable(path_, table.name));
        return table;
    }

private:
    int column(const BoardTable& table, QStringView name) const {
        const int c = table.find(name);
        if (c < 0) throw BoardError(messages::missingColumn(path_, table.name, name.toString()));
        return c;
    }
    // The value of a cell as a number for a comparison or an aggregate; nullopt for null.
    std::optional<double> numeric(const BoardTable& table, int c, qsizetype row) const {
        // The null test comes before the look at the column's kind, so a null cell is no error
        // even in a binary column. Text cells are parsed, and one that is no number throws instead
        // of being skipped. Messages count rows from 1, hence row + 1.
        const TableColumn& col = table.columns[static_cast<size_t>(c)];
        const auto r = static_cast<size_t>(row);
        if (!col.has(r)) return std::nullopt;
        if (col.isNumber()) return col.numbers[r];
        const QString where = messages::cell(table.name, col.name, row + 1);
        if (!col.isText()) throw BoardError(messages::binaryValue(path_, where));
        if (const auto v = parseNumber(col.text(row))) return v;
        throw BoardError(messages::notNumber(path_, where, col.text(row).toString()));
    }
    // A coordinate for an extent: a number as above, which must be finite.
    std::optional<double> coordinate(const BoardTable& table, int c, qsizetype row) const {
        // Null passes through as nullopt; infinities and NaN throw, since a single one would spoil
        // the minimum or maximum of a whole extent.
        const auto v = numeric(table, c, row);
        if (v && !std::isfinite(*v)) {
            const TableColumn& col = table.columns[static_cast<size_t>(c)];
            throw BoardError(messages::notFinite(
                path_, messages::cell(table.name, col.name, row + 1), numberText(*v, col.kind)));
        }
        return v;
    }
    // Rows whose tb equals side, without regard to case; null is no match.
    std::vector<uint32_t> rowsOnSide(const BoardTable& table, QStringView side) const;
    QueryResult computed(std::shared_ptr<BoardTable> result, QueryResult::Origin origin,
                         const BoardTable& source) const {
        // Taken before the move below, which leaves result empty.
        const BoardTable* raw = result.get();
        return QueryResult(path_, std::move(result), raw, origin, source.name, {}, true);
    }

    const QString& path_;
    const std::shared_ptr<const BoardTables>& tables_;
};

TableColumn numberColumn(const char* name, qsizetype rows) {
    TableColumn c;
    c.name = QString::fromLatin1(name);
    c.kind = ColumnKind::Double;
    c.present.assign(static_cast<size_t>(rows), 0);
    c.numbers.assign(static_cast<size_t>(rows), 0.0);
    return c;
}

// Running minimum and maximum of the values seen (finite: coordinates are checked); null when
// none was.
struct MinMax {
    // Starting from opposite infinities lets the first value replace both: after add(3) alone, min
    // and max are 3.
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();
    bool any = false;
    void add(double v) {
        any = true;
        min = std::min(min, v);
        max = std::max(max, v);
    }
    // Writes one row of both columns. With no value seen the cells are marked null and hold 0, so
    // the starting infinities never reach a result.
    void store(TableColumn& minCol, TableColumn& maxCol, size_t row) const {
        minCol.present[row] = maxCol.present[row] = any;
        minCol.numbers[row] = any ? min : 0;
        maxCol.numbers[row] = any ? max : 0;
    }
};

// Gives exactly one row, even for an empty table, whose four cells are then null. Y is negated
// before it is compared, which swaps the ends: stored values 2 and 5 become -2 and -5, so Ymax is
// -2 and Ymin is -5.
QueryResult Engine::extent(const BoardTable& table) const {
    need(table);
    const int x = column(table, u"x");
    const int y = column(table, u"Y");
    MinMax xs, ys;
    const TableColumn& cx = table.columns[static_cast<size_t>(x)];
    const TableColumn& cy = table.columns[static_cast<size_t>(y)];
    // Both columns must be numeric for the direct path. There coordinate() is called only for a
    // present value that is not finite, so it throws with the cell's place and its result is never
    // dereferenced.
    if (cx.isNumber() && cy.isNumber()) {
        // Numbers as stored, read straight; a value that is not finite fails as below.
        for (qsizetype r = 0; r < table.rows; ++r) {
            const auto i = static_cast<size_t>(r);
            if (cx.has(i))
                xs.add(std::isfinite(cx.numbers[i]) ? cx.numbers[i] : *coordinate(table, x, r));
            if (cy.has(i))
                ys.add(-(std::isfinite(cy.numbers[i]) ? cy.numbers[i] : *coordinate(table, y, r)));
        }
    } else {
        for (qsizetype r = 0; r < table.rows; ++r) {
            if (const auto v = coordinate(table, x, r)) xs.add(*v);
            if (const auto v = coordinate(table, y, r)) ys.add(-*v);
        }
    }
    auto result = std::make_shared<BoardTable>();
    result->name = table.name;
    result->exists = true;
    result->rows = 1;
    result->columns = {numberColumn("Xmax", 1), numberColumn("Xmin", 1), numberColumn("Ymax", 1),
                       numberColumn("Ymin", 1)};
    // store() takes the minimum column first, while the result lists Xmax before Xmin; hence index
    // 1 before index 0.
    xs.store(result->columns[1], result->columns[0], 0);
    ys.store(result->columns[3], result->columns[2], 0);
    return computed(std::move(result), QueryResult::Origin::Extent, table);
}

// Copies no rows: the result refers to the stored table. The empty row list goes with true here,
// whereas the filtering queries pass their list with false, even when nothing matched.
QueryResult Engine::all(const BoardTable& table) const {
    need(table);
    return QueryResult(path_, tables_, &table, QueryResult::Origin::TableRows, table.name, {},
                       true);
}

// Layer 0 belongs to both faces: a pin with layer 0 is returned for face 1 and for face 2. Null
// and NaN match neither. Row numbers are collected in ascending order, so the stored order is
// kept.
QueryResult Engine::layerIn(const BoardTable& table, double face) const {
    need(table);
    const int layer = column(table, u"layer");
    std::vector<uint32_t> rows;
    const TableColumn& col = table.columns[static_cast<size_t>(layer)];
    for (qsizetype r = 0; r < table.rows; ++r) {
        const auto i = static_cast<size_t>(r);
        // A numeric column is read directly; other kinds go through numeric(), where text is
        // parsed or an error thrown.
        const auto v = col.isNumber() ? col.has(i) ? std::optional(col.numbers[i]) : std::nullopt
                                      : numeric(table, layer, r);
        if (v && (*v == face || *v == 0)) rows.push_back(static_cast<uint32_t>(r));
    }
    return QueryResult(path_, tables_, &table, QueryResult::Origin::TableRows, table.name,
                       std::move(rows), false);
}

std::vector<uint32_t> Engine::rowsOnSide(const BoardTable& table, QStringView side) const {
    const int tb = column(table, u"tb");
    const TableColumn& col = table.columns[static_cast<size_t>(tb)];
    // The kind is checked before any row is looked at, so a tb column that is not text fails even
    // in an empty table.
    if (!col.isText())
        throw BoardError(messages::typeMismatch(path_, table.name, col.name,
                                                QStringLiteral("texts such as (T) and (B)")));
    std::vector<uint32_t> rows;
    for (qsizetype r = 0; r < table.rows; ++r)
        if (col.has(static_cast<size_t>(r)) && equalFolded(col.text(r), side))
            rows.push_back(static_cast<uint32_t>(r));
    return rows;
}

// need() has to run before rowsOnSide(), which looks for the column without testing that the table
// exists.
QueryResult Engine::sideIs(const BoardTable& table, QStringView side) const {
    need(table);
    return QueryResult(path_, tables_, &table, QueryResult::Origin::TableRows, table.name,
                       rowsOnSide(table, side), false);
}

// A hash of a text, equal for texts equal without regard to case (code points folded as Qt folds
// them in its comparison).
struct FoldedHash {
    size_t operator()(QStringView s) const {
        uint64_t h = 1469598103934665603ull;
        const char16_t* p = s.utf16();
        for (qsizetype i = 0, n = s.size(); i < n; ++i) {
            char32_t c = p[i];
            if (c < 0x80) {
                // Plain ASCII is folded by hand to spare a call: 'A' is 65 and becomes 97, the
                // code of 'a'.
                if (c >= u'A' && c <= u'Z') c += 32;
            } else {
                if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
                    // A surrogate pair is joined before folding, because letters beyond 16 bits
                    // have case forms too and neither half alone can be folded. The extra step
                    // skips the low half.
                    c = QChar::surrogateToUcs4(p[i], p[i + 1]);
                    ++i;
                }
                c = QChar::toCaseFolded(c);
            }
            h = (h ^ c) * 1099511628211ull;
        }
        return size_t(h);
    }
};
// Must agree with FoldedHash: two names equal here but hashed differently could end up in separate
// groups.
struct FoldedEqual {
    bool operator()(QStringView a, QStringView b) const { return equalFolded(a, b); }
};

// A numeric part name as a key: every NaN is one name, and -0 is 0.
uint64_t numberKey(double v) {
    // NaNs may differ in their bits, and the bits are the key, so all are replaced by one.
    if (v != v) v = std::numeric_limits<double>::quiet_NaN();
    // -0 compares equal to 0, so this also clears its sign bit, which would otherwise give a
    // second key.
    if (v == 0) v = 0;
    uint64_t key;
    std::memcpy(&key, &v, sizeof key);
    return key;
}

// Groups the pins of one side by part name and gives a row per part with the extent of its pins,
// sorted by name. All columns are looked up before any row is read, so a missing one is reported
// even if the side has no pins.
QueryResult Engine::parts(const BoardTable& table, QStringView side) const {
    need(table);
    const int part = column(table, u"part");
    const int x = column(table, u"x");
    const int y = column(table, u"y");
    const std::vector<uint32_t> rows = rowsOnSide(table, side);
    const TableColumn& names = table.columns[static_cast<size_t>(part)];
    if (!names.isText() && !names.isNumber())
        throw BoardError(
            messages::typeMismatch(path_, table.name, names.name, QStringLiteral("part names")));

    // Groups of equal part names (texts without regard to case), each with the first row of its
    // name in natural order and the extent of its pins; the rows without a name are one group.
    struct Group {
        // Supplies the name for sorting and for the result: if "r1" comes before "R1", the part is
        // shown as "r1".
        uint32_t row;
        MinMax xs, ys;
    };
    std::vector<Group> groups;
    // The keys are views into the characters of the source column, which stays unchanged while the
    // groups are built.
    std::unordered_map<QStringView, uint32_t, FoldedHash, FoldedEqual> textGroups;
    std::unordered_map<uint64_t, uint32_t> numberGroups;
    std::optional<uint32_t> nullGroup;
    // The last named row's group: a part's pins mostly come one after the other, and a name
    // spelt exactly as the one before is in its group without a look-up.
    std::optional<std::pair<QStringView, uint32_t>> last;
    for (const uint32_t r : rows) {
        // The index a new group would get. If the look-up returns it, the name is new and a group
        // is appended; with two groups present, 2 means new and 0 or 1 an earlier one.
        const auto fresh = static_cast<uint32_t>(groups.size());
        uint32_t g = fresh;
        if (!names.has(r)) {
            if (!nullGroup) nullGroup = fresh;
            g = *nullGroup;
        } else if (names.isText()) {
            const QStringView name = names.text(r);
            // This comparison is exact, so another spelling of the same name misses here and is
            // found by the folded look-up.
            g = last && last->first == name ? last->second
                                            : textGroups.try_emplace(name, fresh).first->second;
            last = std::pair(name, g);
        } else {
            g = numberGroups.try_emplace(numberKey(names.numbers[r]), fresh).first->second;
        }
        if (g == fresh) groups.push_back({r, {}, {}});
        // Bound only after the push_back above, which may move the groups in memory.
        Group& group = groups[g];
        // A null coordinate is left out, but its row still counts for the group; a part with no x
        // at all gets null X1 and X2.
        if (const auto v = coordinate(table, x, r)) group.xs.add(*v);
        if (const auto v = coordinate(table, y, r)) group.ys.add(-*v);
    }

    // Ascending part names, compared the same way: the group without a name first, NaN last.
    std::stable_sort(groups.begin(), groups.end(), [&](const Group& a, const Group& b) {
        const bool na = !names.has(a.row), nb = !names.has(b.row);
        // When both are nameless this gives false, as a strict ordering requires of equal
        // elements.
        if (na || nb) return na && !nb;
        if (names.isText()) return compareFolded(names.text(a.row), names.text(b.row)) < 0;
        const double va = names.numbers[a.row], vb = names.numbers[b.row];
        if (va != va || vb != vb) return va == va;  // a number before NaN; NaN before nothing
        return va < vb;
    });

    const auto count = static_cast<qsizetype>(groups.size());
    auto result = std::make_shared<BoardTable>();
    result->name = table.name;
    result->exists = true;
    result->rows = count;
    TableColumn name;
    name.name = QStringLiteral("name");
    // The names keep the kind of the source column, which decides below whether characters or
    // numbers are filled.
    name.kind = names.kind;
    result->columns = {std::move(name), numberColumn("X1", count), numberColumn("X2", count),
                       numberColumn("Y1", count), numberColumn("Y2", count)};
    // Bound after the columns are assigned, since that assignment replaces the vector's contents.
    TableColumn& out = result->columns[0];
    for (size_t i = 0; i < groups.size(); ++i) {
        const Group& group = groups[i];
        out.present.push_back(names.has(group.row));
        if (names.isText()) {
            const QStringView text = names.text(group.row);
            out.chars.insert(out.chars.end(), text.utf16(), text.utf16() + text.size());
            // Pushed for every row, nameless ones included, to keep ends and rows in step. The
            // names "C10" and "R1" give the ends 3 and 5.
            out.textEnd.push_back(static_cast<uint32_t>(out.chars.size()));
        } else {
            out.numbers.push_back(names.numbers[group.row]);
        }
        group.xs.store(result->columns[1], result->columns[2], i);
        group.ys.store(result->columns[3], result->columns[4], i);
    }
    return computed(std::move(result), QueryResult::Origin::Parts, table);
}

}  // namespace

// The size found by the check is handed on to the reader. The cancel pointer may be null; it is
// not owned and must stay valid for as long as run() is called.
BoardDatabase::BoardDatabase(const QString& path, const ReadCancel* cancel)
    : path_(path), cancel_(cancel) {
    const qint64 size = checkBoardFile(path);
    tables_ = std::make_shared<const BoardTables>(runReader(path, size, cancel));
}

BoardDatabase::BoardDatabase(const QString& path, BoardTables tables)
    : path_(path), tables_(std::make_shared<const BoardTables>(std::move(tables))) {}

// Cancelling is tested once, before the query starts; the loops of the Engine do not look at it
// again.
QueryResult BoardDatabase::run(BoardQuery query) const {
    if (cancel_) cancel_->check();
    const Engine engine(path_, tables_);
    const BoardTables& t = *tables_;
    switch (query) {
        case BoardQuery::OutlineExtent:
            return engine.extent(t.layout);
        case BoardQuery::PinExtent:
            return engine.extent(t.pin);
        case BoardQuery::Outline:
            return engine.all(t.layout);
        case BoardQuery::TopPins:
            return engine.layerIn(t.pin, 1);
        case BoardQuery::BottomPins:
            return engine.layerIn(t.pin, 2);
        case BoardQuery::TopParts:
            return engine.parts(t.pin, u"(T)");
        case BoardQuery::BottomParts:
            return engine.parts(t.pin, u"(B)");
        case BoardQuery::BottomNails:
            return engine.sideIs(t.nail, u"(B)");
        case BoardQuery::TopNails:
            return engine.sideIs(t.nail, u"(T)");
    }
    // Reached only by a value that is none of the enumerators, such as a cast integer.
    throw BoardError(QStringLiteral("Unknown board query %1.").arg(int(query)));
}

// The SQL wording of each query. run() does not read these texts, so a change to a filter, a sign
// or a column name has to be made in both places. An unknown value gives a null string here, where
// run() throws.
QString BoardDatabase::queryText(BoardQuery query) {
    const char* parts =
        " SELECT part as name,  min(x) AS X1, max(x) AS X2, min(-y) AS Y1, max(-y) AS Y2 From pin "
        "where tb='%1' GROUP BY part ";
    switch (query) {
        case BoardQuery::OutlineExtent:
            return QStringLiteral(
                "select max(x) as Xmax ,min(X) as Xmin,max(-Y) as Ymax,min(-Y) as Ymin from "
                "layout");
        case BoardQuery::PinExtent:
            return QStringLiteral(
                "select max(x) as Xmax ,min(X) as Xmin,max(-Y) as Ymax,min(-Y) as Ymin from pin");
        case BoardQuery::Outline:
            return QStringLiteral("select * from layout");
        case BoardQuery::TopPins:
            return QStringLiteral("select * from pin where layer=1 or layer=0");
        case BoardQuery::BottomPins:
            return QStringLiteral("select * from pin where layer=2 or layer=0");
        case BoardQuery::TopParts:
            return QString::fromLatin1(parts).arg(QStringLiteral("(T)"));
        case BoardQuery::BottomParts:
            return QString::fromLatin1(parts).arg(QStringLiteral("(B)"));
        case BoardQuery::BottomNails:
            return QStringLiteral("select * from Nail where tb='(B)'");
        case BoardQuery::TopNails:
            return QStringLiteral("select * from Nail where tb='(T)'");
    }
    return {};
}

}  // namespace quillon
