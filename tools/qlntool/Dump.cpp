// qlntool dump: the nine query results of a board file, as the viewer reads them, as JSON.
// Types are kept: numbers as numbers, nulls as null, texts as texts. A query that fails, at its
// start or at any value, shows its error in place of its fields and rows, and the command then
// ends with a failure code. Columns that no query reads are not read: their values show as null,
// and the query names them under "unread".
#include <QLocale>
#include <QString>
#include <cmath>
#include <cstdio>

#include "Commands.h"
#include "boardfile/BoardDatabase.h"
#include "boardfile/BoardError.h"

namespace quillon::qlntool {
namespace {

// JSON text, built in memory.
class Json {
public:
    Json& raw(const char* s) {
        buf_.append(s);
        return *this;
    }
    Json& text(const QString& s) {
        buf_.append('"');
        for (const QChar c : s) {
            const char16_t u = c.unicode();
            if (u == '"' || u == '\\') {
                buf_.append('\\').append(char(u));
            } else if (u < 0x20) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04x", unsigned(u));
                buf_.append(esc);
            } else {
                buf_.append(QStringView(&c, 1).toUtf8());
            }
        }
        buf_.append('"');
        return *this;
    }
    Json& number(double v) {
        if (!std::isfinite(v)) return raw("null");  // JSON has no infinities or NaN
        return raw(QByteArray::number(v, 'g', QLocale::FloatingPointShortest).constData());
    }
    const QByteArray& bytes() const { return buf_; }

private:
    QByteArray buf_;
};

void print(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

const char* queryName(BoardQuery q) {
    static const char* const names[] = {"OutlineExtent", "PinExtent",   "Outline",
                                        "TopPins",       "BottomPins",  "TopParts",
                                        "BottomParts",   "BottomNails", "TopNails"};
    return names[int(q) - 1];
}

// The fields and rows of one result; throws BoardError for a value that cannot be read.
void dumpResult(Json& out, const QueryResult& r) {
    out.raw(",\n   \"fields\": [");
    for (int f = 0; f < r.fieldCount(); ++f) {
        if (f) out.raw(", ");
        out.text(r.fieldName(f));
    }
    out.raw("]");
    bool anyUnread = false;
    for (int f = 0; f < r.fieldCount(); ++f) {
        if (!r.isUnreadField(f)) continue;
        out.raw(anyUnread ? ", " : ",\n   \"unread\": [").text(r.fieldName(f));
        anyUnread = true;
    }
    if (anyUnread) out.raw("]");
    out.raw(",\n   \"rows\": [");
    for (qsizetype i = 0; i < r.rowCount(); ++i) {
        out.raw(i ? ",\n    [" : "\n    [");
        for (int f = 0; f < r.fieldCount(); ++f) {
            if (f) out.raw(", ");
            if (r.isNull(i, f))
                out.raw("null");
            else if (r.isNumberField(f))
                out.number(r.number(i, f));
            else
                out.text(r.toText(i, f));
        }
        out.raw("]");
    }
    out.raw("]");
}

}  // namespace

int runDump(const QStringList& args) {
    if (!args.isEmpty() && args[0].startsWith(QLatin1Char('-')))
        return usageError("dump", QStringLiteral("unknown option \"%1\"").arg(args[0]));
    if (args.size() != 1)
        return usageError(
            "dump", QStringLiteral("one board file expected, %1 arguments given").arg(args.size()));
    const BoardDatabase db(args[0]);  // a file that cannot be opened fails the command
    bool failed = false;
    print(Json().raw("{\"file\": ").text(args[0]).raw(",\n \"queries\": [").bytes());
    for (const BoardQuery q : kAllBoardQueries) {
        Json head;
        head.raw(q == BoardQuery::OutlineExtent ? "\n  {" : ",\n  {");
        head.raw("\"query\": ").number(int(q)).raw(", \"name\": \"").raw(queryName(q));
        head.raw("\",\n   \"text\": ").text(BoardDatabase::queryText(q));
        print(head.bytes());
        // Built apart: a query that fails part way shows only its error.
        Json result;
        try {
            dumpResult(result, db.run(q));
        } catch (const BoardError& e) {
            result = Json();
            result.raw(",\n   \"error\": ").text(e.message());
            failed = true;
        }
        print(result.raw("}").bytes());
    }
    print("\n ]}\n");
    return failed ? kExitFailure : 0;
}

}  // namespace quillon::qlntool
