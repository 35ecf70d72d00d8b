// qlntool run: the hits list in every output, a hit selected, the list exported, and the notice of
// a search that finds nothing.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include "QlntoolRun.h"
#include "TestBoards.h"

using namespace quillon::test;

namespace {

// Searches the example board by net and by part and reads what comes of it from the JSON state:
// the hits object with its title, count and rows, and the status, notice and marks beside it. The
// net GND has four hits, from pin U1.1 in row 0 to nail N2 in row 3, and select-hit takes these
// row numbers, counted from 0. If the output has no hits object, hitsOf gives an empty one and the
// comparisons fail.
QJsonObject hitsOf(const RunResult& r) {
    return r.json[QStringLiteral("hits")].toObject();
}

}  // namespace

TEST(QlntoolHits, TheListWithItsCountInEveryOutput) {
    QTemporaryDir dir;
    const QString board = writeBoard(dir, QStringLiteral("b.qln"), exampleBoard());
    const RunResult loaded = qlntoolRun(board, {});
    ASSERT_EQ(loaded.exitCode, 0) << loaded.errors.toStdString();
    // The hits object is there before any search, with an empty title and no rows.
    EXPECT_EQ(hitsOf(loaded), (QJsonObject{{QStringLiteral("title"), QString()},
                                           {QStringLiteral("count"), 0},
                                           {QStringLiteral("rows"), QJsonArray()}}));

    // Typed in lower case, the net is still found, and the title gives its name as the board
    // spells it.
    const RunResult r = qlntoolRun(board, {QStringLiteral("find-net:gnd")});
    const QJsonObject hits = hitsOf(r);
    EXPECT_EQ(hits[QStringLiteral("title")], QStringLiteral("2 pins, 2 nails on GND"));
    EXPECT_EQ(hits[QStringLiteral("count")], 4);
    const QJsonArray rows = hits[QStringLiteral("rows")].toArray();
    ASSERT_EQ(rows.size(), 4);
    // The whole object is compared, so a key added or dropped fails too. A pin's row keeps the
    // type and grid keys with empty text.
    EXPECT_EQ(rows[0].toObject(), (QJsonObject{{QStringLiteral("name"), QStringLiteral("U1.1")},
                                               {QStringLiteral("kind"), QStringLiteral("pin")},
                                               {QStringLiteral("part"), QStringLiteral("U1")},
                                               {QStringLiteral("pin"), QStringLiteral("1")},
                                               {QStringLiteral("type"), QString()},
                                               {QStringLiteral("grid"), QString()},
                                               {QStringLiteral("net"), QStringLiteral("GND")},
                                               {QStringLiteral("face"), QStringLiteral("top")}}));
    // The search takes in both faces: N2 is on the bottom while the top is showing.
    EXPECT_EQ(rows[3].toObject()[QStringLiteral("name")], QStringLiteral("N2"));
    EXPECT_EQ(rows[3].toObject()[QStringLiteral("face")], QStringLiteral("bottom"));
}

TEST(QlntoolHits, SelectHitBringsTheHitIntoViewAndExportWritesTheList) {
    QTemporaryDir dir;
    const QString board = writeBoard(dir, QStringLiteral("b.qln"), exampleBoard());
    const QString csv = dir.filePath(QStringLiteral("hits.csv"));
    // The same search without a selection, as the reference for the marks and the scale.
    const RunResult net = qlntoolRun(board, {QStringLiteral("find-net:GND")});
    const RunResult r =
        qlntoolRun(board, {QStringLiteral("find-net:GND"), QStringLiteral("select-hit:3"),
                           QStringLiteral("export-hits:") + csv});
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    EXPECT_EQ(r.json[QStringLiteral("status")],
              QStringLiteral("Nail:N2  Type:P75  Grid:B2  Net:GND"));
    // N2 lies on the bottom, so selecting it has turned the board over.
    EXPECT_FALSE(r.json[QStringLiteral("showingTop")].toBool());
    EXPECT_EQ(r.json[QStringLiteral("zoomScale")], 4000);
    // Selecting a hit moves the view but leaves the marks of the search as they were.
    EXPECT_EQ(r.json[QStringLiteral("marks")], net.json[QStringLiteral("marks")]);
    EXPECT_EQ(r.json[QStringLiteral("notice")], QStringLiteral("Saved as ") + csv);
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Five line ends for five lines means that the last row is ended by one as well.
    EXPECT_EQ(file.readAll().count("\r\n"), 5);  // the titles and four hits

    // A row past the list does nothing; a row that is not a number is a usage error.
    const RunResult past =
        qlntoolRun(board, {QStringLiteral("find-net:GND"), QStringLiteral("select-hit:4")});
    EXPECT_EQ(past.json[QStringLiteral("zoomScale")], net.json[QStringLiteral("zoomScale")]);
    // -1 is refused as malformed, while 4, a proper number just past rows 0 to 3, is accepted and
    // has no effect.
    for (const QString& step : {QStringLiteral("select-hit"), QStringLiteral("select-hit:-1"),
                                QStringLiteral("select-hit:x"), QStringLiteral("export-hits")}) {
        const RunResult bad = qlntoolRun(board, {step});
        EXPECT_EQ(bad.exitCode, 2) << step.toStdString();
    }
}

TEST(QlntoolHits, ASearchThatFindsNothingSaysSoInTheNotice) {
    QTemporaryDir dir;
    const QString board = writeBoard(dir, QStringLiteral("b.qln"), exampleBoard());
    const RunResult r = qlntoolRun(board, {QStringLiteral("find-part:U1500")});
    // The notice and the list's title carry the same text, and the status, kept for read-outs,
    // stays empty.
    EXPECT_EQ(r.json[QStringLiteral("notice")], QStringLiteral("No part U1500"));
    EXPECT_EQ(hitsOf(r)[QStringLiteral("title")], QStringLiteral("No part U1500"));
    EXPECT_EQ(r.json[QStringLiteral("status")], QString());
}
