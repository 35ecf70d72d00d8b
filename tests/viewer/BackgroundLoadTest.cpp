#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "BoardBuilder.h"
#include "FakeReader.h"
#include "TestBoards.h"
#include "ViewerFixture.h"
#include "viewer/RecordingWindow.h"
#include "viewer/Viewer.h"

using namespace quillon;
using namespace quillon::test;

namespace {

using Fixture = ViewerFixture;

BoardSpec withoutBottom() {
    BoardSpec spec = exampleBoard();
    spec.pins.erase(std::remove_if(spec.pins.begin(), spec.pins.end(),
                                   [](const PinRow& p) { return p.layer != 1; }),
                    spec.pins.end());
    return spec;
}

}  // namespace

// The same outcome as the load on the user-interface thread, with the window told when the load
// starts and ends and no progress shown for a quick one.
TEST(BackgroundLoad, OpensLikeOpenBoard) {
    Fixture sync, f;
    const QString path = writeBoard(f.dir, QStringLiteral("b.qln"), withoutBottom());
    ASSERT_TRUE(sync.viewer.openBoard(path));

    EXPECT_TRUE(f.viewer.beginOpenBoard(path));
    EXPECT_TRUE(f.viewer.loading());
    EXPECT_EQ(f.window.busyDepth, 1);
    EXPECT_EQ(f.window.loadsStarted, 1);
    EXPECT_FALSE(f.viewer.model().loaded()) << "nothing is committed before the read is over";
    ASSERT_TRUE(f.waitForLoad());

    EXPECT_EQ(f.window.loadsEnded, 1);
    EXPECT_EQ(f.window.busyDepth, 0);
    EXPECT_TRUE(f.window.progressShown.isEmpty());
    EXPECT_EQ(f.window.messageTexts(), sync.window.messageTexts());  // the two notices
    EXPECT_EQ(f.window.caption, path);
    EXPECT_EQ(f.viewer.boardPath(), path);
    EXPECT_TRUE(f.window.commandsEnabled);
    EXPECT_EQ(f.viewer.model().view.zoomScale, sync.viewer.model().view.zoomScale);
    EXPECT_EQ(pinAt(f.board(), Side::Top, 1).x, pinAt(sync.board(), Side::Top, 1).x);
    EXPECT_EQ(f.viewer.picture().copyImage(), sync.viewer.picture().copyImage());
}

TEST(BackgroundLoad, AFailureIsShownOnceAndChangesNothing) {
    Fixture f;
    const QString good = writeBoard(f.dir, QStringLiteral("good.qln"), exampleBoard());
    f.viewer.LoadBoard(good);
    const QImage shown = f.viewer.picture().copyImage();
    BoardSpec noNails = exampleBoard();
    noNails.withNailTable = false;
    const QString bad = writeBoard(f.dir, QStringLiteral("bad.qln"), noNails);
    const QString missing = f.dir.filePath(QStringLiteral("missing.qln"));
    for (const QString& path : {bad, missing}) {
        SCOPED_TRACE(path.toStdString());
        f.window.messages.clear();
        ASSERT_TRUE(f.viewer.beginOpenBoard(path));
        ASSERT_TRUE(f.waitForLoad());
        ASSERT_EQ(f.window.messages.size(), 1u);
        EXPECT_TRUE(f.window.messages[0].text.contains(path));
        EXPECT_EQ(f.window.messages[0].icon, MessageIcon::Error);
        EXPECT_EQ(f.window.caption, good);
        EXPECT_EQ(f.viewer.boardPath(), good);
        EXPECT_EQ(f.viewer.picture().copyImage(), shown);
        EXPECT_EQ(f.window.busyDepth, 0);
    }
}

// The picture changed size while the board was read: it is fitted for the size the picture has
// when the load ends, as a load started then would fit it.
TEST(BackgroundLoad, FitsForThePictureSizeAtTheEnd) {
    Fixture f, later(1200, 600);
    const QString path = writeBoard(f.dir, QStringLiteral("b.qln"), exampleBoard());
    later.viewer.LoadBoard(path);
    ASSERT_TRUE(f.viewer.beginOpenBoard(path));
    f.viewer.picture().setOuterSize(1200, 600);
    f.viewer.navigator().setOuterSize(200, 100);
    ASSERT_TRUE(f.waitForLoad());
    EXPECT_EQ(f.viewer.model().view.zoomScale, later.viewer.model().view.zoomScale);
    EXPECT_DOUBLE_EQ(f.viewer.model().view.centerX, 600);
    EXPECT_EQ(pinAt(f.board(), Side::Top, 0).x, pinAt(later.board(), Side::Top, 0).x);
}

