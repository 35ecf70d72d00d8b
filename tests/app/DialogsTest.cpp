/*
 * Drives the main window's message box, input box, file dialog and drag and drop, then checks what
 * each leaves behind in the window. A modal dialog blocks the call that opens it, so a whenModal
 * watcher is armed first, the blocking call follows, and the captured values and the watcher's
 * flag are read once it returns. Board files are read off the user-interface thread, so the tests
 * that give the window a file that exists wait for the outcome before checking it. The caption "No
 * Image" and an unloaded model stand for a window without a board.
 */
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "MainWindow.h"
#include "Modal.h"
#include "SurfaceWidget.h"
#include "TestBoards.h"

using quillon::MainWindow;
using quillon::MessageIcon;
using quillon::test::whenModal;

TEST(Dialogs, MessageBoxHasTheTitleTheIconAndOneButton) {
    MainWindow w(QString{});
    struct Case {
        MessageIcon icon;
        QMessageBox::Icon expected;
    };
    for (const Case c : {Case{MessageIcon::Error, QMessageBox::Critical},
                         Case{MessageIcon::None, QMessageBox::NoIcon}}) {
        QString title, text;
        // Value-initialised, this already equals NoIcon, so in the None case it is the flag, the
        // title and the button count that show the box was really seen.
        QMessageBox::Icon icon{};
        int buttons = 0;
        auto seen = whenModal<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = int(box->buttons().size());
            // Ends the box's modal loop; showMessage would not return without it.
            box->button(QMessageBox::Ok)->click();
        });
        w.showMessage(QStringLiteral("Can't find the File"), c.icon);
        EXPECT_TRUE(*seen);
        EXPECT_EQ(title, QStringLiteral("Quillon"));
        EXPECT_EQ(text, QStringLiteral("Can't find the File"));
        EXPECT_EQ(icon, c.expected);
        EXPECT_EQ(buttons, 1);
    }
}

TEST(Dialogs, InputBoxReturnsTheAnswerOrNothingWhenCancelled) {
    MainWindow w(QString{});
    QString label, shownDefault;
    auto seen = whenModal<QInputDialog>([&](QInputDialog* d) {
        label = d->labelText();
        shownDefault = d->textValue();
        d->setTextValue(QStringLiteral("R12"));
        d->accept();
    });
    // The prompt's CR LF must reach the label as a bare LF. The default "2" is captured before the
    // lambda overwrites it with "R12", so both the offered text and the returned text are checked.
    EXPECT_EQ(w.inputBox(QStringLiteral("Size\r\nin inches"), QStringLiteral("Print"),
                         QStringLiteral("2")),
              QStringLiteral("R12"));
    EXPECT_TRUE(*seen);
    EXPECT_EQ(label, QStringLiteral("Size\nin inches"));
    EXPECT_EQ(shownDefault, QStringLiteral("2"));

    seen = whenModal<QInputDialog>([](QInputDialog* d) {
        // Text is entered before the cancel so that the empty result proves the typed answer was
        // dropped, not that there was none.
        d->setTextValue(QStringLiteral("typed"));
        d->reject();
    });
    EXPECT_EQ(w.inputBox(QStringLiteral("Part"), QStringLiteral("Find"), QString()), QString());
    EXPECT_TRUE(*seen);
}

TEST(Dialogs, OpeningAMissingFileSaysSoAndLoadsNothing) {
    MainWindow w(QString{});
    QString text;
    auto seen = whenModal<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    w.openChosenFile(QStringLiteral("/no/such/board.qln"));
    // Checked with no wait: for a missing file the message has to come up inside openChosenFile
    // itself, unlike the unreadable file further down.
    EXPECT_TRUE(*seen);
    EXPECT_EQ(text, QStringLiteral("Can't find the File"));
    EXPECT_FALSE(w.viewer().model().loaded());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("No Image"));
}

TEST(Dialogs, OpenDialogOffersBoardFilesAndAllFilesAndCancelDoesNothing) {
    MainWindow w(QString{});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QStringList filters;
    auto seen = whenModal<QFileDialog>([&](QFileDialog* d) {
        filters = d->nameFilters();
        d->reject();
    });
    w.action(QStringLiteral("mnuFileOpen"))->trigger();
    EXPECT_TRUE(*seen);
    // A list comparison, so the order counts as well: board files come first and are what the
    // dialog offers by default.
    EXPECT_EQ(filters, (QStringList{QStringLiteral("*.qln (*.qln)"), QStringLiteral("*.* (*)")}));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("No Image"));
    EXPECT_FALSE(w.viewer().model().loaded());
}

TEST(Dialogs, OpeningAFileThatIsNotABoardNamesItAndKeepsTheWindow) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.qln"));
    {
        // The inner block closes the file, which flushes the text to disk before the window reads
        // it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("just some text\n");
    }
    MainWindow w(QString{});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QString text;
    QMessageBox::Icon icon{};
    auto seen = whenModal<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    // Two watchers wait at the same time for different dialog types. This one enters the path in
    // the file dialog; the one above answers the error message that follows once the read has
    // failed.
    auto dialogSeen = whenModal<QFileDialog>([&](QFileDialog* d) {
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        edit->setText(path);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    w.action(QStringLiteral("mnuFileOpen"))->trigger();
    EXPECT_TRUE(*dialogSeen);
    // The file is read off the user-interface thread: its message comes when the read is over.
    (void)QTest::qWaitFor([&] { return *seen; });
    EXPECT_TRUE(*seen);
    EXPECT_TRUE(text.contains(QStringLiteral("notes.qln"))) << text.toStdString();
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("No Image"));
    EXPECT_FALSE(w.action(QStringLiteral("mnuTurn"))->isEnabled());
}

TEST(Dialogs, DroppingABoardFileOpensIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dropped.qln"));
    quillon::jet::writeDatabase(path, quillon::test::boardTables(quillon::test::exampleBoard()));
    MainWindow w(QString{});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &drop);
    QTRY_VERIFY(w.viewer().model().loaded());
    EXPECT_EQ(w.windowTitle(), path);
    EXPECT_TRUE(w.action(QStringLiteral("mnuTurn"))->isEnabled());
    EXPECT_FALSE(w.navigatorWidget()->isHidden());
}

TEST(Dialogs, CtrlOOpensTheDialogOnce) {
    MainWindow w(QString{});
    w.show();
    // The window must be active, not merely exposed, for the Ctrl+O shortcut to be matched.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Shared, not captured by reference: the second watcher outlives this test when it sees
    // nothing.
    auto shown = std::make_shared<int>(0);
    std::function<void(QFileDialog*)> cancel = [shown](QFileDialog* d) {
        ++*shown;
        d->reject();
    };
    auto seen = whenModal<QFileDialog>(cancel);
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(*seen);
    auto again = whenModal<QFileDialog>(cancel);
    // Gives a second dialog time to appear; the count staying at 1 shows that one key press opened
    // one dialog.
    QTest::qWait(300);
    EXPECT_FALSE(*again);
    EXPECT_EQ(*shown, 1);
}
