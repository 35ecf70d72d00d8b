/*
 * Runs the built qlntool program with its load command on board files in a temporary folder, and
 * checks the exit code and the JSON on standard output. One helper starts the process and returns
 * both, so the tests compare plain values. Exit code 0 comes with the model, 1 with an error in
 * the JSON, and 2 with wrong arguments.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "TestBoards.h"

using namespace quillon::test;

namespace {

struct LoadRun {
    int exitCode;
    QJsonObject json;
};

LoadRun qlntoolLoad(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(QUILLON_BIN_DIR "/qlntool"), QStringList{QStringLiteral("load")} + args);
    EXPECT_TRUE(p.waitForFinished(30000));
    // Output that is no JSON object parses to an empty object, whose lookups give defaults such as
    // 0 or an empty text.
    return {p.exitCode(), QJsonDocument::fromJson(p.readAllStandardOutput()).object()};
}

}  // namespace

TEST(QlntoolLoad, PrintsTheModelTheLoaderMakes) {
    QTemporaryDir dir;
    BoardSpec spec = exampleBoard();
    spec.nails.pop_back();  // no bottom nail: its notice is listed
    const QString path = writeBoard(dir, QStringLiteral("b.qln"), spec);
    const LoadRun r = qlntoolLoad({QStringLiteral("--picture"), QStringLiteral("900,600"), path});
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.json[QStringLiteral("zoomScale")].toInt(), 81);
    EXPECT_DOUBLE_EQ(r.json[QStringLiteral("boardHeight")].toDouble(), 600.0 / 90);
    const QJsonObject corner = r.json[QStringLiteral("outline")].toArray()[3].toObject();
    EXPECT_DOUBLE_EQ(corner[QStringLiteral("x")].toDouble(), 45);
    EXPECT_DOUBLE_EQ(corner[QStringLiteral("y")].toDouble(), 97.5);
    EXPECT_EQ(r.json[QStringLiteral("messages")].toArray(),
              QJsonArray{QStringLiteral("No fond the Bottom nail")});
    const QJsonObject pin = r.json[QStringLiteral("topPins")].toArray()[1].toObject();
    EXPECT_EQ(pin[QStringLiteral("net")].toString(), QStringLiteral("VCC"));
    EXPECT_EQ(pin[QStringLiteral("color")].toInt(), 7);
    // The bottom nail was taken out, yet the list has one entry: an empty result is held as one
    // blank record.
    EXPECT_EQ(r.json[QStringLiteral("bottomNails")].toArray().size(), 1);
}

TEST(QlntoolLoad, FailuresAndUsage) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.qln"));
    const LoadRun failed =
        qlntoolLoad({QStringLiteral("--picture"), QStringLiteral("900,600"), missing});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.json[QStringLiteral("error")].toString(),
              QStringLiteral("Can't find the file ") + missing);
    // Without --picture the code is 2 although the file is missing too, so the arguments are
    // judged before the file.
    EXPECT_EQ(qlntoolLoad({missing}).exitCode, 2);
    EXPECT_EQ(qlntoolLoad({QStringLiteral("--picture"), QStringLiteral("0,600"), missing}).exitCode,
              2);
}
