#include "boardfile/BoardDatabase.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <unordered_map>

#include "boardfile/BoardError.h"
#include "boardfile/BoardFileCheck.h"
#include "boardfile/BoardMessages.h"
#include "boardfile/FoldedText.h"
#include "boardfile/ReaderProcess.h"
#include "boardfile/ValueText.h"

namespace quillon {
namespace {

// Runs the queries over the tables; the rows each query keeps, in the order it returns them.
class Engine {
public:
    Engine(const QString& path, const std::shared_ptr<const BoardTables>& tables)
        : path_(path), tables_(tables) {}

    QueryResult extent(const BoardTable& table) const;
    QueryResult all(const BoardTable& table) const;
    QueryResult layerIn(const BoardTable& table, double face) const;
    QueryResult parts(const BoardTable& table, QStringView side) const;
    QueryResult sideIs(const BoardTable& table, QStringView side) const;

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
        const TableColumn& col = table.columns[static_cast<size_t>(c)];
        const auto r = static_cast<size_t>(row);
        if (!col.present[r]) return std::nullopt;
        if (col.isNumber()) return col.numbers[r];
        const QString where = messages::cell(table.name, col.name, row + 1);
        if (!col.isText()) throw BoardError(messages::binaryValue(path_, where));
        if (const auto v = parseNumber(col.text(row))) return v;
        throw BoardError(messages::notNumber(path_, where, col.text(row).toString()));
    }
    // Rows whose tb equals side, without regard to case; null is no match.
    std::vector<uint32_t> rowsOnSide(const BoardTable& table, QStringView side) const;
    QueryResult computed(std::shared_ptr<BoardTable> result, QueryResult::Origin origin,
                         const BoardTable& source) const {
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

// Running minimum and maximum of the values seen; null when none was.
struct MinMax {
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();
    bool any = false;
    void add(double v) {
        // A NaN stored in the file stays out of the extent, as no comparison holds for it.
        if (v != v) return;
        any = true;
        min = std::min(min, v);
        max = std::max(max, v);
    }
    void store(TableColumn& minCol, TableColumn& maxCol, size_t row) const {
        minCol.present[row] = maxCol.present[row] = any;
        minCol.numbers[row] = any ? min : 0;
        maxCol.numbers[row] = any ? max : 0;
    }
};

QueryResult Engine::extent(const BoardTable& table) const {
    need(table);
    const int x = column(table, u"x");
    const int y = column(table, u"Y");
    MinMax xs, ys;
    for (qsizetype r = 0; r < table.rows; ++r) {
        if (const auto v = numeric(table, x, r)) xs.add(*v);
        if (const auto v = numeric(table, y, r)) ys.add(-*v);
    }
    auto result = std::make_shared<BoardTable>();
    result->name = table.name;
    result->exists = true;
    result->rows = 1;
    result->columns = {numberColumn("Xmax", 1), numberColumn("Xmin", 1), numberColumn("Ymax", 1),
                       numberColumn("Ymin", 1)};
    xs.store(result->columns[1], result->columns[0], 0);
    ys.store(result->columns[3], result->columns[2], 0);
    return computed(std::move(result), QueryResult::Origin::Extent, table);
}

QueryResult Engine::all(const BoardTable& table) const {
    need(table);
    return QueryResult(path_, tables_, &table, QueryResult::Origin::TableRows, table.name, {},
                       true);
}

QueryResult Engine::layerIn(const BoardTable& table, double face) const {
    need(table);
    const int layer = column(table, u"layer");
    std::vector<uint32_t> rows;
    for (qsizetype r = 0; r < table.rows; ++r) {
        const auto v = numeric(table, layer, r);
        if (v && (*v == face || *v == 0)) rows.push_back(static_cast<uint32_t>(r));
    }
    return QueryResult(path_, tables_, &table, QueryResult::Origin::TableRows, table.name,
                       std::move(rows), false);
}

std::vector<uint32_t> Engine::rowsOnSide(const BoardTable& table, QStringView side) const {
    const int tb = column(table, u"tb");
    const TableColumn& col = table.columns[static_cast<size_t>(tb)];
    if (!col.isText())
        throw BoardError(messages::typeMismatch(path_, table.name, col.name,
                                                QStringLiteral("texts such as (T) and (B)")));
    std::vector<uint32_t> rows;
    for (qsizetype r = 0; r < table.rows; ++r)
        if (col.present[static_cast<size_t>(r)] && equalFolded(col.text(r), side))
            rows.push_back(static_cast<uint32_t>(r));
    return rows;
}

QueryResult Engine::sideIs(const BoardTable& table, QStringView side) const {
    need(table);
    return QueryResult(path_, tables_, &table, QueryResult::Origin::TableRows, table.name,
                       rowsOnSide(table, side), false);
}

// A hash of a text that is equal for texts equal without regard to case.
uint64_t foldedHash(QStringView s) {
    uint64_t h = 1469598103934665603ull;
    for (const QChar ch : s) {
        char16_t c = ch.unicode();
        if (c < 0x80) {
            if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
        } else {
            c = ch.toCaseFolded().unicode();
        }
        h = (h ^ c) * 1099511628211ull;
    }
    return h;
}

QueryResult Engine::parts(const BoardTable& table, QStringView side) const {
    need(table);
    const int part = column(table, u"part");
    const int x = column(table, u"x");
    const int y = column(table, u"y");
    const std::vector<uint32_t> rows = rowsOnSide(table, side);
    const TableColumn& names = table.columns[static_cast<size_t>(part)];
    if (names.kind == ColumnKind::Other)
        throw BoardError(
            messages::typeMismatch(path_, table.name, names.name, QStringLiteral("part names")));

    // Groups of equal part names (texts without regard to case), each with the first row of its
    // name in natural order and the extent of its pins.
    struct Group {
        uint32_t row;
        MinMax xs, ys;
    };
    std::vector<Group> groups;
    std::vector<int> nextSameKey;
    std::unordered_map<uint64_t, int> firstWithKey;
    int nullGroup = -1;
    auto sameName = [&](uint32_t a, uint32_t b) {
        if (names.isText()) return equalFolded(names.text(a), names.text(b));
        return names.numbers[a] == names.numbers[b];
    };
    // Boards store a part's pins one after another: most rows join the group of the row before.
    int lastGroup = -1;
    uint32_t lastRow = 0;
    for (const uint32_t r : rows) {
        int g = -1;
        if (lastGroup >= 0 && names.present[r] && names.present[lastRow] && sameName(lastRow, r)) {
            g = lastGroup;
        } else if (!names.present[r]) {
            if (nullGroup < 0) {
                nullGroup = static_cast<int>(groups.size());
                groups.push_back({r, {}, {}});
                nextSameKey.push_back(-1);
            }
            g = nullGroup;
        } else {
            uint64_t key;
            if (names.isText()) {
                key = foldedHash(names.text(r));
            } else {
                const double v = names.numbers[r] == 0 ? 0.0 : names.numbers[r];  // -0 == 0
                std::memcpy(&key, &v, sizeof key);
            }
            auto [it, fresh] = firstWithKey.try_emplace(key, -1);
            for (int k = it->second; k >= 0; k = nextSameKey[static_cast<size_t>(k)])
                if (sameName(groups[static_cast<size_t>(k)].row, r)) {
                    g = k;
                    break;
                }
            if (g < 0) {
                g = static_cast<int>(groups.size());
                groups.push_back({r, {}, {}});
                nextSameKey.push_back(it->second);
                it->second = g;
            }
        }
        lastGroup = g;
        lastRow = r;
        Group& group = groups[static_cast<size_t>(g)];
        if (const auto v = numeric(table, x, r)) group.xs.add(*v);
        if (const auto v = numeric(table, y, r)) group.ys.add(-*v);
    }

    // Ascending part names, compared the same way; the group without a name first.
    std::vector<int> order(groups.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const uint32_t ra = groups[static_cast<size_t>(a)].row;
        const uint32_t rb = groups[static_cast<size_t>(b)].row;
        const bool na = !names.present[ra], nb = !names.present[rb];
        if (na || nb) return na && !nb;
        if (names.isText()) return compareFolded(names.text(ra), names.text(rb)) < 0;
        return names.numbers[ra] < names.numbers[rb];
    });

    const auto count = static_cast<qsizetype>(groups.size());
    auto result = std::make_shared<BoardTable>();
    result->name = table.name;
    result->exists = true;
    result->rows = count;
    TableColumn name;
    name.name = QStringLiteral("name");
    name.kind = names.kind;
    result->columns = {std::move(name), numberColumn("X1", count), numberColumn("X2", count),
                       numberColumn("Y1", count), numberColumn("Y2", count)};
    TableColumn& out = result->columns[0];
    for (size_t i = 0; i < order.size(); ++i) {
        const Group& group = groups[static_cast<size_t>(order[i])];
        out.present.push_back(names.present[group.row]);
        if (names.isText()) {
            const QStringView text = names.text(group.row);
            out.chars.insert(out.chars.end(), text.utf16(), text.utf16() + text.size());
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

BoardDatabase::BoardDatabase(const QString& path) : path_(path) {
    const qint64 size = checkBoardFile(path);
    tables_ = std::make_shared<const BoardTables>(runReader(path, size));
}

BoardDatabase::BoardDatabase(const QString& path, BoardTables tables)
    : path_(path), tables_(std::make_shared<const BoardTables>(std::move(tables))) {}

QueryResult BoardDatabase::run(BoardQuery query) const {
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
    throw BoardError(QStringLiteral("Unknown board query %1.").arg(int(query)));
}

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