// The command-line board is read before the window is shown; its first activation fits and shows
// it, once.
TEST(BackgroundLoad, TheCommandLineBoardIsReadAheadAndShownAtActivation) {
    Fixture f(0, 0);
    const QString path = writeBoard(f.dir, QStringLiteral("cl.qln"), exampleBoard());
    f.viewer.setCommandLine(path);
    f.viewer.readCommandLineAhead();
    QTest::qWait(50);
    EXPECT_FALSE(f.viewer.loading());
    EXPECT_FALSE(f.viewer.model().loaded());
    EXPECT_EQ(f.window.loadsStarted, 0);

    f.viewer.picture().setOuterSize(900, 600);  // the window is laid out
    f.viewer.navigator().setOuterSize(150, 100);
    f.viewer.beginActivate();
    EXPECT_TRUE(f.viewer.commandLine().isEmpty());
    ASSERT_TRUE(f.waitForLoad());
    ASSERT_TRUE(f.viewer.model().loaded());
    EXPECT_EQ(f.viewer.model().view.zoomScale, 81);  // fitted for 900 x 600
    EXPECT_EQ(f.window.caption, path);
    f.viewer.ZoomInStep();
    f.viewer.beginActivate();  // later activations load nothing
    EXPECT_FALSE(f.viewer.loading());
    EXPECT_EQ(f.viewer.model().view.zoomScale, 162);
    EXPECT_EQ(f.window.loadsStarted, 1);
}

TEST(BackgroundLoad, AMissingCommandLineBoardIsSaidOnceAndWaitsForALaterActivation) {
    Fixture f;
    const QString path = f.dir.filePath(QStringLiteral("later.qln"));
    f.viewer.setCommandLine(path);
    f.viewer.readCommandLineAhead();
    f.viewer.beginActivate();
    f.viewer.beginActivate();
    EXPECT_FALSE(f.viewer.loading());
    EXPECT_EQ(f.viewer.commandLine(), path);
    EXPECT_EQ(f.window.messageTexts(), QStringList{QStringLiteral("Can't find the file ") + path});
    jet::writeDatabase(path, boardTables(exampleBoard()));
    f.viewer.beginActivate();
    ASSERT_TRUE(f.waitForLoad());
    EXPECT_TRUE(f.viewer.model().loaded());
    EXPECT_EQ(f.window.messages.size(), 1u);
}

// A reader that never answers: the progress shows after about half a second, naming the file; a
// second load is refused; Cancel ends the reader at once and leaves the board, its view and its
// marks as they were.
TEST(BackgroundLoad, CancelEndsAHangingReaderAndKeepsTheBoard) {
    Fixture f;
    const QString first = writeBoard(f.dir, QStringLiteral("first.qln"), exampleBoard());
    const QString second = writeBoard(f.dir, QStringLiteral("second.qln"), withoutBottom());
    f.viewer.LoadBoard(first);
    f.viewer.ZoomInStep();
    f.viewer.turnCommand();
    const ViewState view = f.viewer.model().view;
    const Board before = f.board();
    const QImage shown = f.viewer.picture().copyImage();

    const HangingReader hanging;
    QElapsedTimer started;
    started.start();
    ASSERT_TRUE(f.viewer.beginOpenBoard(second));
    EXPECT_FALSE(f.viewer.beginOpenBoard(first)) << "a load is never started twice";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.window.progressShown.isEmpty(); }, 5000));
    EXPECT_GE(started.elapsed(), LoadJob::kProgressDelayMs - 50);
    EXPECT_EQ(f.window.progressShown, QStringList{second});
    EXPECT_TRUE(f.viewer.loading());
    EXPECT_EQ(childProcessCount(kHangingReaderCommand), 1);

    QElapsedTimer cancelled;
    cancelled.start();
    f.viewer.cancelLoad();
    EXPECT_FALSE(f.viewer.loading());
    ASSERT_TRUE(QTest::qWaitFor([] { return childProcessCount(kHangingReaderCommand) == 0; }, 1000))
        << "the reader is still there";
    EXPECT_LT(cancelled.elapsed(), 1000);
    QTest::qWait(50);  // nothing comes later either

    EXPECT_TRUE(f.window.messages.empty());
    EXPECT_EQ(f.window.loadsEnded, 1);
    EXPECT_EQ(f.window.busyDepth, 0);
    EXPECT_EQ(f.window.caption, first);
    EXPECT_EQ(f.window.face, QStringLiteral("Bottom"));
    EXPECT_EQ(f.viewer.model().view.zoomScale, view.zoomScale);
    EXPECT_EQ(f.viewer.model().view.centerX, view.centerX);
    EXPECT_FALSE(f.viewer.model().view.showingTop);
    EXPECT_EQ(f.board().top.pins.places().size(), before.top.pins.places().size());
    EXPECT_EQ(pinAt(f.board(), Side::Top, 0).x, pinAt(before, Side::Top, 0).x);
    EXPECT_EQ(f.board().top.pins.colors(), before.top.pins.colors());
    for (const Side side : {Side::Top, Side::Bottom})
        for (const RecordKind kind : {RecordKind::Pin, RecordKind::Part, RecordKind::Nail})
            EXPECT_TRUE(f.viewer.model().marks.list(side, kind).isEmpty());
    EXPECT_EQ(f.viewer.picture().copyImage(), shown);
}

