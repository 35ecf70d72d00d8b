/*
 * Loads small synthetic boards into a viewer attached to a recording window, then checks the
 * model, the drawn pictures and what the window was told. Each test builds its own Fixture, writes
 * a board file into that fixture's temporary directory and hands its path to LoadBoard or
 * openBoard, or to setCommandLine followed by Activate. A load that succeeds replaces the board,
 * view, caption and read-out together; one that fails adds a single error message and leaves the
 * rest as it was. Messages pile up in the window's list across loads, so a test that counts them
 * must clear the list or allow for earlier ones.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "BoardBuilder.h"
#include "PixelProbe.h"
#include "TestBoards.h"
#include "ViewerFixture.h"
#include "viewer/RecordingWindow.h"
#include "viewer/Viewer.h"

using namespace quillon;
using namespace quillon::test;

namespace {

using Fixture = ViewerFixture;

}  // namespace

TEST(LoadBoard, ReplacesTheShownBoardAndEnablesTheCommands) {
    Fixture f;
    const QString path = writeBoard(f.dir, QStringLiteral("example.qln"), exampleBoard());
    f.viewer.LoadBoard(path);
    const BoardModel& m = f.viewer.model();
    // At 81 pixels a unit the 10 unit wide outline spans 810 pixels, from 45 to 855, and its 5
    // unit height spans 405, from 97.5 to 502.5. Both spans are centred on (450, 300), and y is
    // flipped: the board's y 5 lies above its y 0.
    EXPECT_EQ(m.view.zoomScale, 81);
    EXPECT_DOUBLE_EQ(m.view.boardWidth, 10);
    EXPECT_DOUBLE_EQ(m.view.boardHeight, 600.0 / 90);
    EXPECT_DOUBLE_EQ(m.view.centerX, 450);
    EXPECT_DOUBLE_EQ(m.view.centerY, 300);
    // The corner (0, 5) lands at (45, 97.5), the corner (10, 0) at (855, 502.5).
    EXPECT_DOUBLE_EQ(f.board().outline[3].x, 45);
    EXPECT_DOUBLE_EQ(f.board().outline[3].y, 97.5);
    EXPECT_DOUBLE_EQ(f.board().outline[1].x, 855);
    EXPECT_DOUBLE_EQ(f.board().outline[1].y, 502.5);
    EXPECT_EQ(f.board().outline[0].group, 1);
    EXPECT_DOUBLE_EQ(f.board().outline[0].r, 1);

    // The window: caption, face, navigator, commands, focus, pointer back to normal.
    EXPECT_TRUE(m.view.showingTop);
    EXPECT_EQ(f.window.caption, path);
    EXPECT_EQ(f.window.face, QStringLiteral("TOP"));
    EXPECT_TRUE(f.window.navigatorShown);
    EXPECT_TRUE(f.window.commandsEnabled);
    EXPECT_TRUE(f.window.focused);
    // Depth 0 alone would also hold if the busy pointer had never been set. At least two calls
    // beside it show that it was switched on and then off again.
    EXPECT_EQ(f.window.busyDepth, 0);
    EXPECT_GE(f.window.busyCalls, 2);
    // The example board has pins, parts and nails on both faces, so none of the notices about an
    // empty side is due.
    EXPECT_TRUE(f.window.messages.empty());
    ASSERT_TRUE(f.viewer.navigatorImage().has_value());
}

TEST(LoadBoard, ZoomInTwiceThenFitGivesTheLoadScaleBack) {
    Fixture f;
    f.viewer.LoadBoard(writeBoard(f.dir, QStringLiteral("b.qln"), exampleBoard()));
    // A copy, because the zoom steps below move the coordinates of the viewer's own board.
    const Board loaded = f.board();
    f.viewer.ZoomInStep();
    EXPECT_EQ(f.viewer.model().view.zoomScale, 162);
    // Zooming in doubles distances from the centre, x 450: the corner 405 pixels to its left moves
    // to 810 pixels left, at x -360, outside the picture.
    EXPECT_DOUBLE_EQ(f.board().outline[3].x, 450 + (45 - 450) * 2.0);
    f.viewer.ZoomInStep();
    EXPECT_EQ(f.viewer.model().view.zoomScale, 324);
    f.viewer.ZoomToFit();
    EXPECT_EQ(f.viewer.model().view.zoomScale, 81);
    // The coordinates have been scaled up twice and back down, so they are compared within a
    // tolerance; the scale is a whole number and must match exactly.
    EXPECT_NEAR(f.board().outline[3].x, loaded.outline[3].x, 1e-9);
    EXPECT_NEAR(f.board().outline[3].y, loaded.outline[3].y, 1e-9);
}

TEST(LoadBoard, NoticesAreErrorMessagesAndTheBoardIsShown) {
    Fixture f;
    BoardSpec spec = exampleBoard();
    // Neither nail counts as a bottom one, the second although its side is left empty, so the
    // third notice below is due as well.
    spec.nails = {{2, 2, "A1", "N1", "GND", "P100", "(T)"}, {3, 3, "A2", "N9", "GND", "P100", ""}};
    for (auto& p : spec.pins) p.layer = 1;  // nothing below
    for (auto& p : spec.pins) p.tb = "(T)";
    f.viewer.LoadBoard(writeBoard(f.dir, QStringLiteral("b.qln"), spec));
    // The texts are compared whole and in order, pins, parts, then nails, so their spelling and
    // double spaces are part of what is checked.
    EXPECT_EQ(f.window.messageTexts(), (QStringList{QStringLiteral("No fond the  Bottom Pin  "),
                                                    QStringLiteral("No fond the Bottom Part!"),
                                                    QStringLiteral("No fond the Bottom nail")}));
    for (const auto& m : f.window.messages) EXPECT_EQ(m.icon, MessageIcon::Error);
    // A face without pins still holds one pin record, so a size of 0 is no test for an empty side.
    EXPECT_EQ(f.board().bottom.pins.size(), 1u);
    EXPECT_TRUE(f.window.commandsEnabled);
}

// The notices of empty results are data of the load: shown once it has succeeded, while the board
// shown before is still on screen, and never for a load that fails.
TEST(LoadBoard, NoticesComeAfterTheLoadHasSucceededAndBeforeItsFirstFrame) {
    Fixture f;
    const QString first = writeBoard(f.dir, QStringLiteral("first.qln"), exampleBoard());
    f.viewer.LoadBoard(first);
    BoardSpec noBottom = exampleBoard();
    // Only pins are removed. The nails stay as in the example board, which is why two notices are
    // expected here and not three.
    noBottom.pins.erase(std::remove_if(noBottom.pins.begin(), noBottom.pins.end(),
                                       [](const PinRow& p) { return p.layer != 1; }),
                        noBottom.pins.end());
    const QString second = writeBoard(f.dir, QStringLiteral("second.qln"), noBottom);
    const QImage before = f.viewer.picture().copyImage();
    int shown = 0;
    // Runs inside LoadBoard at each message, so it sees the window and picture in the middle of
    // the load. It holds references to locals of this test and must not outlive them.
    f.window.onMessage = [&](const QString&) {
        ++shown;
        EXPECT_EQ(f.window.caption, first);
        EXPECT_EQ(f.viewer.picture().copyImage(), before) << "the new board is not drawn yet";
    };
    f.viewer.LoadBoard(second);
    // Without this count the checks inside the callback could pass simply by never having run.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(f.window.messageTexts(), (QStringList{QStringLiteral("No fond the  Bottom Pin  "),
                                                    QStringLiteral("No fond the Bottom Part!")}));
    EXPECT_EQ(f.window.caption, second);

    // The same board without a Nail table fails: its failure alone, no notice.
    noBottom.withNailTable = false;
    f.window.messages.clear();
    // The callback expects the first board's caption, but the second board is on screen by now, so
    // it would fail on the message that is due next.
    f.window.onMessage = nullptr;
    EXPECT_FALSE(f.viewer.openBoard(writeBoard(f.dir, QStringLiteral("third.qln"), noBottom)));
    ASSERT_EQ(f.window.messages.size(), 1u);
    EXPECT_TRUE(f.window.messages[0].text.contains(QStringLiteral("third.qln")));
    EXPECT_FALSE(f.window.messages[0].text.contains(QStringLiteral("No fond")));
    EXPECT_EQ(f.window.caption, second);
}

// Right after a load the navigator shows the outline alone; the next redraw adds the view frame.
TEST(LoadBoard, TheNavigatorShowsNoFrameUntilTheNextRedraw) {
    Fixture f;
    // Gives the view frame a colour of its own, so its pixels can be told from those of the
    // outline. It is set before the load so that a frame drawn too early would show up in white.
    f.viewer.navigator().setForeColor(0xFFFFFFFF);
    f.viewer.LoadBoard(writeBoard(f.dir, QStringLiteral("b.qln"), exampleBoard()));
    const QImage& nav = f.viewer.navigator().persistentImage();
    EXPECT_FALSE(pixelsOf(nav, kOutlineColor).empty());
    EXPECT_TRUE(pixelsOf(nav, 0xFFFFFFFF).empty());
    f.viewer.ZoomInStep();
    EXPECT_FALSE(pixelsOf(f.viewer.navigator().persistentImage(), 0xFFFFFFFF).empty());
}

TEST(LoadBoard, AFailedLoadChangesNothing) {
    Fixture f;
    const QString good = writeBoard(f.dir, QStringLiteral("good.qln"), exampleBoard());
    f.viewer.LoadBoard(good);
    // Zoomed to 162 and turned to the bottom face, the view differs from that of a fresh load, so
    // a failing load that reset either one would be noticed.
    f.viewer.ZoomInStep();
    f.viewer.turnCommand();
    const Board before = f.board();
    const int32_t scale = f.viewer.model().view.zoomScale;
    const QImage shown = f.viewer.picture().copyImage();

    BoardSpec noNails = exampleBoard();
    noNails.withNailTable = false;  // fails after the outline, pins and parts have been read
    const QString bad = writeBoard(f.dir, QStringLiteral("bad.qln"), noNails);
    EXPECT_FALSE(f.viewer.openBoard(bad));
    ASSERT_EQ(f.window.messages.size(), 1u);
    EXPECT_TRUE(f.window.messages[0].text.contains(QStringLiteral("bad.qln")));
    EXPECT_TRUE(f.window.messages[0].text.contains(QStringLiteral("Nail")));
    EXPECT_EQ(f.window.messages[0].icon, MessageIcon::Error);

    EXPECT_EQ(f.viewer.model().view.zoomScale, scale);
    EXPECT_FALSE(f.viewer.model().view.showingTop);
    EXPECT_EQ(f.window.face, QStringLiteral("Bottom"));
    EXPECT_EQ(f.window.caption, good);
    EXPECT_EQ(f.board().outline.size(), before.outline.size());
    // Compared exactly: a failed load must not recompute coordinates, not even to nearly the same
    // values.
    EXPECT_EQ(pinAt(f.board(), Side::Top, 0).x, pinAt(before, Side::Top, 0).x);
    EXPECT_EQ(f.viewer.picture().copyImage(), shown);
    EXPECT_EQ(f.window.busyDepth, 0);
}

TEST(LoadBoard, AFailedFirstLoadIsReportedAndLeavesTheWindowEmpty) {
    Fixture f;
    QFile text(f.dir.filePath(QStringLiteral("text.qln")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a database");
    // Closed before the viewer reads it, so that the buffered text is on disk.
    text.close();
    const QString missing = f.dir.filePath(QStringLiteral("missing.qln"));
    // Both paths go through the same viewer, so the second attempt also shows that the first
    // failure left it able to try again.
    for (const QString& path : {missing, text.fileName()}) {
        SCOPED_TRACE(path.toStdString());
        f.window.messages.clear();
        EXPECT_FALSE(f.viewer.openBoard(path));
        ASSERT_EQ(f.window.messages.size(), 1u);
        EXPECT_TRUE(f.window.messages[0].text.contains(path));
        EXPECT_EQ(f.window.messages[0].icon, MessageIcon::Error);
        EXPECT_FALSE(f.viewer.model().loaded());
        EXPECT_FALSE(f.window.commandsEnabled);
        EXPECT_FALSE(f.window.navigatorShown);
        EXPECT_EQ(f.window.caption, QStringLiteral("No Image"));
        EXPECT_EQ(f.window.busyDepth, 0);
    }
}

TEST(LoadBoard, ASecondLoadStartsAfreshAfterTurnsAndRotations) {
    Fixture f;
    const QString path = writeBoard(f.dir, QStringLiteral("b.qln"), exampleBoard());
    f.viewer.LoadBoard(path);
    const Board first = f.board();
    f.viewer.rotateCommand();
    f.viewer.turnCommand();
    f.viewer.ZoomInStep();
    f.viewer.LoadBoard(path);
    EXPECT_TRUE(f.viewer.model().view.showingTop);
    EXPECT_EQ(f.viewer.model().view.zoomScale, 81);
    // Exact equality holds because the second load computes the places from the file again,
    // instead of undoing the rotation, turn and zoom.
    EXPECT_EQ(pinAt(f.board(), Side::Top, 1).x, pinAt(first, Side::Top, 1).x);
    EXPECT_EQ(partAt(f.board(), Side::Bottom, 0).y2, partAt(first, Side::Bottom, 0).y2);
}

TEST(LoadBoard, FourRotationsComeBackFittedAndCentred) {
    Fixture f;
    f.viewer.LoadBoard(writeBoard(f.dir, QStringLiteral("b.qln"), exampleBoard()));
    const Board first = f.board();
    for (int i = 0; i < 4; ++i) f.viewer.rotateCommand();
    EXPECT_EQ(f.viewer.model().view.zoomScale, 81);
    // Four rotations make a full turn, and the tolerance allows for the rounding gathered on the
    // way.
    EXPECT_NEAR(pinAt(f.board(), Side::Top, 0).x, pinAt(first, Side::Top, 0).x, 1e-6);
    EXPECT_NEAR(pinAt(f.board(), Side::Top, 0).y, pinAt(first, Side::Top, 0).y, 1e-6);
}

// A board named on the command line that is not there is said to be missing, once; the window
// stays, and the board is loaded at the first activation at which it exists.
TEST(Activate, LoadsTheCommandLineBoardOnceItExists) {
    Fixture f;
    const QString path = f.dir.filePath(QStringLiteral("later.qln"));
    f.viewer.setCommandLine(path);
    f.viewer.Activate();  // not there yet: said so, and tried again later
    f.viewer.Activate();
    EXPECT_FALSE(f.viewer.model().loaded());
    ASSERT_EQ(f.window.messages.size(), 1u);
    EXPECT_EQ(f.window.messages[0].text, QStringLiteral("Can't find the file ") + path);
    EXPECT_EQ(f.window.messages[0].icon, MessageIcon::Error);
    // The path is kept while the file is missing; that is what lets the third Activate find it.
    EXPECT_EQ(f.viewer.commandLine(), path);
    jet::writeDatabase(path, boardTables(exampleBoard()));
    f.viewer.Activate();
    EXPECT_TRUE(f.viewer.model().loaded());
    // A successful load empties the command line, so later activations have nothing left to open.
    EXPECT_TRUE(f.viewer.commandLine().isEmpty());
    EXPECT_EQ(f.window.messages.size(), 1u);
    f.viewer.ZoomInStep();
    f.viewer.Activate();  // later activations load nothing again
    // Loading again would have fitted the board and put the scale back to 81.
    EXPECT_EQ(f.viewer.model().view.zoomScale, 162);
}

TEST(Activate, AnEmptyCommandLineSaysNothing) {
    Fixture f;
    f.viewer.Activate();
    f.viewer.beginActivate();
    EXPECT_TRUE(f.window.messages.empty());
    EXPECT_FALSE(f.viewer.model().loaded());
}

// The read-out and the notice of the board shown before do not describe the next one: a load
// that succeeds clears them, a load that fails leaves them.
TEST(LoadBoard, ASecondBoardClearsTheReadOutAndTheNotice) {
    Fixture f;
    const QString first = writeBoard(f.dir, QStringLiteral("first.qln"), exampleBoard());
    f.viewer.LoadBoard(first);
    const Point pin = f.board().top.pins.place(1);                // U1 pin 2
    f.viewer.MouseDown(kLeftButton, float(pin.x), float(pin.y));  // a click on the pin
    f.viewer.MouseUp(kLeftButton, float(pin.x), float(pin.y));
    // Stops the test here if the click missed the pin, since an empty read-out would make the
    // checks on keeping and clearing it meaningless.
    ASSERT_EQ(f.window.status, QStringLiteral("Part:U1  Pin:2  Net:VCC"));
    // Set by hand, as nothing is printed in this test.
    f.window.notice = QStringLiteral("Saved as /tmp/first.pdf");
    const QString readOut = f.window.status;

    EXPECT_FALSE(f.viewer.openBoard(f.dir.filePath(QStringLiteral("missing.qln"))));
    EXPECT_EQ(f.window.status, readOut);
    EXPECT_EQ(f.window.notice, QStringLiteral("Saved as /tmp/first.pdf"));

    f.viewer.LoadBoard(writeBoard(f.dir, QStringLiteral("second.qln"), exampleBoard()));
    EXPECT_TRUE(f.window.status.isEmpty());
    EXPECT_TRUE(f.window.notice.isEmpty());
}

TEST(Activate, AFailingCommandLineBoardIsReportedOnce) {
    Fixture f;
    const QString path = f.dir.filePath(QStringLiteral("broken.qln"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file exists, so this is a failure to read it and not the missing file case, in which the
    // path is kept for another try.
    file.write(QByteArray(4096, 'x'));
    file.close();
    f.viewer.setCommandLine(path);
    f.viewer.Activate();
    f.viewer.Activate();
    // The second activation must not repeat the message.
    EXPECT_EQ(f.window.messages.size(), 1u);
    EXPECT_FALSE(f.viewer.model().loaded());
}
