// qlntool run: the search and key steps, answered from the step's own text.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "QlntoolRun.h"
#include "TestBoards.h"

using namespace quillon::test;

namespace {

// Nothing carries over between calls: a second run starts from a freshly loaded board, so steps
// that build on each other have to go in one list.
RunResult run(const QString& board, const QStringList& steps) {
    return qlntoolRun(board, steps);
}

// The lists are text, and the spacing is part of what is compared: pin and nail lists put a space
// before each index (" 0 0"), while a single part mark reads "0". A name missing from the JSON
// also reads as an empty string, so a check for no marks depends on the list name being spelled
// right.
QString marks(const RunResult& r, const char* list) {
    return r.json[QStringLiteral("marks")].toObject()[QLatin1String(list)].toString();
}

// The index has to exist in the array. An entry without a colour reads as 0, which differs from
// the colours expected here (7, 10 and 13).
int color(const RunResult& r, const char* array, int index) {
    return r.json[QLatin1String(array)]
        .toArray()[index]
        .toObject()[QStringLiteral("color")]
        .toInt();
}

QString status(const RunResult& r) {
    return r.json[QStringLiteral("status")].toString();
}

// Members are initialised in the order they are declared, so dir has to stay above board, whose
// initialiser writes a file into it. GoogleTest builds a new fixture for each test, and
// QTemporaryDir removes the folder with it.
class QlntoolSearch : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString board = writeBoard(dir, QStringLiteral("b.qln"), exampleBoard());
};

}  // namespace

TEST_F(QlntoolSearch, FindPartTurnsZoomsAndCentres) {
    // R1 is typed in lower case and stands on the bottom face, so one step covers the case-blind
    // lookup, the turn to the other face and the zoom to 4000.
    const RunResult r = run(board, {QStringLiteral("find-part:r1")});
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    EXPECT_FALSE(r.json[QStringLiteral("showingTop")].toBool());
    EXPECT_EQ(r.json[QStringLiteral("zoomScale")].toInt(), 4000);
    EXPECT_EQ(marks(r, "bottomPartMarks"), QStringLiteral("0"));
    EXPECT_EQ(color(r, "bottomParts", 0), 10);
    // Finding a part writes no read-out, unlike finding a pin, nail or net.
    EXPECT_EQ(status(r), QString());
}

TEST_F(QlntoolSearch, AnEmptyFindPartIsACancelledInputBox) {
    const RunResult loaded = run(board, {});
    // Three ways to give no name: nothing after the colon, no colon at all after a key, and blanks
    // only. The result has to match a run without steps.
    const RunResult r = run(
        board, {QStringLiteral("find-part:"), QStringLiteral("key:C"), QStringLiteral("key:N:  ")});
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    for (const char* key : {"zoomScale", "centerX", "centerY", "showingTop", "marks", "status"})
        EXPECT_EQ(r.json[QLatin1String(key)], loaded.json[QLatin1String(key)]) << key;
}

TEST_F(QlntoolSearch, FindPinBoxesAndTheCloseBox) {
    // The bars separate the three boxes; here the second and third are emptied. U1 pin 2 is entry
    // 1 of the top pins, hence the mark " 1" below.
    RunResult r = run(board, {QStringLiteral("find-pin:u1.2||")});
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    EXPECT_EQ(status(r), QStringLiteral("Part:U1  Number:2 Name:2 Net:VCC"));
    EXPECT_EQ(marks(r, "topPinMarks"), QStringLiteral(" 1"));
    // The close box reads three empty boxes: the marks go, the status and the view stay.
    r = run(board, {QStringLiteral("find-pin:U1.2"), QStringLiteral("find-pin:close")});
    EXPECT_EQ(marks(r, "topPinMarks"), QString());
    EXPECT_EQ(marks(r, "topPartMarks"), QString());
    EXPECT_EQ(status(r), QStringLiteral("Part:U1  Number:2 Name:2 Net:VCC"));
    // 4000 is the zoom the find itself set; closing the box does not go back to the fitted scale.
    EXPECT_EQ(r.json[QStringLiteral("zoomScale")].toInt(), 4000);
}

TEST_F(QlntoolSearch, FindNailBoxesLeftOutKeepTheirDollar) {
    // N1 with two "$" boxes: the last colour of the three, 13.
    RunResult r = run(board, {QStringLiteral("find-nail:N1")});
    EXPECT_EQ(color(r, "topNails", 0), 13);
    EXPECT_EQ(status(r), QStringLiteral("Nail:N1 Net:GND Type:P100  Grid:A1"));
    // Two boxes emptied: still vacant.
    r = run(board, {QStringLiteral("find-nail:N1||")});
    EXPECT_EQ(color(r, "topNails", 0), 13);
    // Two names and an emptied box: N1, met first, takes 10, N2 13; the first hit is on the
    // face shown.
    r = run(board, {QStringLiteral("find-nail:n2|N1|")});
    // Colours follow the order in which the nails are met, not the order of the boxes: N1 is typed
    // second and still gets 10.
    EXPECT_EQ(color(r, "topNails", 0), 10);
    EXPECT_EQ(color(r, "bottomNails", 0), 13);
    EXPECT_TRUE(r.json[QStringLiteral("showingTop")].toBool());
    // A name no nail has: the second pass meets N1 again, which takes 13 and is listed twice.
    r = run(board, {QStringLiteral("find-nail:n2|N1|N9")});
    EXPECT_EQ(color(r, "topNails", 0), 13);
    EXPECT_EQ(color(r, "bottomNails", 0), 10);
    // A repeated hit appends its index again, so the list can be longer than the number of nails
    // marked.
    EXPECT_EQ(marks(r, "topNailMarks"), QStringLiteral(" 0 0"));
    r = run(board, {QStringLiteral("find-nail:N1"), QStringLiteral("find-nail:close")});
    EXPECT_EQ(marks(r, "topNailMarks"), QString());
}

