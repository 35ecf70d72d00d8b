// A board file whose name is not UTF-8 (Latin-1 "café.qln") dropped on the window opens: the
// URL's bytes reach the reader, and the caption shows the byte it cannot read as U+FFFD.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "MainWindow.h"
#include "TestBoards.h"

TEST(BoardNameBytes, DroppingABoardWhoseNameIsLatin1OpensIt) {
    QTemporaryDir dir;
    const QString written =
        quillon::test::writeBoard(dir, QStringLiteral("b.qln"), quillon::test::exampleBoard());
    const QByteArray bytes = QFile::encodeName(dir.path()) + "/caf\xE9.qln";
    ASSERT_EQ(::rename(QFile::encodeName(written).constData(), bytes.constData()), 0);

    quillon::MainWindow w(QString{});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QMimeData mime;
    mime.setUrls({QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"))});
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &drop);
    QTRY_VERIFY(w.viewer().model().loaded());
    EXPECT_EQ(w.windowTitle(), dir.path() + QStringLiteral("/caf\uFFFD.qln"));
}
