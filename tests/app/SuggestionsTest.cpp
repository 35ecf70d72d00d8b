// Suggestions in the search dialogs' boxes: the board's names offered as they are typed, walked
// with Down and taken with Enter, while Enter on no name, Esc and the dialog's other keys do what
// they do as written; Ctrl+Enter in the find dialog searches at once.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "FindDialog.h"
#include "MainWindow.h"
#include "Modal.h"
#include "TestBoards.h"

using quillon::FindDialog;
using quillon::MainWindow;
using quillon::test::whenModal;

namespace {

struct LoadedWindow {
    QTemporaryDir dir;
    MainWindow w{QString{}};
    LoadedWindow() {
        const QString path = dir.filePath(QStringLiteral("b.qln"));
        quillon::jet::writeDatabase(path,
                                    quillon::test::boardTables(quillon::test::exampleBoard()));
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        w.openChosenFile(path);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !w.viewer().loading(); }));
    }
};

// The names the list under the dialog's box offers, none while it is hidden.
QStringList offered(QWidget* dialog) {
    const auto* list = dialog->findChild<QListView*>(QStringLiteral("suggestions"));
    if (!list || !list->isVisible()) return {};
    QStringList names;
    for (int r = 0; r < list->model()->rowCount(); ++r)
        names << list->model()->index(r, 0).data().toString();
    return names;
}

}  // namespace

TEST(Suggestions, TheInputBoxOffersNamesAndEnterStillAnswersAsTyped) {
    LoadedWindow lw;
    QStringList names;
    QString afterWalk;
    auto shown = whenModal<QInputDialog>([&](QInputDialog* d) {
        auto* box = d->findChild<QLineEdit*>();
        QTest::keyClicks(box, QStringLiteral("u"));
        names = offered(d);
        QTest::keyClick(box, Qt::Key_Down);  // the first name, walked to and taken
        QTest::keyClick(box, Qt::Key_Return);
        afterWalk = box->text();
        QTest::keyClick(box, Qt::Key_Return);  // no list: the dialog's own Enter
    });
    lw.w.action(QStringLiteral("mnuFindComponet"))->trigger();
    ASSERT_TRUE(*shown);
    EXPECT_EQ(names, QStringList{QStringLiteral("U1")});
    EXPECT_EQ(afterWalk, QStringLiteral("U1"));
    EXPECT_EQ(lw.w.viewer().model().view.zoomScale, 4000);  // U1 found and centred

    // Typed and answered at once: what was typed is searched, whatever is offered.
    shown = whenModal<QInputDialog>([&](QInputDialog* d) {
        auto* box = d->findChild<QLineEdit*>();
        QTest::keyClicks(box, QStringLiteral("g"));
        names = offered(d);
        QTest::keyClick(box, Qt::Key_Return);
    });
    lw.w.action(QStringLiteral("mnuFindNet"))->trigger();
    ASSERT_TRUE(*shown);
    EXPECT_EQ(names, QStringList{QStringLiteral("GND")});
    EXPECT_EQ(lw.w.statusText(), QStringLiteral("Net:G"));
    EXPECT_EQ(lw.w.noticeText(), QStringLiteral("No net G"));
}

TEST(Suggestions, TheFindDialogMovesOnAsWrittenAndCtrlEnterSearchesAtOnce) {
    LoadedWindow lw;
    QStringList names;
    QString focusAfterEnter;
    auto shown = whenModal<FindDialog>([&](FindDialog* d) {
        QTest::keyClicks(d->box(0), QStringLiteral("r1."));
        names = offered(d);
        QTest::keyClick(d->box(0), Qt::Key_Return);  // on no name: on to the next box
        focusAfterEnter = QApplication::focusWidget()->objectName();
        QTest::keyClicks(d->box(1), QStringLiteral("u1.2"));
        QTest::keyClick(d->box(1), Qt::Key_Return, Qt::ControlModifier);
    });
    lw.w.action(QStringLiteral("mnuFindPin"))->trigger();
    ASSERT_TRUE(*shown);
    EXPECT_EQ(names, (QStringList{QStringLiteral("R1.1"), QStringLiteral("R1.2")}));
    EXPECT_EQ(focusAfterEnter, QStringLiteral("Text2"));
    // "R1." names no pin; U1.2 is found and read out.
    EXPECT_EQ(lw.w.statusText(), QStringLiteral("Part:U1  Number:2 Name:2 Net:VCC"));

    // A click on a name offered takes it, and the box keeps the keys.
    QString clicked;
    shown = whenModal<FindDialog>([&](FindDialog* d) {
        QTest::keyClicks(d->box(0), QStringLiteral("j"));
        auto* list = d->findChild<QListView*>(QStringLiteral("suggestions"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(0, 0)).center());
        clicked = d->box(0)->text();
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), d->box(0));
        QTest::keyClick(d->box(0), Qt::Key_Return, Qt::ControlModifier);
    });
    lw.w.action(QStringLiteral("mnuFindPin"))->trigger();
    ASSERT_TRUE(*shown);
    EXPECT_EQ(clicked, QStringLiteral("J1.1"));
    EXPECT_EQ(lw.w.statusText(), QStringLiteral("Part:J1  Number:1 Name:1 Net:N1"));

    // Esc with names offered is OK, as written.
    shown = whenModal<FindDialog>([&](FindDialog* d) {
        d->box(0)->clear();
        QTest::keyClicks(d->box(0), QStringLiteral("n"));
        names = offered(d);
        QTest::keyClick(d->box(0), Qt::Key_Escape);
    });
    lw.w.action(QStringLiteral("mnuFindNail"))->trigger();
    ASSERT_TRUE(*shown);
    EXPECT_EQ(names, (QStringList{QStringLiteral("N1"), QStringLiteral("N2")}));
    EXPECT_EQ(lw.w.noticeText(), QStringLiteral("No nail N"));
    EXPECT_TRUE(lw.w.findChildren<FindDialog*>().isEmpty());
}
