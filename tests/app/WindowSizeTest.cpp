// The window's written figures at its sizes, and the board redrawn when the picture changes size.
#include <gtest/gtest.h>

#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "MainWindow.h"
#include "OncePerFrame.h"
#include "SurfaceWidget.h"
#include "TestBoards.h"

using quillon::MainWindow;
using quillon::twipsToPixels;

namespace {

// The client size that makes this outer size, the window's frame known (offscreen windows have
// one of their own).
QSize clientFor(MainWindow& w, QSize outer) {
    w.winId();
    const QMargins m = w.windowHandle()->frameMargins();
    return outer.shrunkBy(m);
}

bool waitForBoard(MainWindow& w) {
    return QTest::qWaitFor([&] { return w.viewer().model().loaded() && !w.viewer().loading(); });
}

}  // namespace

// Outer size 15,360 x 11,520 twips (1024 x 768 pixels at 96 dpi) at the first layout, then back
// to the creation size: the status bar is 375 high, so the picture is 15,360 x 9,895 and then
// 9,240 x 5,635; k = 7, and the navigator keeps its first size.
TEST(WindowSize, TheWrittenFiguresOfTheLayout) {
    MainWindow w(QString{});
    EXPECT_EQ(w.statusBar()->height(), twipsToPixels(&w, 375));
    w.resize(clientFor(w, QSize(1024, 768)));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_EQ(w.frameGeometry().size(), QSize(1024, 768)) << "96 dpi expected";
    EXPECT_EQ(w.viewer().picture().Width(), 15360);
    EXPECT_EQ(w.viewer().picture().Height(), 9895);
    EXPECT_FLOAT_EQ(w.viewer().navigator().Width(), 15360.0f / 7);
    EXPECT_FLOAT_EQ(w.viewer().navigator().Height(), 9895.0f / 7);

    w.resize(clientFor(w, QSize(twipsToPixels(&w, 9240), twipsToPixels(&w, 7260))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.viewer().picture().Height() != 9895; }));
    EXPECT_EQ(w.viewer().picture().Width(), 9240);
    EXPECT_EQ(w.viewer().picture().Height(), 5635);
    EXPECT_FLOAT_EQ(w.viewer().navigator().Width(), 15360.0f / 7);
}

// Made at 9,240 x 7,260 twips, frame included, which is also the size it is restored to.
TEST(WindowSize, TheCreationSizeIsTheOuterSize) {
    MainWindow w(QString{});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.frameGeometry().size(), QSize(twipsToPixels(&w, 9240), twipsToPixels(&w, 7260)));
    EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(twipsToPixels(&w, 165), twipsToPixels(&w, 450)));
    EXPECT_EQ(w.viewer().picture().Width(), 9240);
    EXPECT_EQ(w.viewer().picture().Height(), 5635);
}

// Shrunk, then enlarged: the whole picture is the board drawn afresh at the new size, with the
// view of before (no refit, same scale and centre).
TEST(WindowSize, AResizedPictureIsRedrawnAtItsNewSize) {
    QTemporaryDir dir;
    const QString path =
        quillon::test::writeBoard(dir, QStringLiteral("b.qln"), quillon::test::exampleBoard());
    MainWindow w(QString{});
    w.resize(900, 700);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.openChosenFile(path);
    ASSERT_TRUE(waitForBoard(w));
    const quillon::ViewState view = w.viewer().model().view;

    w.resize(400, 300);
    QTest::qWait(100);
    w.resize(1000, 760);
    QTest::qWait(100);
    const QImage shown = w.viewer().picture().copyImage();
    EXPECT_EQ(shown.size(), QSize(twipsToPixels(&w, w.viewer().picture().Width()),
                                  twipsToPixels(&w, w.viewer().picture().Height())));
    EXPECT_EQ(w.viewer().picture().Width(),
              float(quillon::pixelsToTwips(&w, w.frameGeometry().width())));
    EXPECT_EQ(w.viewer().model().view.zoomScale, view.zoomScale);
    EXPECT_EQ(w.viewer().model().view.centerX, view.centerX);
    EXPECT_EQ(w.viewer().model().view.centerY, view.centerY);
    const QImage navigator = w.viewer().navigator().copyImage();
    w.viewer().Redraw();
    EXPECT_EQ(shown, w.viewer().picture().copyImage())
        << "the picture is not the board at its size";
    EXPECT_EQ(navigator, w.viewer().navigator().copyImage()) << "the navigator's frame is stale";
}

TEST(WindowSize, ABurstOfResizesRedrawsOnceAFrame) {
    int runs = 0;
    QObject owner;
    quillon::OncePerFrame once([&] { ++runs; }, &owner);
    for (int i = 0; i < 50; ++i) once.request();
    QTest::qWait(5);
    EXPECT_EQ(runs, 1);
    for (int i = 0; i < 50; ++i) once.request();  // within the frame of the last run
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(once.pending());
    QTest::qWait(quillon::OncePerFrame::kFrameMs + 20);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(once.pending());
}
