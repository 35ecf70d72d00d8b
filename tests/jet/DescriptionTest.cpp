// The JSON description: what each JSON value becomes, and the faults it reports with their place.
#include <gtest/gtest.h>

#include "JetTestSupport.h"
#include "LibmdbReader.h"
#include "jet/Jet.h"

namespace quillon::jet {
namespace {

// Turns JSON text into tables with parseDescription and checks the result twice: first in memory,
// then after writeDatabase has put it into a file and libmdb has read it back. The round trip
// matters because some conversions, such as a number becoming text, are checked only in what comes
// back from the file. The other test feeds malformed descriptions to the same parser and expects a
// std::runtime_error whose message starts with the source name handed in and goes on to the place
// of the fault.
TEST(Description, ValuesBecomeNumbersTextAndNull) {
    const auto tables = parseDescription(R"({"tables":[
        {"name":"pin","columns":[{"name":"X","type":"double"},{"name":"P","type":"long"},
                                 {"name":"I","type":"int"},{"name":"S","type":"single"},
                                 {"name":"Name","type":"text","length":20},{"name":"T","type":"text"}],
         "rows":[[1.5, 3, -2, 0.25, "A1", 12],
                 [null, 2.0, 7, 1, "", 1.5],
                 [-0.1, -7, 0, 3, "Ωmega", 12345678901234567]]},
        {"name":"layout","columns":[{"name":"x","type":"double"}]}]})",
                                         QStringLiteral("desc.json"));
    ASSERT_EQ(tables.size(), 2u);
    const Table& pin = tables[0];
    EXPECT_EQ(pin.name, "pin");
    ASSERT_EQ(pin.columns.size(), 6u);
    EXPECT_EQ(pin.columns[4].type, ColumnType::Text);
    EXPECT_EQ(pin.columns[4].textLength, 20);
    // A text column without "length" gets 255 characters.
    EXPECT_EQ(pin.columns[5].textLength, 255);
    EXPECT_EQ(pin.columns[3].type, ColumnType::Single);
    EXPECT_EQ(pin.rows[0][0], Value{1.5});
    // 3 is held as a qint64 and 1.5 as a double. The Value alternatives differ, so Value{3.0}
    // would not match here.
    EXPECT_EQ(pin.rows[0][1], Value{qint64{3}});
    EXPECT_EQ(pin.rows[1][0], Value{std::monostate{}});
    EXPECT_EQ(pin.rows[1][4], Value{QString()});
    // Leaving out "rows" altogether is allowed and gives a table without records.
    EXPECT_TRUE(tables[1].rows.empty());

    // Written: numbers in text columns become their text, whole numbers with every digit.
    const QString path = testing::scratchPath(QStringLiteral("described.qln"));
    writeDatabase(path, tables);
    const auto back = testing::readWithLibmdb(path, QStringLiteral("pin"));
    ASSERT_EQ(back.rows.size(), 3u);
    EXPECT_EQ(back.rows[0][5], Value{QStringLiteral("12")});
    EXPECT_EQ(back.rows[1][5], Value{QStringLiteral("1.5")});
    // This number lies above 2^53, so a detour through double would have turned it into
    // 12345678901234568.
    EXPECT_EQ(back.rows[2][5], Value{QStringLiteral("12345678901234567")});
    // 2.0 has no fraction, so a long column takes it and it reads back as the whole number 2.
    EXPECT_EQ(back.rows[1][1], Value{qint64{2}});
    EXPECT_EQ(back.rows[2][0], Value{-0.1});
    // Empty text must stay apart from NULL: the Value alternatives differ, so a NULL read back
    // here would fail.
    EXPECT_EQ(back.rows[1][4], Value{QString()});
    EXPECT_EQ(back.rows[1][0], Value{std::monostate{}});
}

TEST(Description, FaultsNameTheirPlace) {
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"tables":[)", "desc.json: not valid JSON at offset"},
        {R"({"table":[]})", "no \"tables\" array"},
        {R"({"tables":[{"columns":[]}]})", "table 1 has no \"name\""},
        {R"({"tables":[{"name":"t"}]})", "table \"t\": \"columns\" is not an array"},
        {R"({"tables":[{"name":"t","columns":[{"name":"c","type":"date"}]}]})",
         "table \"t\", column \"c\": type \"date\" is not one of double, long, int, single, text"},
        {R"({"tables":[{"name":"t","columns":[{"name":"c","type":"text","length":2.5}]}]})",
         "\"length\" is not a whole number"},
        {R"({"tables":[{"name":"t","columns":[{"name":"c","type":"long"}],"rows":[[1],[1,2]]}]})",
         "table \"t\", row 2: 2 values for 1 columns"},
        {R"({"tables":[{"name":"t","columns":[{"name":"c","type":"long"}],"rows":[[true]]}]})",
         "table \"t\", row 1, column \"c\": only numbers, text and null"},
        {R"({"tables":[{"name":"t","columns":[{"name":"c","type":"long"}],"rows":{}}]})",
         "\"rows\" is not an array"},
    };
    // Tables and rows are counted from 1 in the messages: in [[1],[1,2]] the second record has the
    // surplus value and is reported as row 2.
    for (const auto& c : cases) {
        try {
            parseDescription(c.json, QStringLiteral("desc.json"));
            // This failure is not fatal, so the remaining cases still run.
            ADD_FAILURE() << c.json << ": accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("desc.json: ")) << e.what();
            // Only a part is compared, since the full text also holds details such as the offset
            // of the JSON error.
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.message)))
                << c.json << " -> " << e.what();
        }
    }
    EXPECT_THROW(readDescription(QStringLiteral("/nonexistent/desc.json")), std::runtime_error);
}

}  // namespace
}  // namespace quillon::jet
