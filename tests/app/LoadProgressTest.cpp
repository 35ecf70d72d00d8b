// A board read by a reader that never answers: the window goes on painting, takes no command,
// shows the busy pointer and then a progress dialog whose Cancel ends the reader at once and
// leaves the board shown as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "FakeReader.h"
#include "MainWindow.h"
#include "SurfaceWidget.h"
#include "TestBoards.h"

using quillon::MainWindow;
using namespace quillon::test;

namespace {

// Counts the paint events of a widget.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

Qt::CursorShape overrideShape() {
    const QCursor* c = QApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

}  // namespace

TEST(LoadProgress, AHangingReadIsCancelledAndTheBoardStays) {
    QTemporaryDir dir;
    const QString first = writeBoard(dir, QStringLiteral("first.qln"), exampleBoard());
    const QString second = writeBoard(dir, QStringLiteral("second.qln"), exampleBoard());
    MainWindow w(QString{});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.openChosenFile(first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.viewer().model().loaded(); }));
    w.action(QStringLiteral("mnuZoomin"))->trigger();
    w.action(QStringLiteral("mnuTurn"))->trigger();
    const quillon::ViewState view = w.viewer().model().view;
    const QImage shown = w.viewer().picture().copyImage();

    const HangingReader hanging;
    QElapsedTimer clock;
    clock.start();
    w.openChosenFile(second);
    ASSERT_TRUE(w.viewer().loading());
    EXPECT_EQ(overrideShape(), Qt::WaitCursor);

    // It paints.
    PaintCounter counter;
    w.boardPicture()->installEventFilter(&counter);
    w.boardPicture()->update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 2000));
    // It takes no command: Ctrl+O opens no dialog, a click on the menu bar opens no menu, the
    // wheel or a key does nothing, and a second load is refused.
    // A file dialog that opened would be closed at once, and counted (by a watcher that ends
    // with this test).
    int fileDialogs = 0;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            ++fileDialogs;
            d->reject();
        }
    });
    watcher.start(10);
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    QMenuBar* bar = w.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions()[0]).center());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    w.openChosenFile(first);
    EXPECT_TRUE(w.viewer().loading());
    EXPECT_EQ(w.windowTitle(), first);

    // After about half a second: the progress dialog names the file.
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()); }, 5000));
    EXPECT_GE(clock.elapsed(), quillon::LoadJob::kProgressDelayMs - 50);
    EXPECT_EQ(fileDialogs, 0);
    auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    EXPECT_EQ(progress->windowTitle(), QStringLiteral("Quillon"));
    EXPECT_TRUE(progress->labelText().contains(QStringLiteral("second.qln")))
        << progress->labelText().toStdString();
    EXPECT_EQ(childProcessCount(kHangingReaderCommand), 1);

    QElapsedTimer cancelled;
    cancelled.start();
    auto* cancel = progress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    cancel->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !w.viewer().loading() && childProcessCount(kHangingReaderCommand) == 0; },
        1000));
    EXPECT_LT(cancelled.elapsed(), 1000);
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(overrideShape(), Qt::ArrowCursor);
    EXPECT_EQ(w.windowTitle(), first);
    EXPECT_EQ(w.viewer().model().view.zoomScale, view.zoomScale);
    EXPECT_FALSE(w.viewer().model().view.showingTop);
    EXPECT_EQ(w.viewer().picture().copyImage(), shown);
    EXPECT_EQ(fileDialogs, 0);

    // The window takes commands again.
    w.action(QStringLiteral("mnuTurn"))->trigger();
    EXPECT_TRUE(w.viewer().model().view.showingTop);
}