// Cancelled before its reader has even started, while it reads or after its board was read:
// nothing is shown, and no reader stays behind.
TEST(BackgroundLoad, CancelAtAnyMomentShowsNothing) {
    Fixture f;
    const QString path = writeBoard(f.dir, QStringLiteral("b.qln"), exampleBoard());
    for (int waitMs : {0, 5, 30, 200}) {
        SCOPED_TRACE(waitMs);
        ASSERT_TRUE(f.viewer.beginOpenBoard(path));
        QThread::msleep(static_cast<unsigned long>(waitMs));  // the event loop does not run
        f.viewer.cancelLoad();
        QTest::qWait(20);
        EXPECT_FALSE(f.viewer.model().loaded());
        EXPECT_TRUE(f.window.messages.empty());
        EXPECT_EQ(f.window.busyDepth, 0);
    }
    const HangingReader hanging;
    ASSERT_TRUE(f.viewer.beginOpenBoard(path));
    ASSERT_TRUE(QTest::qWaitFor([] { return childProcessCount(kHangingReaderCommand) == 1; }));
    f.viewer.cancelLoad();
    EXPECT_EQ(childProcessCount(kHangingReaderCommand), 0) << "reaped before cancelLoad returns";
}

// Fitted as soon as the picture has its shown size, before the first activation, which then only
// shows it; fitted again when the picture has changed size since.
TEST(BackgroundLoad, TheCommandLineBoardIsFittedAheadOfItsActivation) {
    for (const bool resizedMeanwhile : {false, true}) {
        SCOPED_TRACE(resizedMeanwhile);
        Fixture f, expected(resizedMeanwhile ? 1200 : 900, 600);
        const QString path = writeBoard(f.dir, QStringLiteral("cl.qln"), exampleBoard());
        expected.viewer.LoadBoard(path);
        f.viewer.setCommandLine(path);
        f.viewer.readCommandLineAhead();
        f.viewer.fitCommandLineAhead();
        QTest::qWait(300);  // read and fitted by now, but not shown
        EXPECT_FALSE(f.viewer.model().loaded());
        EXPECT_EQ(f.window.loadsStarted, 0);
        if (resizedMeanwhile) {
            f.viewer.picture().setOuterSize(1200, 600);
            f.viewer.navigator().setOuterSize(200, 100);
        }
        f.viewer.beginActivate();
        ASSERT_TRUE(f.waitForLoad());
        ASSERT_TRUE(f.viewer.model().loaded());
        EXPECT_EQ(f.viewer.model().view.zoomScale, expected.viewer.model().view.zoomScale);
        EXPECT_EQ(pinAt(f.board(), Side::Top, 0).x, pinAt(expected.board(), Side::Top, 0).x);
        EXPECT_EQ(f.window.loadsStarted, 1);
        EXPECT_EQ(f.window.loadsEnded, 1);
        EXPECT_TRUE(f.window.messages.empty());
        EXPECT_EQ(f.window.busyDepth, 0);
    }
}
