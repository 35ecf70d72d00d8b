// What the writer refuses, how it says so, and that a refused write leaves the old file alone.
#include <gtest/gtest.h>

#include <QFile>

#include "JetTestSupport.h"
#include "jet/Jet.h"

namespace quillon::jet {
namespace {

using testing::runProgram;
using testing::scratchPath;

// Hands writeDatabase input it has to refuse and checks the std::runtime_error that comes back.
// Most inputs are built by this helper as a table "t" with one column "c" and one row, so that a
// single property is at fault. One test compares messages, which must start with the path and name
// the fault; another writes a good file first and checks that a refused write to the same path
// leaves its bytes as they were. The last gives valid data and a folder that does not exist, so
// the fault can only lie in the path.
Table oneColumn(ColumnType type, Value v, int textLength = 255) {
    return {QStringLiteral("t"), {{QStringLiteral("c"), type, textLength}}, {{std::move(v)}}};
}

// One input for writeDatabase and the fault it must report; the first field only labels failures
// in the test output.
struct RefusedCase {
    const char* what;
    std::vector<Table> tables;
    const char* message;  // a part of the message
};

TEST(JetWriterErrors, RefusedTablesNameTheFault) {
    Table wideRow{QStringLiteral("wide"), {}, {{}}};
    // Each value keeps to the limit of 255 characters, so only the row as a whole is too large.
    // The character does not fit in one byte, so the text takes 20 * 255 * 2 = 10200 bytes against
    // a page of 4096. The expected message ends in the first digits of that size.
    for (int c = 0; c < 20; ++c) {
        wideRow.columns.push_back({QStringLiteral("c%1").arg(c), ColumnType::Text, 255});
        wideRow.rows[0].push_back(QString(255, QChar(0x4E2D)));
    }
    // The first row is valid and the second has no values, so the message must name row 2.
    Table shortRow = oneColumn(ColumnType::Long, qint64{1});
    shortRow.rows.push_back({});
    // Number limits are passed by value, not by type: 40000.0 is whole but above 32767, and 1e39
    // is above the largest float, about 3.4e38. The text length cases hold NULL, so only the
    // column definition can be at fault. Names differing only in case count as the same, as "a"
    // and "A" or "msysobjects" show. U+FEFF at the start gives the bytes FF FE in UTF-16, which
    // Jet 4 uses to mark compressed text.
    const RefusedCase cases[] = {
        {"text in a number column",
         {oneColumn(ColumnType::Double, QStringLiteral("1.5"))},
         "table \"t\", row 1, column \"c\": text \"1.5\" in a number column"},
        {"fraction in a long", {oneColumn(ColumnType::Long, 2.5)}, "2.5 is not a whole number"},
        {"long out of range",
         {oneColumn(ColumnType::Long, qint64{3000000000})},
         "3000000000 is not a whole number from -2147483648 to 2147483647"},
        {"int out of range", {oneColumn(ColumnType::Int, 40000.0)}, "from -32768 to 32767"},
        {"single out of range", {oneColumn(ColumnType::Single, 1e39)}, "too large for a single"},
        {"text too long",
         {oneColumn(ColumnType::Text, QStringLiteral("12345"), 4)},
         "text of 5 characters, longer than the column's 4"},
        {"number too long as text",
         {oneColumn(ColumnType::Text, qint64{12345}, 4)},
         "text of 5 characters"},
        {"text length 0",
         {oneColumn(ColumnType::Text, std::monostate{}, 0)},
         "text length 0 is not 1 to 255"},
        {"text length 256",
         {oneColumn(ColumnType::Text, std::monostate{}, 256)},
         "text length 256"},
        {"row too short", {shortRow}, "table \"t\", row 2: 0 values for 1 columns"},
        {"row too long for a page", {wideRow}, "table \"wide\", row 1: 10"},
        {"unstorable text",
         {oneColumn(ColumnType::Text, QStringView(u"\uFEFF\u0100").toString())},
         "U+FEFF"},
        {"no columns", {Table{QStringLiteral("t"), {}, {}}}, "table \"t\": no columns"},
        {"same column twice",
         {Table{QStringLiteral("t"),
                {{QStringLiteral("a"), ColumnType::Long}, {QStringLiteral("A"), ColumnType::Long}},
                {}}},
         "column \"A\" twice"},
        {"same table twice",
         {oneColumn(ColumnType::Long, qint64{1}),
          Table{QStringLiteral("T"), {{QStringLiteral("c"), ColumnType::Long}}, {}}},
         "table \"T\" appears twice"},
        {"catalog name",
         {Table{QStringLiteral("msysobjects"), {{"c", ColumnType::Long}}, {}}},
         "reserved"},
        {"no table name", {Table{QString(), {{"c", ColumnType::Long}}, {}}}, "has no name"},
    };
    const QString path = scratchPath(QStringLiteral("refused.qln"));
    for (const RefusedCase& c : cases) {
        try {
            writeDatabase(path, c.tables);
            ADD_FAILURE() << c.what << ": written";
        } catch (const std::runtime_error& e) {
            const QString message = QString::fromUtf8(e.what());
            // The prefix is checked apart from the fault, so a message that names the fault but
            // not the file fails too.
            EXPECT_TRUE(message.startsWith(QStringLiteral("Cannot write ") + path + ": "))
                << c.what << ": " << e.what();
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.message)))
                << c.what << ": " << e.what();
        }
    }
}

TEST(JetWriterErrors, RefusedWriteKeepsTheFileThere) {
    const QString path = scratchPath(QStringLiteral("kept.qln"));
    writeDatabase(path, {oneColumn(ColumnType::Long, qint64{5})});
    // The file object lives only inside the lambda, so the file is closed again before the next
    // write.
    const QByteArray before = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    EXPECT_THROW(writeDatabase(path, {oneColumn(ColumnType::Long, QStringLiteral("x"))}),
                 std::runtime_error);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    // Besides having the same bytes, the file must still open in mdbtools and show its one row.
    EXPECT_EQ(runProgram("mdb-count", {path, "t"}).out.trimmed(), "1");
}

TEST(JetWriterErrors, UnwritablePathIsReported) {
    try {
        writeDatabase(QStringLiteral("/nonexistent-folder/x.qln"),
                      {oneColumn(ColumnType::Long, qint64{1})});
        FAIL() << "written";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(
            QString::fromUtf8(e.what()).startsWith("Cannot write /nonexistent-folder/x.qln: "))
            << e.what();
    }
}

}  // namespace
}  // namespace quillon::jet
