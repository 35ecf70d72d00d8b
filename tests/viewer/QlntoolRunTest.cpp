// qlntool run: the viewer's operations carried out headless on a loaded board.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "TestBoards.h"

using namespace quillon::test;

namespace {

struct RunResult {
    int exitCode;
    QJsonObject json;
    QString errors;
};

RunResult qlntoolRun(const QString& board, const QStringList& steps) {
    QProcess p;
    p.start(QStringLiteral(QUILLON_BIN_DIR "/qlntool"),
            QStringList{QStringLiteral("run"), QStringLiteral("--picture"),
                        QStringLiteral("9000,6000"), board} +
                steps);
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), QJsonDocument::fromJson(p.readAllStandardOutput()).object(),
            QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace

TEST(QlntoolRun, CarriesOutTheStepsInOrderAndPrintsTheState) {
    QTemporaryDir dir;
    BoardSpec spec = exampleBoard();
    spec.nails.pop_back();  // no bottom nail: its notice is among the messages
    const QString board = writeBoard(dir, QStringLiteral("b.qln"), spec);

    const RunResult loaded = qlntoolRun(board, {});
    ASSERT_EQ(loaded.exitCode, 0) << loaded.errors.toStdString();
    EXPECT_EQ(loaded.json[QStringLiteral("zoomScale")].toInt(), 810);
    EXPECT_EQ(loaded.json[QStringLiteral("messages")].toArray(),
              QJsonArray{QStringLiteral("No fond the Bottom nail")});
    EXPECT_TRUE(loaded.json[QStringLiteral("navigatorVisible")].toBool());
    EXPECT_TRUE(loaded.json[QStringLiteral("nailDetail")].isNull());
    EXPECT_EQ(loaded.json[QStringLiteral("marks")].toObject()[QStringLiteral("topPinMarks")],
              QString());

    const RunResult r = qlntoolRun(board, {QStringLiteral("zoom-in"), QStringLiteral("turn"),
                                     QStringLiteral("pan:10,-20")});
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.json[QStringLiteral("zoomScale")].toInt(), 1620);
    EXPECT_FALSE(r.json[QStringLiteral("showingTop")].toBool());
    // Zoomed about the middle (4500, 3000), mirrored about x = 4500, then panned.
    const double x0 = loaded.json[QStringLiteral("centerX")].toDouble();
    EXPECT_DOUBLE_EQ(r.json[QStringLiteral("centerX")].toDouble(),
                     9000 - (4500 + (x0 - 4500) * 2) + 10);
    EXPECT_DOUBLE_EQ(r.json[QStringLiteral("centerY")].toDouble(),
                     loaded.json[QStringLiteral("centerY")].toDouble() - 20);
}

TEST(QlntoolRun, UnknownOrMalformedStepsAreUsageErrorsNamingTheStep) {
    QTemporaryDir dir;
    const QString board = writeBoard(dir, QStringLiteral("b.qln"), exampleBoard());
    for (const QString& step : {QStringLiteral("wobble"), QStringLiteral("pan:1"),
                                QStringLiteral("pan:a,b"), QStringLiteral("zoom-in:2")}) {
        const RunResult r = qlntoolRun(board, {step});
        EXPECT_EQ(r.exitCode, 2) << step.toStdString();
        EXPECT_TRUE(r.errors.contains(step)) << r.errors.toStdString();
    }
}

TEST(QlntoolRun, AFailedLoadPrintsItsMessageAndFails) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.qln"));
    const RunResult r = qlntoolRun(missing, {QStringLiteral("zoom-in")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.json[QStringLiteral("error")].toString(),
              QStringLiteral("Can't find the file ") + missing);
}