TEST_F(QlntoolSearch, FindNetAndEscape) {
    // A net reaches pins and nails on both faces. Entry 1 of the top pins, U1 pin 2, is on VCC and
    // stays out of the list.
    RunResult r = run(board, {QStringLiteral("find-net:gnd")});
    EXPECT_EQ(status(r), QStringLiteral("Net:GND"));
    EXPECT_EQ(marks(r, "topPinMarks"), QStringLiteral(" 0"));
    EXPECT_EQ(marks(r, "bottomPinMarks"), QStringLiteral(" 0"));
    EXPECT_EQ(marks(r, "topNailMarks"), QStringLiteral(" 0"));
    EXPECT_EQ(marks(r, "bottomNailMarks"), QStringLiteral(" 0"));
    r = run(board, {QStringLiteral("key:N:gnd"), QStringLiteral("key:Escape")});
    EXPECT_EQ(marks(r, "topPinMarks"), QString());
    // Escape has to undo the colour as well as empty the list; the pin is back at 7.
    EXPECT_EQ(color(r, "topPins", 0), 7);
    EXPECT_EQ(status(r), QStringLiteral("Net:GND"));
}

TEST_F(QlntoolSearch, EveryKeyOfTheTable) {
    const RunResult loaded = run(board, {});
    const double x0 = loaded.json[QStringLiteral("centerX")].toDouble();
    const double y0 = loaded.json[QStringLiteral("centerY")].toDouble();
    const int fit = loaded.json[QStringLiteral("zoomScale")].toInt();
    // The steps add up to one Right and one Up: Left cancels one of two Rights, Down one of two
    // Ups. So a net Right takes 900 from centerX and a net Up adds 600 to centerY.
    RunResult r = run(board, {QStringLiteral("key:Left"), QStringLiteral("key:Up"),
                              QStringLiteral("key:Up"), QStringLiteral("key:Right"),
                              QStringLiteral("key:Right"), QStringLiteral("key:Down")});
    EXPECT_DOUBLE_EQ(r.json[QStringLiteral("centerX")].toDouble(), x0 - 900);
    EXPECT_DOUBLE_EQ(r.json[QStringLiteral("centerY")].toDouble(), y0 + 600);
    // Two doublings and one halving: fit * 2 * 2 / 2 = fit * 2. This also shows that the keypad
    // keys zoom by the same factor as the main ones.
    r = run(board, {QStringLiteral("key:Equal"), QStringLiteral("key:KeypadPlus"),
                    QStringLiteral("key:KeypadMinus")});
    EXPECT_EQ(r.json[QStringLiteral("zoomScale")].toInt(), fit * 2);
    r = run(board, {QStringLiteral("key:Equal"), QStringLiteral("key:Minus")});
    EXPECT_EQ(r.json[QStringLiteral("zoomScale")].toInt(), fit);
    r = run(board, {QStringLiteral("key:Space"), QStringLiteral("key:F3")});
    EXPECT_FALSE(r.json[QStringLiteral("showingTop")].toBool());
    EXPECT_FALSE(r.json[QStringLiteral("navigatorVisible")].toBool());
    r = run(board, {QStringLiteral("key:F3"), QStringLiteral("key:F3")});
    EXPECT_TRUE(r.json[QStringLiteral("navigatorVisible")].toBool());
    // Zooming in first makes the refit visible, since the scale has to come back from fit * 2.
    r = run(board, {QStringLiteral("key:Equal"), QStringLiteral("key:R")});
    EXPECT_EQ(r.json[QStringLiteral("zoomScale")].toInt(), fit);
    // The scale alone could not tell R from Z, which also ends at fit; only the changed outline
    // shows the rotation.
    EXPECT_NE(r.json[QStringLiteral("outline")], loaded.json[QStringLiteral("outline")]);
    r = run(board, {QStringLiteral("key:Equal"), QStringLiteral("key:Z")});
    EXPECT_EQ(r.json[QStringLiteral("zoomScale")].toInt(), fit);
    // The two pins lie on different faces, so both lists get a mark. The read-out names U1.1
    // although R1.1 is typed first.
    r = run(board, {QStringLiteral("key:C:U1"), QStringLiteral("key:P:R1.1|U1.1")});
    EXPECT_EQ(marks(r, "topPinMarks"), QStringLiteral(" 0"));
    EXPECT_EQ(marks(r, "bottomPinMarks"), QStringLiteral(" 0"));
    EXPECT_EQ(status(r), QStringLiteral("Part:U1  Number:1 Name:1 Net:GND"));
    r = run(board, {QStringLiteral("key:A:N2")});
    EXPECT_EQ(status(r), QStringLiteral("Nail:N2 Net:GND Type:P75  Grid:B2"));
}

TEST_F(QlntoolSearch, MalformedStepsAreUsageErrors) {
    // In turn: no colon after find-part, four boxes where three are the limit, no key name, an
    // unknown key, text for a key that takes none, a key name in the wrong case, and four boxes
    // again. Key names are matched by case, the names searched for are not.
    for (const QString& step :
         {QStringLiteral("find-part"), QStringLiteral("find-pin:a|b|c|d"), QStringLiteral("key"),
          QStringLiteral("key:Q"), QStringLiteral("key:R:x"), QStringLiteral("key:left"),
          QStringLiteral("key:A:1|2|3|4")}) {
        // One step to a run, so the exit code and the quoted step can only come from that step.
        const RunResult r = run(board, {step});
        EXPECT_EQ(r.exitCode, 2) << step.toStdString();
        EXPECT_TRUE(r.errors.contains(step)) << r.errors.toStdString();
    }
}
