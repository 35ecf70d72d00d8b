// qlntool dump: the nine query results as JSON, with their types kept.
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "ScratchFolder.h"
#include "jet/JetWriter.h"

namespace quillon {
namespace {

// Runs the built qlntool as a separate process and checks what a caller sees: exit code, standard
// output and standard error. One test writes a board without a nail table and walks the JSON by
// position, expecting good results and an error side by side. The other names a file that does not
// exist and expects no JSON at all.
struct ToolRun {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

ToolRun qlntool(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(QUILLON_BIN_DIR "/qlntool"), args);
    // QProcess goes on collecting output while it waits, so a large dump cannot block on a full
    // pipe. The two streams stay apart, which keeps messages out of the JSON.
    p.waitForFinished(60000);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

TEST(Dump, PrintsTheNineResultsWithTheirTypes) {
    using jet::ColumnType;
    const QString dir = scratchFolder(QStringLiteral("dump"));
    const QString path = dir + QStringLiteral("/board.qln");
    // Here r is text and there is no group column, unlike a usual numeric layout; the second row
    // has a null x.
    jet::Table layout{
        QStringLiteral("layout"),
        {{"x", ColumnType::Double}, {"y", ColumnType::Double}, {"r", ColumnType::Text}},
        {{1.5, 2.0, QStringLiteral("0.5")}, {jet::Value{}, 3.0, QStringLiteral("x")}}};
    jet::Table pin{QStringLiteral("pin"),
                   {{"X", ColumnType::Double},
                    {"Y", ColumnType::Double},
                    {"Pin", ColumnType::Long},
                    {"Layer", ColumnType::Int},
                    {"Name", ColumnType::Text},
                    {"Net", ColumnType::Text},
                    {"Part", ColumnType::Text},
                    {"tb", ColumnType::Text}},
                   {{1.0, 2.0, qint64(3), qint64(1), QStringLiteral("A\"1"), QStringLiteral("N"),
                     QStringLiteral("U1"), QStringLiteral("(T)")}}};
    jet::writeDatabase(path, {layout, pin});  // no Nail table

    const ToolRun run = qlntool({QStringLiteral("dump"), path});
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();  // the nail queries fail
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(run.out, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    const QJsonArray queries = doc.object()[QStringLiteral("queries")].toArray();
    // A failed query keeps its place in the array, so the fixed positions used below hold even
    // with the nail table absent.
    ASSERT_EQ(queries.size(), 9);

    const QJsonObject outline = queries[2].toObject();
    // Query numbers start at 1, so index 2 holds query 3.
    EXPECT_EQ(outline[QStringLiteral("query")].toInt(), 3);
    // Without a group column in the table the result has three fields, not four with an empty one.
    EXPECT_EQ(outline[QStringLiteral("fields")].toArray(),
              QJsonArray({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("r")}));
    const QJsonArray rows = outline[QStringLiteral("rows")].toArray();
    ASSERT_EQ(rows.size(), 2);
    // The text "0.5" must stay a JSON string beside real numbers.
    EXPECT_EQ(rows[0].toArray(), QJsonArray({1.5, 2.0, QStringLiteral("0.5")}));
    EXPECT_TRUE(rows[1].toArray()[0].isNull());

    const QJsonArray extent = queries[0].toObject()[QStringLiteral("rows")].toArray();
    // The null x is left out, so both x limits are 1.5; y of 2 and 3 is negated to -2 and -3.
    EXPECT_EQ(extent, QJsonArray({QJsonArray({1.5, 1.5, -2.0, -3.0})}));
    const QJsonArray top = queries[3].toObject()[QStringLiteral("rows")].toArray();
    // The quote inside the name must survive JSON escaping and parsing.
    EXPECT_EQ(top[0].toArray()[4].toString(), QStringLiteral("A\"1"));
    EXPECT_TRUE(top[0].toArray()[2].isDouble());
    EXPECT_EQ(queries[8].toObject()[QStringLiteral("error")].toString(),
              QStringLiteral("The board file \"%1\" has no table \"Nail\".").arg(path));
}

TEST(Dump, AFileThatCannotBeOpenedFailsWithItsMessage) {
    const ToolRun run = qlntool({QStringLiteral("dump"), QStringLiteral("/nonexistent/b.qln")});
    EXPECT_EQ(run.exitCode, 1);
    // The exit code is 1 here as it is for a partly failed dump; empty output is what tells the
    // two apart.
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err.trimmed(), QByteArray("qlntool dump: The board file \"/nonexistent/b.qln\" "
                                            "does not exist."));
}

}  // namespace
}  // namespace quillon
