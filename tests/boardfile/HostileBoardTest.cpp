// Board files made to break the viewer's side of a load, each written by the project's own writer
// (tools/jet/HostileBoards.h): every one ends in a clear answer, in memory that does not grow
// with what the file claims.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>

#include "ScratchFolder.h"
#include "boardfile/BoardDatabase.h"
#include "boardfile/BoardError.h"
#include "boardfile/BoardLoader.h"
#include "jet/HostileBoards.h"
#include "jet/JetWriter.h"
#include "jet/SyntheticBoard.h"

namespace quillon {
namespace {

using jet::HostileShape;
using ::testing::HasSubstr;

QString hostileFile(HostileShape shape, int pins) {
    const QString dir = scratchFolder(QStringLiteral("hostile"));
    const QString path = dir + QStringLiteral("/%1-%2.qln")
                                   .arg(QString::fromLatin1(jet::hostileShapeName(shape)))
                                   .arg(pins);
    jet::writeDatabase(path, jet::hostileBoard(shape, pins));
    return path;
}

// The load of a maximised window's picture; its failure, or "loaded".
std::string loadFailure(const QString& path) {
    try {
        loadBoardFile(path, 28800, 15000, Settings{});
    } catch (const BoardError& e) {
        return e.what();
    }
    return "loaded";
}

long statusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::strlen(field)));
    return 0;
}

