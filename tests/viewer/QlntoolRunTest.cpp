// qlntool run: the viewer's operations carried out headless on a loaded board.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>

#include "QlntoolRun.h"
#include "TestBoards.h"

using namespace quillon::test;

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

    const RunResult r = qlntoolRun(
        board, {QStringLiteral("zoom-in"), QStringLiteral("turn"), QStringLiteral("pan:10,-20")});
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
    for (const QString& step :
         {QStringLiteral("wobble"), QStringLiteral("pan:1"), QStringLiteral("pan:a,b"),
          QStringLiteral("zoom-in:2"), QStringLiteral("print:2"), QStringLiteral("print:2,"),
          QStringLiteral("resize:0,600"), QStringLiteral("resize:900,-1"),
          QStringLiteral("resize:inf,600"), QStringLiteral("save-picture")}) {
        const RunResult r = qlntoolRun(board, {step});
        EXPECT_EQ(r.exitCode, 2) << step.toStdString();
        EXPECT_TRUE(r.errors.contains(step)) << r.errors.toStdString();
    }
}

// "inf" and "nan" read as numbers, but a pan by them would make every coordinate NaN: a step with
// one is refused before anything runs, as the pointer steps' points are.
TEST(QlntoolRun, StepsWithNumbersThatAreNotFiniteAreUsageErrors) {
    QTemporaryDir dir;
    const QString board = writeBoard(dir, QStringLiteral("b.qln"), exampleBoard());
    for (const QString& step :
         {QStringLiteral("pan:inf,inf"), QStringLiteral("pan:nan,0"), QStringLiteral("pan:0,-inf"),
          QStringLiteral("click:inf,0"), QStringLiteral("drag:0,0:1,nan"),
          QStringLiteral("wheel:-inf,0:120")}) {
        const RunResult r = qlntoolRun(board, {QStringLiteral("zoom-in"), step});
        EXPECT_EQ(r.exitCode, 2) << step.toStdString();
        EXPECT_TRUE(r.errors.contains(step)) << r.errors.toStdString();
        EXPECT_TRUE(r.json.isEmpty()) << step.toStdString();
    }
    // A large finite pan is carried out.
    const RunResult far = qlntoolRun(board, {QStringLiteral("pan:1e30,-1e30")});
    ASSERT_EQ(far.exitCode, 0) << far.errors.toStdString();
    EXPECT_TRUE(std::isfinite(far.json[QStringLiteral("centerX")].toDouble()));
}

// File > Print with the size typed: the page goes to the PDF file the step names; a size that is
// not one prints nothing and says so.
TEST(QlntoolRun, PrintWritesThePageToTheNamedPdf) {
    QTemporaryDir dir;
    const QString board = writeBoard(dir, QStringLiteral("b.qln"), exampleBoard());
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    const RunResult printed = qlntoolRun(board, {QStringLiteral("print:2,") + pdf});
    ASSERT_EQ(printed.exitCode, 0) << printed.errors.toStdString();
    // Said in the notice panel: the status text keeps the last read-out.
    EXPECT_EQ(printed.json[QStringLiteral("notice")].toString(), QStringLiteral("Saved as ") + pdf);
    EXPECT_EQ(printed.json[QStringLiteral("status")].toString(), QString());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    EXPECT_GT(file.size(), 500);

    const QString none = dir.filePath(QStringLiteral("none.pdf"));
    const RunResult refused = qlntoolRun(board, {QStringLiteral("print:abc,") + none});
    ASSERT_EQ(refused.exitCode, 0);
    EXPECT_FALSE(QFile::exists(none));
    const QJsonArray messages = refused.json[QStringLiteral("messages")].toArray();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].toString().contains(QStringLiteral("\"abc\" is not a size")));
}

