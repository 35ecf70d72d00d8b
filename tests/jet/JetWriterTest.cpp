// The writer's files read back, value for value and in order, by libmdb and mdbtools' commands.
#include <gtest/gtest.h>

#include <QFile>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "JetTestSupport.h"
#include "LibmdbReader.h"
#include "jet/Jet.h"

namespace quillon::jet {
namespace {

using testing::readWithLibmdb;
using testing::runProgram;
using testing::scratchPath;

// Values equal as stored: doubles bit for bit (so -0.0 is not 0.0), text exactly, NULL as NULL.
bool sameValue(const Value& a, const Value& b) {
    // The kind counts as well as the number: qint64 2 and double 2.0 differ. Tables that mix them
    // must go through asStored first.
    if (a.index() != b.index()) return false;
    if (const auto* d = std::get_if<double>(&a)) {
        const double e = std::get<double>(b);
        // Comparing bytes also makes a NaN equal to itself, which == would not.
        return std::memcmp(d, &e, sizeof e) == 0;
    }
    return a == b;
}

// 17 significant digits tell any two different doubles apart, and the quotes keep the text "NULL"
// apart from a real NULL and "12" from 12.
QString show(const Value& v) {
    if (std::holds_alternative<std::monostate>(v)) return QStringLiteral("NULL");
    if (const auto* d = std::get_if<double>(&v)) return QString::number(*d, 'g', 17);
    if (const auto* i = std::get_if<qint64>(&v)) return QString::number(*i);
    return QLatin1Char('"') + std::get<QString>(v) + QLatin1Char('"');
}

// A failed ASSERT leaves only this helper, so the calling test goes on with its next table. It
// also stops at the first difference, which keeps the output short for large tables. Sizes are
// compared before the elements because the loops index both sides by the expected size.
void expectRows(const std::vector<std::vector<Value>>& expected,
                const std::vector<std::vector<Value>>& actual, const QString& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what.toStdString();
    for (std::size_t r = 0; r < expected.size(); ++r) {
        ASSERT_EQ(actual[r].size(), expected[r].size());
        for (std::size_t c = 0; c < expected[r].size(); ++c)
            ASSERT_TRUE(sameValue(expected[r][c], actual[r][c]))
                << what.toStdString() << " row " << r << " column " << c << ": wrote "
                << show(expected[r][c]).toStdString() << ", read "
                << show(actual[r][c]).toStdString();
    }
}

Table casesTable() {
    const Value null = std::monostate{};
    Table t{QStringLiteral("cases"),
            {{QStringLiteral("D"), ColumnType::Double},
             {QStringLiteral("L"), ColumnType::Long},
             {QStringLiteral("I"), ColumnType::Int},
             {QStringLiteral("S"), ColumnType::Single},
             {QStringLiteral("T"), ColumnType::Text, 255},
             {QStringLiteral("Short"), ColumnType::Text, 4}},
            {}};
    // QStringView copies the text as it is (QString::fromUtf16 would drop a leading U+FEFF).
    const auto text = [](const char16_t* s) { return Value{QStringView(s).toString()}; };
    // The number columns hold the limits of their types, such as 5e-324, the smallest double above
    // zero. The texts aim at Jet 4's compressed form, which starts with the bytes FF FE and drops
    // the high byte of Latin-1 characters. A zero byte switches that form on and off, so
    // characters with a zero low byte, such as U+0100, need care, as do texts that mix both kinds
    // or begin with ÿþ. "abcd" and the 255 x's fill their columns exactly.
    t.rows = {
        {0.1, qint64{2147483647}, qint64{32767}, 0.5, text(u"plain ASCII"), text(u"abcd")},
        {-0.0, qint64{-2147483647 - 1}, qint64{-32768}, -1.25, QString(), QString()},
        {null, null, null, null, null, null},
        {1e-300, qint64{0}, qint64{0}, 3.0, text(u"Latin-1: Ünïcödé ÿ"), text(u"ü")},
        {DBL_MAX, qint64{1}, qint64{1}, 1e30, text(u"low byte zero: Ā Ȁ ✀"), text(u"Ā")},
        {5e-324, qint64{-1}, qint64{-1}, 0.0, text(u"日本語 and ASCII, 日本"), text(u"日本")},
        {M_PI, qint64{7}, qint64{7}, 7.0, text(u"byte-order mark \uFEFF inside"), null},
        {-2.5, qint64{8}, qint64{8}, 8.0, Value{QString(255, QLatin1Char('x'))}, text(u"ab")},
        {1.0 / 3, qint64{9}, qint64{9}, 9.0, text(u"ÿþ then ASCII"), text(u"ÿþ")},
        {123456789.125, qint64{10}, qint64{10}, 10.0, text(u"tab\tnew line\n\u00a0"),
         text(u"\u00a0")},
        {1e15 + 0.5, qint64{11}, qint64{11}, 11.0, text(u"a\u0100b\u00e9c\u4e2d"), text(u" ")},
    };
    return t;
}

// What a reader gets: a Single keeps a float, and whole numbers in number columns read as doubles.
std::vector<std::vector<Value>> asStored(const Table& t) {
    auto rows = t.rows;
    for (auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c) {
            // 1e30 has no exact float, so the double read back differs from the one written; 0.5
            // passes through unchanged.
            if (t.columns[c].type == ColumnType::Single && std::holds_alternative<double>(row[c]))
                row[c] = double{static_cast<float>(std::get<double>(row[c]))};
            // A 3 in a double or single column becomes 3.0, while long and int columns keep their
            // qint64. A number in a text column is not turned into text here, so it would not
            // match what is read back.
            if (t.columns[c].type != ColumnType::Text && std::holds_alternative<qint64>(row[c]) &&
                (t.columns[c].type == ColumnType::Double ||
                 t.columns[c].type == ColumnType::Single))
                row[c] = static_cast<double>(std::get<qint64>(row[c]));
        }
    return rows;
}

// (Characters beyond U+FFFF are left out: libmdb decodes text as UCS-2.)
TEST(JetWriter, EveryValueKindReadsBackThroughLibmdb) {
    const QString path = scratchPath(QStringLiteral("cases.qln"));
    const Table t = casesTable();
    writeDatabase(path, {t});
    const auto back = readWithLibmdb(path, t.name);
    EXPECT_EQ(back.columns, (QStringList{"D", "L", "I", "S", "T", "Short"}));
    expectRows(asStored(t), back.rows, t.name);
}

TEST(JetWriter, MdbtoolsSeesTablesTypesAndValues) {
    const QString path = scratchPath(QStringLiteral("tools.qln"));
    // The fractions are exact in binary, so the exported text can be compared digit for digit.
    Table pin{QStringLiteral("pin"),
              {{QStringLiteral("X"), ColumnType::Double},
               {QStringLiteral("Pin"), ColumnType::Long},
               {QStringLiteral("Side"), ColumnType::Int},
               {QStringLiteral("W"), ColumnType::Single},
               {QStringLiteral("Name"), ColumnType::Text, 50}},
              {{1.5, qint64{1}, qint64{0}, 0.25, QStringLiteral("A1")},
               {-20.125, qint64{2}, qint64{1}, 2.0, QStringLiteral("Ω7")},
               {std::monostate{}, qint64{3}, qint64{2}, std::monostate{}, QStringLiteral("x y")}}};
    Table empty{QStringLiteral("Empty"), {{QStringLiteral("a"), ColumnType::Text}}, {}};
    writeDatabase(path, {pin, empty});

    EXPECT_EQ(runProgram("mdb-ver", {path}).out.trimmed(), "JET4");
    // The option -1 prints one name per line. The order is that of writing, not of the alphabet.
    EXPECT_EQ(runProgram("mdb-tables", {"-1", path}).out, "pin\nEmpty\n");
    const QString schema = runProgram("mdb-schema", {path}).out;
    for (const char* line : {"[X]\t\t\tDouble", "[Pin]\t\t\tLong Integer", "[Side]\t\t\tInteger",
                             "[W]\t\t\tSingle", "[Name]\t\t\tText (50)", "[a]\t\t\tText (255)"})
        EXPECT_TRUE(schema.contains(QLatin1String(line))) << line << "\n" << schema.toStdString();
    // No header, no quotes, and a word of its own for NULL, which would otherwise look like empty
    // text.
    const auto exported =
        runProgram("mdb-export", {"-H", "-Q", "-d", "|", "-0", "NULL", path, "pin"});
    EXPECT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_EQ(exported.out, "1.5|1|0|0.25|A1\n-20.125|2|1|2|Ω7\nNULL|3|2|NULL|x y\n");
    EXPECT_EQ(runProgram("mdb-count", {path, "pin"}).out.trimmed(), "3");
    EXPECT_EQ(runProgram("mdb-count", {path, "Empty"}).out.trimmed(), "0");
}

// 200,000 pins take thousands of pages (a reference usage map); the nails after them lie past
// page 511 in one window (an inline map that does not start at 0).
TEST(JetWriter, BigBoardReadsBackWholeAndInOrder) {
    const QString path = scratchPath(QStringLiteral("big.qln"));
    const auto tables = syntheticBoard({200000, 4000, 17000, 7, true});
    writeDatabase(path, tables);
    // Makes sure the file is big enough to reach the large usage maps: more than 2000 pages of
    // 4096 bytes, or 8,192,000 bytes.
    EXPECT_GT(QFile(path).size(), 2000 * 4096);
    EXPECT_EQ(runProgram("mdb-count", {path, "pin"}).out.trimmed(), "200000");
    // The rows are compared without asStored, so syntheticBoard must supply values in the form the
    // reader returns, with doubles in the double columns.
    for (const Table& t : tables) expectRows(t.rows, readWithLibmdb(path, t.name).rows, t.name);
}

// A definition longer than a page continues on further pages; more tables than one page of
// usage maps holds spill onto another.
TEST(JetWriter, WideTablesAndManyTablesReadBack) {
    const QString path = scratchPath(QStringLiteral("wide.qln"));
    std::vector<Table> tables;
    Table wide{QStringLiteral("wide"), {}, {{}, {}}};
    // Names padded to 64 characters take 200 * 64 * 2 = 25600 bytes as UTF-16, more than six pages
    // for the definition alone. Even columns are text and odd ones long; the longest text, "198",
    // fits the length of 4. The second row is NULL throughout.
    for (int c = 0; c < 200; ++c) {
        wide.columns.push_back({QStringLiteral("column_%1_").arg(c).leftJustified(64, u'w'),
                                c % 2 ? ColumnType::Long : ColumnType::Text, 4});
        wide.rows[0].push_back(c % 2 ? Value{qint64{c}} : Value{QString::number(c)});
        wide.rows[1].push_back(std::monostate{});
    }
    tables.push_back(wide);
    // The values depend on i, so rows read from the wrong table show up: t3 holds 3 and -3. Only
    // t0 holds the same value twice.
    for (int i = 0; i < 40; ++i)
        tables.push_back({QStringLiteral("t%1").arg(i),
                          {{QStringLiteral("v"), ColumnType::Long}},
                          {{qint64{i}}, {qint64{-i}}}});
    writeDatabase(path, tables);
    const auto back = readWithLibmdb(path, QStringLiteral("wide"));
    // Fatal, because the next check indexes column 199.
    ASSERT_EQ(back.columns.size(), 200);
    EXPECT_EQ(back.columns[199], wide.columns[199].name);
    expectRows(wide.rows, back.rows, QStringLiteral("wide"));
    // The wide table and the 40 small ones, one line for each.
    EXPECT_EQ(runProgram("mdb-tables", {"-1", path}).out.count(QLatin1Char('\n')), 41);
    // Starts at 1 because the wide table at index 0 has been compared above.
    for (std::size_t i = 1; i < tables.size(); ++i)
        expectRows(tables[i].rows, readWithLibmdb(path, tables[i].name).rows, tables[i].name);
}

// The build makes the sample board with qlntool make; it holds exactly what its description says.
TEST(JetWriter, SampleBoardHoldsItsDescription) {
    const auto tables = readDescription(QStringLiteral(QUILLON_SOURCE_DIR "/examples/sample.json"));
    const QString built = QStringLiteral(QUILLON_BIN_DIR "/../examples/sample.qln");
    // Without the built file the checks below would only report failures that follow from its
    // absence.
    ASSERT_TRUE(QFile::exists(built)) << "the build makes " << built.toStdString();
    EXPECT_EQ(runProgram("mdb-tables", {"-1", built}).out, "layout\npin\nNail\n");
    // asStored is needed here because JSON may give a whole number such as 3 for a double column,
    // which reads back as 3.0.
    for (const Table& t : tables)
        expectRows(asStored(t), readWithLibmdb(built, t.name).rows, t.name);
}

}  // namespace
}  // namespace quillon::jet