void expectNoChildren() {
    errno = 0;
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST(HostileBoard, NanPartNamesAreOnePartAndTheBoardLoads) {
    // Numeric part names, NaN on each of 128,000 pins: NaN equals nothing, yet they are one name.
    const QString path = hostileFile(HostileShape::NanPartNames, 128'000);
    const BoardDatabase db(path);
    for (const BoardQuery q : {BoardQuery::TopParts, BoardQuery::BottomParts}) {
        const QueryResult parts = db.run(q);
        ASSERT_EQ(parts.rowCount(), 1);
        EXPECT_TRUE(std::isnan(parts.number(0, parts.field(u"name"))));
    }
    EXPECT_EQ(loadFailure(path), "loaded");
}

TEST(HostileBoard, CoordinatesThatAreNotFiniteAreRefusedNamingTheCell) {
    const QString layout = hostileFile(HostileShape::InfiniteLayout, 100);
    EXPECT_EQ(loadFailure(layout),
              QStringLiteral("The board file \"%1\" has inf in column \"x\" of table \"layout\", "
                             "row 1, where a finite number is expected.")
                  .arg(layout)
                  .toStdString());
    // -1e308 is finite; scaled to the picture, it is not.
    const QString nail = hostileFile(HostileShape::HugeNail, 100);
    EXPECT_EQ(loadFailure(nail),
              QStringLiteral("The board file \"%1\" has -1E+308 in column \"X\" of table \"Nail\", "
                             "row 1, a number too large to be drawn at the board's scale.")
                  .arg(nail)
                  .toStdString());
}

TEST(HostileBoard, LoopingMemoValuesEndInAClearMessageWithinBoundedMemory) {
    // Each of 300 pins has a net whose long-value chain points back to itself, stating 16 MB:
    // read as stated, a file of some 60 KB would make gigabytes of text.
    const QString path = hostileFile(HostileShape::LoopingMemos, 300);
    std::ofstream("/proc/self/clear_refs") << "5";  // restart the count of the peak
    const long before = statusKb("VmRSS:");
    EXPECT_EQ(loadFailure(path),
              QStringLiteral("The board file \"%1\" is damaged or is not a board file (a text in "
                             "column \"Net\" of table \"pin\", row 1, is longer than 4096 "
                             "characters).")
                  .arg(path)
                  .toStdString());
    EXPECT_LT(statusKb("VmHWM:") - before, 32 * 1024);
    expectNoChildren();
}

struct ToolRun {
    int exitCode;
    QByteArray out;
};

ToolRun dump(const QString& path) {
    QProcess p;
    p.start(QStringLiteral(QUILLON_BIN_DIR "/qlntool"), {QStringLiteral("dump"), path});
    p.waitForFinished(60000);
    return {p.exitCode(), p.readAllStandardOutput()};
}

TEST(HostileBoard, DumpStaysValidJsonWhenAValueFailsPartWay) {
    // Binary data in Nail.Grid: the nail queries fail at their first row that has one.
    const QString path = hostileFile(HostileShape::BinaryGrid, 100);
    const ToolRun run = dump(path);
    EXPECT_EQ(run.exitCode, 1);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(run.out, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.right(300).toStdString();
    const QJsonArray queries = doc.object()[QStringLiteral("queries")].toArray();
    ASSERT_EQ(queries.size(), 9);
    for (const int q : {7, 8}) {  // BottomNails, TopNails
        const QJsonObject nails = queries[q].toObject();
        EXPECT_FALSE(nails.contains(QStringLiteral("rows")));
        EXPECT_FALSE(nails.contains(QStringLiteral("fields")));
        EXPECT_THAT(nails[QStringLiteral("error")].toString().toStdString(),
                    HasSubstr("binary data in column \"Grid\" of table \"Nail\", row "));
    }
    EXPECT_EQ(queries[3].toObject()[QStringLiteral("rows")].toArray().isEmpty(), false);
}

TEST(HostileBoard, AColumnOfTypeZeroIsReadInStepAndNamedInTheMessage) {
    // pin.Layer declares type 0, which is no Jet type, with one byte a value. The columns after it
    // (Name, Net, Part, tb) are read as they stand, and Layer itself gets the message of a column
    // the viewer cannot read.
    const QString path = hostileFile(HostileShape::UntypedLayer, 100);
    EXPECT_EQ(loadFailure(path),
              QStringLiteral("The board file \"%1\" has binary data in column \"Layer\" of table "
                             "\"pin\", row 1, where a number or a text is expected.")
                  .arg(path)
                  .toStdString());
    const ToolRun run = dump(path);
    EXPECT_EQ(run.exitCode, 1);
    const QJsonArray queries =
        QJsonDocument::fromJson(run.out).object()[QStringLiteral("queries")].toArray();
    ASSERT_EQ(queries.size(), 9);

    // The part boxes read Part, X, Y and tb only: as on the same board with a sound Layer.
    const QString sound =
        scratchFolder(QStringLiteral("hostile")) + QStringLiteral("/sound-100.qln");
    std::vector<jet::Table> board = jet::hostileBoard(HostileShape::UntypedLayer, 100);
    for (jet::Table& t : board)
        for (jet::Column& c : t.columns)
            if (c.type == jet::ColumnType::Untyped) c.type = jet::ColumnType::Long;
    jet::writeDatabase(sound, board);
    const ToolRun soundRun = dump(sound);
    ASSERT_EQ(soundRun.exitCode, 0);
    const QJsonArray soundQueries =
        QJsonDocument::fromJson(soundRun.out).object()[QStringLiteral("queries")].toArray();
    for (const int q : {5, 6}) {  // TopParts, BottomParts
        const QJsonArray rows = queries[q].toObject()[QStringLiteral("rows")].toArray();
        EXPECT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows, soundQueries[q].toObject()[QStringLiteral("rows")].toArray());
    }
    // The pin lists choose by Layer: refused, naming it.
    for (const int q : {3, 4})
        EXPECT_THAT(queries[q].toObject()[QStringLiteral("error")].toString().toStdString(),
                    HasSubstr("binary data in column \"Layer\" of table \"pin\", row 1,"));
    expectNoChildren();
}

TEST(HostileBoard, ANulOrALineBreakInACellGivesAWholeOneLineMessage) {
    // pin.Pin holds texts: the message quotes the cell, then names its column, table and row.
    const struct {
        QString stored;
        const char* quoted;
    } cases[] = {
        {QString::fromUtf16(u"1\0 7", 4), R"("1\0 7")"},
        {QStringLiteral("1\r\n7"), R"("1\r\n7")"},
        {QStringLiteral("7\u2028x"), R"("7\u2028x")"},
    };
    for (const auto& c : cases) {
        jet::SyntheticBoardOptions options;
        options.pins = 20;
        options.parts = 2;
        options.nails = 2;
        std::vector<jet::Table> board = jet::syntheticBoard(options);
        for (jet::Table& t : board) {
            if (t.name != QLatin1String("pin")) continue;
            for (std::size_t k = 0; k < t.columns.size(); ++k) {
                if (t.columns[k].name != QLatin1String("Pin")) continue;
                t.columns[k].type = jet::ColumnType::Text;
                for (auto& row : t.rows) row[k] = c.stored;
            }
        }
        const QString path =
            scratchFolder(QStringLiteral("hostile")) + QStringLiteral("/control-text.qln");
        jet::writeDatabase(path, board);
        const std::string message = loadFailure(path);
        EXPECT_THAT(message, HasSubstr(QStringLiteral("The board file \"%1\" has %2 in column "
                                                      "\"Pin\" of table \"pin\", row ")
                                           .arg(path, QLatin1String(c.quoted))
                                           .toStdString()));
        EXPECT_THAT(message, ::testing::EndsWith(", which is not a number."));
        EXPECT_EQ(message.find_first_of(std::string("\0\n\r", 3)), std::string::npos) << message;
    }
}

TEST(HostileBoard, AColumnThatNoQueryReadsIsNotRead) {
    // Looping memo values in an extra column: the reader does not follow them.
    const QString path = hostileFile(HostileShape::UnreadLoopingMemos, 100);
    EXPECT_EQ(loadFailure(path), "loaded");
    const ToolRun run = dump(path);
    EXPECT_EQ(run.exitCode, 0);
    const QJsonObject top = QJsonDocument::fromJson(run.out)
                                .object()[QStringLiteral("queries")]
                                .toArray()[3]
                                .toObject();
    EXPECT_EQ(top[QStringLiteral("unread")].toArray(), QJsonArray({QStringLiteral("Notes")}));
    const QJsonArray row = top[QStringLiteral("rows")].toArray()[0].toArray();
    ASSERT_EQ(row.size(), 9);
    EXPECT_TRUE(row[8].isNull());
    EXPECT_TRUE(row[0].isDouble());
    expectNoChildren();
}

}  // namespace
}  // namespace quillon