// The picture laid out at another size keeps the view and is drawn afresh at that size, as the
// window redraws it when resized; save-picture writes it one pixel a pixel (15 twips at 96 dpi).
TEST(QlntoolRun, ResizeRedrawsAtTheNewSizeAndSavePictureWritesIt) {
    QTemporaryDir dir;
    const QString board = writeBoard(dir, QStringLiteral("b.qln"), exampleBoard());
    const QString same = dir.filePath(QStringLiteral("same.png"));
    const QString loaded = dir.filePath(QStringLiteral("loaded.png"));
    const QString wide = dir.filePath(QStringLiteral("wide.png"));
    // Loaded for a picture of 9000 x 6000 twips: 600 x 400 pixels.
    const RunResult a = qlntoolRun(board, {QStringLiteral("save-picture:") + loaded});
    const RunResult b = qlntoolRun(
        board, {QStringLiteral("resize:9000,6000"), QStringLiteral("save-picture:") + same});
    const RunResult c = qlntoolRun(
        board, {QStringLiteral("resize:18000,12000"), QStringLiteral("save-picture:") + wide});
    for (const RunResult* r : {&a, &b, &c}) ASSERT_EQ(r->exitCode, 0) << r->errors.toStdString();
    const QImage atLoad(loaded), atSame(same), atWide(wide);
    EXPECT_EQ(atLoad.size(), QSize(600, 400));
    EXPECT_EQ(atSame, atLoad);
    EXPECT_EQ(atWide.size(), QSize(1200, 800));
    // The view kept: the board where it was, the rest of the larger picture empty.
    EXPECT_EQ(c.json[QStringLiteral("zoomScale")], a.json[QStringLiteral("zoomScale")]);
    EXPECT_EQ(c.json[QStringLiteral("centerX")], a.json[QStringLiteral("centerX")]);
    EXPECT_EQ(atWide.copy(0, 0, 600, 400), atLoad);
    QImage empty(600, 400, atWide.format());
    empty.fill(atWide.pixel(1199, 799));
    EXPECT_EQ(atWide.copy(600, 400, 600, 400), empty);

    const RunResult unwritable = qlntoolRun(
        board, {QStringLiteral("save-picture:") + dir.filePath(QStringLiteral("no/such/x.png"))});
    EXPECT_EQ(unwritable.exitCode, 0);
    EXPECT_TRUE(unwritable.json[QStringLiteral("messages")].toArray()[0].toString().contains(
        QStringLiteral("cannot be written")));
}

TEST(QlntoolRun, AFailedLoadPrintsItsMessageAndFails) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.qln"));
    const RunResult r = qlntoolRun(missing, {QStringLiteral("zoom-in")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.json[QStringLiteral("error")].toString(),
              QStringLiteral("Can't find the file ") + missing);
}

