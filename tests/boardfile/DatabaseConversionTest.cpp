// Conversions of field values, one case a row: number kinds and texts through every reading the
// loader uses, and the failures with what they name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "BoardTablesFixture.h"
#include "boardfile/BoardDatabase.h"
#include "boardfile/BoardError.h"
#include "boardfile/ValueText.h"

namespace quillon {
namespace {

using test::Cell;

// Each enumerator selects one QueryResult reading in apply, so the table can name a reading as
// data.
enum class Read { Double, Int16, Text, TextToDouble, Leading16 };

struct Case {
    const char* what;
    ColumnKind kind;
    Cell value;
    Read read;
    std::variant<double, QString> expected;  // a QString starting with "!" is a failure text
};

// Puts the value alone in column "v" of the layout table and runs the outline query, so it is read
// back at row 0, field 0. The messages count rows from one, hence "row 1" in the expected texts.
// The pin and nail tables have columns but no rows.
QueryResult oneValue(ColumnKind kind, const Cell& value) {
    BoardTable layout =
        test::makeTable(QStringLiteral("layout"), {{"v", kind}}, {std::vector<Cell>{value}});
    BoardDatabase db(QStringLiteral("b.qln"),
                     BoardTables{layout, test::pinTable({}), test::nailTable({})});
    return db.run(BoardQuery::Outline);
}

// Folds the three outcomes into one comparable value: a number, a text, or a failure text marked
// with "!". The mark keeps a failure apart from a cell whose text happens to read the same. 16-bit
// results are widened to double, so numeric cases share one alternative.
std::variant<double, QString> apply(const QueryResult& r, Read read) {
    try {
        switch (read) {
            case Read::Double:
                return r.toDouble(0, 0);
            case Read::Int16:
                return double(r.toInt16(0, 0));
            case Read::Text:
                return r.toText(0, 0);
            case Read::TextToDouble:
                return r.textToDouble(0, 0);
            case Read::Leading16:
                return double(r.leadingInt16(0, 0));
        }
    } catch (const BoardError& e) {
        return QStringLiteral("!") + e.message();
    }
    // Every enumerator returns above; this text matches no expected value, so a reading added
    // without its case fails the test.
    return QStringLiteral("!unreached");
}

const auto D = ColumnKind::Double, T = ColumnKind::Text, S = ColumnKind::Single,
           I = ColumnKind::Integer, B = ColumnKind::Boolean;
// One text serves every null case, since the reading asked for does not change the message. It
// must stand above kCases, whose rows copy it during initialisation in order of definition.
const QString kNull = QStringLiteral(
    "!The board file \"b.qln\" has no value in column \"v\" of "
    "table \"layout\", row 1.");

// For 16 bits, rounding comes before the range check, with ties going to the even neighbour:
// 32767.4 becomes 32767 and passes, 32767.5 becomes 32768 and fails, and -32768.5 becomes -32768
// and passes. The failure quotes the stored value, not the rounded one. Leading16 takes the number
// a text starts with, or 0 if there is none, yet still checks the range. As text, a double is cut
// to 15 significant digits, so 0.1 + 0.2 reads 0.3, and a Single shows 1.1 without the digits that
// widening it adds.
const Case kCases[] = {
    {"half down to even", D, 2.5, Read::Int16, 2.0},
    {"half up to even", D, 3.5, Read::Int16, 4.0},
    {"negative half to even", D, -2.5, Read::Int16, -2.0},
    {"largest 16-bit", D, 32767.4, Read::Int16, 32767.0},
    {"rounds past 16 bits", D, 32767.5, Read::Int16,
     QStringLiteral("!The board file \"b.qln\" has 32767.5 in column \"v\" of table "
                    "\"layout\", row 1, outside the range -32768 to 32767.")},
    {"smallest 16-bit, half to even", D, -32768.5, Read::Int16, -32768.0},
    {"out of 16 bits", D, 40000.0, Read::Int16,
     QStringLiteral("!The board file \"b.qln\" has 40000 in column \"v\" of table \"layout\", row "
                    "1, outside the range -32768 to 32767.")},
    {"not finite", D, INFINITY, Read::Int16,
     QStringLiteral("!The board file \"b.qln\" has inf in column \"v\" of table \"layout\", row 1, "
                    "outside the range -32768 to 32767.")},
    {"text to 16 bits", T, "12", Read::Int16, 12.0},
    {"text half to even", T, "4.5", Read::Int16, 4.0},
    {"letters to 16 bits", T, "abc", Read::Int16,
     QStringLiteral("!The board file \"b.qln\" has \"abc\" in column \"v\" of table \"layout\", "
                    "row 1, which is not a number.")},
    {"null to 16 bits", D, test::null, Read::Int16, kNull},
    {"null to double", T, test::null, Read::Double, kNull},
    {"null to text", D, test::null, Read::Text, kNull},
    {"empty text to double", T, "", Read::Double,
     QStringLiteral("!The board file \"b.qln\" has \"\" in column \"v\" of table \"layout\", row "
                    "1, which is not a number.")},
    {"text number to double", T, " -1.5e3 ", Read::Double, -1500.0},
    {"text with letters to double", T, "12abc", Read::Double,
     QStringLiteral("!The board file \"b.qln\" has \"12abc\" in column \"v\" of table \"layout\", "
                    "row 1, which is not a number.")},
    {"yes as number", B, -1.0, Read::Double, -1.0},
    {"group: number then letters", T, "12abc", Read::Leading16, 12.0},
    {"group: letters only", T, "abc", Read::Leading16, 0.0},
    {"group: stored number", D, 7.0, Read::Leading16, 7.0},
    {"group: half to even", T, "2.5x", Read::Leading16, 2.0},
    {"group: too large", T, "70000 a", Read::Leading16,
     QStringLiteral("!The board file \"b.qln\" has 70000 a in column \"v\" of table \"layout\", "
                    "row 1, outside the range -32768 to 32767.")},
    {"r: stored double", D, 0.1, Read::TextToDouble, 0.1},
    {"r: text", T, "2.25", Read::TextToDouble, 2.25},
    {"r: letters", T, "x", Read::TextToDouble,
     QStringLiteral("!The board file \"b.qln\" has \"x\" in column \"v\" of table \"layout\", row "
                    "1, which is not a number.")},
    {"whole double as text", D, 2.0, Read::Text, QStringLiteral("2")},
    {"fraction as text", D, 2.5, Read::Text, QStringLiteral("2.5")},
    {"15 digits as text", D, 0.1 + 0.2, Read::Text, QStringLiteral("0.3")},
    {"large as text", D, 1e20, Read::Text, QStringLiteral("1E+20")},
    {"negative zero as text", D, -0.0, Read::Text, QStringLiteral("0")},
    {"single as text", S, double(1.1f), Read::Text, QStringLiteral("1.1")},
    {"integer as text", I, -7.0, Read::Text, QStringLiteral("-7")},
    {"yes/no as text", B, 0.0, Read::Text, QStringLiteral("False")},
    {"text as text", T, "U 1", Read::Text, QStringLiteral("U 1")},
};

TEST(DatabaseConversion, EachCase) {
    for (const Case& c : kCases) {
        const auto got = apply(oneValue(c.kind, c.value), c.read);
        // The alternative held by expected decides which kind of result is required, so a number
        // never passes for a text.
        if (const auto* d = std::get_if<double>(&c.expected)) {
            // The streamed text is evaluated only when the assertion fails, and then got does hold
            // a QString. A failed ASSERT leaves the test, so later rows are not tried.
            ASSERT_TRUE(std::holds_alternative<double>(got))
                << c.what << ": " << std::get<QString>(got).toStdString();
            // Exact comparison is meant: a stored 0.1 has to come back as the same double.
            EXPECT_EQ(std::get<double>(got), *d) << c.what;
        } else {
            ASSERT_TRUE(std::holds_alternative<QString>(got)) << c.what;
            EXPECT_EQ(std::get<QString>(got), std::get<QString>(c.expected)) << c.what;
        }
    }
}

// A cell's text is quoted whole and on one line: a NUL once cut the message short (the column,
// table and row after it were lost), and a line break split it.
TEST(DatabaseConversion, ControlCharactersInAQuotedCellAreEscaped) {
    const struct {
        // The text with a NUL is built with an explicit length, 6 for "12", the NUL and "abc";
        // without it the string would end after "12".
        QString stored;
        Read read;
        // A fragment of the message, reaching past the quoted cell to show that column, table and
        // row survive. Raw strings hold the escapes as literal backslashes; the last case is an
        // ordinary string because a tab and an accented letter stay as they are.
        const char* expected;
    } cases[] = {
        {QString::fromUtf16(u"12\0abc", 6), Read::Int16,
         R"(has "12\0abc" in column "v" of table "layout", row 1, which is not a number.)"},
        {QStringLiteral("1\n2"), Read::Double,
         R"(has "1\n2" in column "v" of table "layout", row 1, which is not a number.)"},
        {QStringLiteral("70000\r\nx"), Read::Leading16,
         R"(has 70000\r\nx in column "v" of table "layout", row 1, outside the range)"},
        {QStringLiteral("\x1b[0m\u007f\u0085\u2029"), Read::TextToDouble,
         R"(has "\x1B[0m\x7F\x85\u2029" in column "v" of table "layout", row 1, which)"},
        {QStringLiteral("a\tb \u00e9"), Read::Double,
         "has \"a\tb \u00e9\" in column \"v\" of table \"layout\", row 1, which is not"},
    };
    for (const auto& c : cases) {
        const auto got = apply(oneValue(ColumnKind::Text, c.stored), c.read);
        ASSERT_TRUE(std::holds_alternative<QString>(got)) << c.expected;
        EXPECT_THAT(std::get<QString>(got).toStdString(), ::testing::HasSubstr(c.expected));
    }

    // A part name in the place of a value of the part query.
    BoardTable pin = test::pinTable(
        {{test::null, 1.0, 1.0, QStringLiteral("1"), QString::fromUtf16(u"U\0\n1", 4), 1.0,
          QStringLiteral("N"), QStringLiteral("(T)")}});
    // The single pin has a null X, so its part gets no X1 value. Its part name has four
    // characters, two of them a NUL and a line break.
    BoardDatabase db(QStringLiteral("b.qln"),
                     BoardTables{test::layoutTable({}), std::move(pin), test::nailTable({})});
    const QueryResult parts = db.run(BoardQuery::TopParts);
    try {
        // The call has to throw; without the failure after it, a returned number would let the
        // test pass unnoticed.
        parts.toDouble(0, parts.field(u"X1"));
        ADD_FAILURE() << "a part without an x read as a number";
    } catch (const BoardError& e) {
        // A part result is identified by its name instead of a row number, so that name needs the
        // same escaping as a cell.
        EXPECT_EQ(e.message(), QStringLiteral("The board file \"b.qln\" has no value in \"X1\" of "
                                              "part \"U\\0\\n1\" in table \"pin\"."));
    }
}

TEST(DatabaseConversion, BinaryColumnsAreNotReadAsNumbersOrTexts) {
    // makeTable stores any non-text kind as a number, so the 0.0 only makes the cell present. The
    // result is therefore not null, and the failure names binary data instead of a missing value.
    const QueryResult r = oneValue(ColumnKind::Other, 0.0);
    EXPECT_FALSE(r.isNull(0, 0));
    EXPECT_THAT(std::get<QString>(apply(r, Read::Text)).toStdString(),
                ::testing::HasSubstr("binary data in column \"v\""));
}

// "Whole" means that the entire text must form a number: fractions pass, and so does a point with
// digits on only one side.
TEST(DatabaseConversion, ParseNumberAcceptsWholeNumbersOnly) {
    EXPECT_EQ(parseNumber(u"1."), 1.0);
    EXPECT_EQ(parseNumber(u".5"), 0.5);
    EXPECT_EQ(parseNumber(u"+3"), 3.0);
    // These cover empty or blank text, missing digits, trailing characters, a comma as decimal
    // sign, and the words for infinity and NaN. 1e999 is well formed but overflows a double, and
    // gives nullopt instead of infinity.
    for (const char16_t* bad :
         {u"", u" ", u".", u"-", u"1e", u"1e+", u"0x10", u"1 2", u"inf", u"nan", u"1e999", u"1,5"})
        EXPECT_EQ(parseNumber(bad), std::nullopt) << QString::fromUtf16(bad).toStdString();
}

}  // namespace
}  // namespace quillon
