// File > Open: where the dialog starts, its size, and a typed name that does not exist.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "MainWindow.h"
#include "Modal.h"
#include "TestBoards.h"

using quillon::MainWindow;
using namespace quillon::test;

namespace {

// Opens File > Open, notes the folder it shows, and cancels it.
QString folderShownByOpen(MainWindow& w) {
    QString folder;
    auto seen = whenModal<QFileDialog>([&](QFileDialog* d) {
        folder = d->directory().absolutePath();
        d->reject();
    });
    w.action(QStringLiteral("mnuFileOpen"))->trigger();
    EXPECT_TRUE(*seen);
    return folder;
}

// Answers the next message box with OK, noting its text; set up before what shows it.
std::shared_ptr<bool> answerMessage(QString* text) {
    return whenModal<QMessageBox>([text](QMessageBox* box) {
        *text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
}

bool waitFor(const std::shared_ptr<bool>& seen) {
    return QTest::qWaitFor([seen] { return *seen; }, 5000);
}

}  // namespace

TEST(OpenDialog, StartsInTheFolderOfTheBoardShownOrElseOfTheFileLastChosen) {
    QTemporaryDir boards, others;
    const QString board = writeBoard(boards, QStringLiteral("b.qln"), exampleBoard());
    MainWindow w(QString{});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    // Nothing shown yet: the folder of the file last chosen, even one that failed to open.
    const QString notes = QDir(others.path()).filePath(QStringLiteral("notes.qln"));
    {
        QFile f(notes);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a board\n");
    }
    QString text;
    auto answered = answerMessage(&text);
    w.openChosenFile(notes);
    ASSERT_TRUE(waitFor(answered));
    EXPECT_EQ(folderShownByOpen(w), QDir(others.path()).absolutePath());

    // A board shown: its folder, whatever was chosen after it.
    w.openChosenFile(board);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.viewer().model().loaded(); }));
    EXPECT_EQ(folderShownByOpen(w), QDir(boards.path()).absolutePath());
    answered = answerMessage(&text);
    w.openChosenFile(QDir(others.path()).filePath(QStringLiteral("missing.qln")));
    ASSERT_TRUE(waitFor(answered));
    EXPECT_EQ(text, QStringLiteral("Can't find the File"));
    EXPECT_EQ(folderShownByOpen(w), QDir(boards.path()).absolutePath());
}

// Every column of the file list shows whole: none is narrower than its title or a date, and the
// list needs no sideways scrolling.
TEST(OpenDialog, ShowsItsColumnsWhole) {
    QTemporaryDir dir;
    writeBoard(dir, QStringLiteral("b.qln"), exampleBoard());
    MainWindow w(QString{});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    int length = 0, room = 0, columns = 0;
    std::vector<std::pair<int, int>> sizeAndTitle;
    auto seen = whenModal<QFileDialog>([&](QFileDialog* d) {
        auto* tree = d->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(tree, nullptr);
        ASSERT_TRUE(tree->isVisible()) << "the detail view is shown";
        QHeaderView* h = tree->header();
        columns = h->count();
        for (int i = 0; i < h->count(); ++i)
            sizeAndTitle.emplace_back(h->sectionSize(i), h->sectionSizeHint(i));
        length = h->length();
        room = tree->viewport()->width();
        d->reject();
    });
    w.action(QStringLiteral("mnuFileOpen"))->trigger();
    ASSERT_TRUE(*seen);
    EXPECT_EQ(columns, 4);
    for (const auto& [size, title] : sizeAndTitle) EXPECT_GE(size, title);
    EXPECT_LE(length, room);
}

// A typed name that does not exist closes the dialog; the window says so in its own words.
TEST(OpenDialog, ATypedNameThatDoesNotExistIsToldInTheWrittenWords) {
    QTemporaryDir dir;
    MainWindow w(QString{});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QString typed = QDir(dir.path()).filePath(QStringLiteral("nothing here.qln"));
    QPointer<QFileDialog> dialog;
    auto seen = whenModal<QFileDialog>([&](QFileDialog* d) {
        dialog = d;
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        edit->setText(typed);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QString text;
    QMessageBox::Icon icon{};
    bool dialogGone = false;
    auto message = whenModal<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        icon = box->icon();
        dialogGone = !dialog || !dialog->isVisible();
        box->button(QMessageBox::Ok)->click();
    });
    w.action(QStringLiteral("mnuFileOpen"))->trigger();
    EXPECT_TRUE(*seen);
    EXPECT_TRUE(*message);
    EXPECT_EQ(text, QStringLiteral("Can't find the File"));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_TRUE(dialogGone);
    EXPECT_FALSE(w.viewer().model().loaded());
}