TEST(QlntoolRun, PointerStepsPickZoomAndListTheNetOfANail) {
    QTemporaryDir dir;
    const QString board = writeBoard(dir, QStringLiteral("b.qln"), exampleBoard());
    const RunResult loaded = qlntoolRun(board, {});
    ASSERT_EQ(loaded.exitCode, 0) << loaded.errors.toStdString();
    const auto at = [&](const char* array, int i) {
        const QJsonObject r = loaded.json[QLatin1String(array)].toArray()[i].toObject();
        return QStringLiteral("%1,%2")
            .arg(r[QStringLiteral("x")].toDouble())
            .arg(r[QStringLiteral("y")].toDouble());
    };
    const QString pin = at("topPins", 1);    // U1 pin 2 on VCC
    const QString nail = at("topNails", 0);  // N1 on GND, over U1 pin 1

    const RunResult clicked = qlntoolRun(board, {QStringLiteral("click:") + pin});
    EXPECT_EQ(clicked.json[QStringLiteral("status")].toString(),
              QStringLiteral("Part:U1  Pin:2  Net:VCC"));
    EXPECT_EQ(clicked.json[QStringLiteral("marks")].toObject()[QStringLiteral("topPinMarks")],
              QStringLiteral(" 1"));
    EXPECT_EQ(
        clicked.json[QStringLiteral("topPins")].toArray()[1].toObject()[QStringLiteral("color")],
        10);

    // Unticked, a right click only redraws; ticked, it lists the nail's net.
    const RunResult unticked = qlntoolRun(board, {QStringLiteral("rclick:") + nail});
    EXPECT_TRUE(unticked.json[QStringLiteral("nailDetail")].isNull());
    const RunResult detail =
        qlntoolRun(board, {QStringLiteral("rightmouse:on"), QStringLiteral("rclick:") + nail});
    ASSERT_EQ(detail.exitCode, 0);
    EXPECT_EQ(detail.json[QStringLiteral("nailDetail")].toObject(),
              (QJsonObject{{QStringLiteral("labNail"), QStringLiteral("Nail:N1")},
                           {QStringLiteral("labNet"), QStringLiteral("Net:GND")},
                           {QStringLiteral("lines"),
                            QJsonArray{QStringLiteral("U1.1"), QStringLiteral("R1.1"),
                                       QStringLiteral("N1"), QStringLiteral("N2")}}}));
    EXPECT_EQ(detail.json[QStringLiteral("status")].toString(),
              QStringLiteral("Nail:N1  Type:P100  Grid:A1  Net:GND"));
    // Off again: the middle button does as the right one, and now only redraws.
    const RunResult off =
        qlntoolRun(board, {QStringLiteral("rightmouse:on"), QStringLiteral("rightmouse:off"),
                           QStringLiteral("mclick:") + nail});
    EXPECT_TRUE(off.json[QStringLiteral("nailDetail")].isNull());

    // A double-click zooms by 2 and picks once; the wheel by a notch; a box zoom; a left drag.
    const int scale = loaded.json[QStringLiteral("zoomScale")].toInt();
    const RunResult dbl = qlntoolRun(board, {QStringLiteral("dblclick:") + pin});
    EXPECT_EQ(dbl.json[QStringLiteral("zoomScale")].toInt(), scale * 2);
    EXPECT_EQ(dbl.json[QStringLiteral("marks")].toObject()[QStringLiteral("topPinMarks")],
              QStringLiteral(" 1"));
    EXPECT_EQ(qlntoolRun(board, {QStringLiteral("rdblclick:4500,3000")})
                  .json[QStringLiteral("zoomScale")]
                  .toInt(),
              scale / 2);
    EXPECT_EQ(qlntoolRun(board, {QStringLiteral("wheel:4500,3000:240")})
                  .json[QStringLiteral("zoomScale")]
                  .toInt(),
              scale * 2);
    EXPECT_EQ(qlntoolRun(board, {QStringLiteral("rdrag:0,0:4500,3000")})
                  .json[QStringLiteral("zoomScale")]
                  .toInt(),
              scale * 2);
    const RunResult dragged = qlntoolRun(board, {QStringLiteral("drag:100,100:130,80")});
    EXPECT_DOUBLE_EQ(dragged.json[QStringLiteral("centerX")].toDouble(),
                     loaded.json[QStringLiteral("centerX")].toDouble() + 30);
    EXPECT_DOUBLE_EQ(dragged.json[QStringLiteral("centerY")].toDouble(),
                     loaded.json[QStringLiteral("centerY")].toDouble() - 20);
}

TEST(QlntoolRun, MalformedPointerStepsAreUsageErrors) {
    QTemporaryDir dir;
    const QString board = writeBoard(dir, QStringLiteral("b.qln"), exampleBoard());
    for (const QString& step :
         {QStringLiteral("click"), QStringLiteral("click:1"), QStringLiteral("click:1,x"),
          QStringLiteral("rclick:nan,2"), QStringLiteral("dblclick:1,2:3,4"),
          QStringLiteral("drag:1,2"), QStringLiteral("rdrag:1,2:3"), QStringLiteral("wheel:1,2"),
          QStringLiteral("wheel:1,2:1.5"), QStringLiteral("rightmouse:yes"),
          QStringLiteral("rightmouse")}) {
        const RunResult r = qlntoolRun(board, {step});
        EXPECT_EQ(r.exitCode, 2) << step.toStdString();
        EXPECT_TRUE(r.errors.contains(step)) << r.errors.toStdString();
    }
}
