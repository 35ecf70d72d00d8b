// Tools > Fixture Coverage... in the real window: the menu, the summary and the lists of the board
// worked by hand, each entry running the written search, the lists saved as CSV, and the window
// made again when another board is loaded.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "CoverageBoards.h"
#include "CoverageWindow.h"
#include "MainWindow.h"
#include "Modal.h"
#include "coverage/CoverageText.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// A shown main window with the hand-worked board loaded, so a test starts where a user would after
// opening a file. The members are destroyed in reverse order: dir stands before w, so the window
// goes first and the folder with its board files is removed only afterwards. Keep that order.
struct Loaded {
    QTemporaryDir dir;
    MainWindow w{QString{}};
    Loaded() {
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        open(handBoard(), QStringLiteral("hand.qln"));
    }
    // Writes the board into the test's folder, then opens it as a chosen file. The load may still
    // be running when openChosenFile returns, so the wait is needed before a test reads the
    // window. It is an EXPECT inside a helper: a timeout is reported, but the test goes on.
    void open(const BoardSpec& spec, const QString& name) {
        w.openChosenFile(writeBoard(dir, name, spec));
        EXPECT_TRUE(QTest::qWaitFor([this] { return !w.viewer().loading(); }));
    }
    // Goes through the menu action rather than building the window directly, so the action's
    // wiring is tested too. Calling it again after a close gives the same window, as the last test
    // checks.
    CoverageWindow* coverage() {
        w.action(QStringLiteral("mnuToolsCoverage"))->trigger();
        return w.coverageWindow();
    }
};

// Reads the cells top to bottom in the order the view's model holds them, so comparing the result
// also checks how the list is sorted.
QStringList column(QTableView* view, int c) {
    QStringList out;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        out << view->model()->index(r, c).data().toString();
    return out;
}

// Chooses the entry as the technician does: the row made current, then Enter.
void choose(CoverageWindow* w, CoverageList list, int row) {
    QTableView* view = w->listView(list);
    // The enum value serves as the tab index, so the order of CoverageList and the order of the
    // tabs must stay the same.
    w->tabs()->setCurrentIndex(int(list));
    // Enter acts on the current row, so the row has to be made current before the key is sent.
    view->setCurrentIndex(view->model()->index(row, 0));
    QTest::keyClick(view, Qt::Key_Return);
}

}  // namespace

TEST(CoverageWindow, ToolsMenuAfterTheWrittenMenusEnabledByALoad) {
    // No board has been loaded into this window, so the entry must be there but disabled.
    MainWindow fresh(QString{});
    EXPECT_FALSE(fresh.action(QStringLiteral("mnuToolsCoverage"))->isEnabled());
    QStringList bar;
    for (QAction* a : fresh.menuBar()->actions()) bar << a->objectName();
    // The whole bar is compared in order, so adding, renaming or moving a menu needs a change here
    // as well.
    EXPECT_EQ(bar, (QStringList{"mnuFile", "mnuFindComponet", "mnuFindNail", "mnuFindPin",
                                "mnuFindNet", "mnuZoomin", "mnuZoomout", "mnuZoomPerfect",
                                "mnuTurn", "mnuRotate", "mnuHelp", "mnuTools", "mnuView"}));
    EXPECT_EQ(fresh.action(QStringLiteral("mnuToolsCoverage"))->text(),
              QStringLiteral("&Fixture Coverage..."));

    Loaded f;
    ASSERT_TRUE(f.w.action(QStringLiteral("mnuToolsCoverage"))->isEnabled());
    CoverageWindow* c = f.coverage();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(c->isModal());
    // 4 / 7 = 0.5714, shown with one decimal as 57.1.
    EXPECT_EQ(c->summaryLabel()->text(), QStringLiteral("4 of 7 nets probed (57.1 %)"));
    // Only this part of the label is fixed; contains() leaves the text around it free.
    EXPECT_TRUE(c->figuresLabel()->text().contains(
        QStringLiteral("at least 100 mil 4, 75 to 100 mil 2, 50 to 75 mil 2, below 50 mil 2")));
    // The larger count comes first, and equal counts go by name: SIG_D with 2, then AAA and SIG_C
    // with 1 each.
    EXPECT_EQ(column(c->listView(CoverageList::UnprobedNets), 0),
              (QStringList{"SIG_D", "AAA", "SIG_C"}));
    EXPECT_EQ(column(c->listView(CoverageList::UnprobedNets), 1), (QStringList{"2", "1", "1"}));
    EXPECT_EQ(column(c->listView(CoverageList::OrphanNails), 0), (QStringList{"T3", "T5", "B5"}));
    EXPECT_EQ(column(c->listView(CoverageList::OrphanNails), 2),
              (QStringList{"top", "top", "bottom"}));
    QTableView* pairs = c->listView(CoverageList::ClosestPairs);
    // An ASSERT, because the cell read next needs a row to exist.
    ASSERT_EQ(pairs->model()->rowCount(), 20);
    EXPECT_EQ(pairs->model()->index(0, 3).data().toString(), QStringLiteral("40.0"));
    // tabText gives the raw text, so the "&" of the keyboard mnemonic is part of what is compared.
    EXPECT_EQ(c->tabs()->tabText(0), QStringLiteral("&Unprobed nets (3)"));
    EXPECT_EQ(c->tabs()->tabText(2), QStringLiteral("Clos&est pairs of nails (20)"));
}

// Each entry runs the written search on what it names, with the search's colours and framing.
TEST(CoverageWindow, EntriesRunTheWrittenSearches) {
    Loaded f;
    CoverageWindow* c = f.coverage();
    // A reference into the viewer, not a copy, so the checks after each choice see the model as
    // that search left it.
    const BoardModel& m = f.w.viewer().model();

    choose(c, CoverageList::UnprobedNets, 0);  // SIG_D, two top pins
    EXPECT_EQ(f.w.statusText(), QStringLiteral("Net:SIG_D"));
    // The marks are written as record indexes, each with a space before it: the pins at 5 and 6.
    EXPECT_EQ(m.marks.list(Side::Top, RecordKind::Pin).text(), QStringLiteral(" 5 6"));
    EXPECT_EQ(m.board->top.pins.color(5), m.settings.pickColor);

    choose(c, CoverageList::ClosestPairs, 0);  // T1 and T2, 40 mil apart: found, then centred
    EXPECT_TRUE(f.w.statusText().startsWith(QStringLiteral("Nail:T1 Net:GND ")));
    EXPECT_EQ(m.marks.list(Side::Top, RecordKind::Nail).text(), QStringLiteral(" 0 1"));
    // The two nails of a pair take different find colours, entries 2 and 3, so they can be told
    // apart.
    EXPECT_EQ(m.board->top.nails.color(0), m.settings.findColors[2]);
    EXPECT_EQ(m.board->top.nails.color(1), m.settings.findColors[3]);
    EXPECT_EQ(m.view.zoomScale, m.settings.findZoomScale);

    choose(c, CoverageList::OrphanNails, 2);  // B5, on the bottom face: the board is turned
    EXPECT_TRUE(f.w.statusText().startsWith(QStringLiteral("Nail:B5 Net:NC ")));
    // The pair marked on the top face by the step before is gone: a search replaces the marks of
    // the last one.
    EXPECT_EQ(m.marks.list(Side::Top, RecordKind::Nail).text(), QString());
    EXPECT_EQ(m.marks.list(Side::Bottom, RecordKind::Nail).text(), QStringLiteral(" 0"));
    EXPECT_FALSE(m.view.showingTop);
    EXPECT_TRUE(c->isVisible());  // the window stays open for the next entry
}

TEST(CoverageWindow, EachListSavedAsCsv) {
    Loaded f;
    CoverageWindow* c = f.coverage();
    const QString path = f.dir.filePath(QStringLiteral("pairs.csv"));
    QString suggested;
    // The handler must be armed before the click below, since the click returns only once the
    // dialog is closed. *seen tells whether the handler ran.
    auto seen = whenModal<QFileDialog>([&](QFileDialog* d) {
        // fileNameEdit is the object name inside Qt's own file dialog; a native dialog would have
        // no such child to find.
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Read before setText writes over it.
        suggested = edit->text();
        edit->setText(path);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    c->exportButton(CoverageList::ClosestPairs)->click();
    ASSERT_TRUE(*seen);
    // The suggestion joins the base name of the loaded file, hand.qln, to the name of the list.
    EXPECT_EQ(suggested, QStringLiteral("hand-closest-pairs.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The expected bytes come from the same report the window holds, so this checks that they are
    // saved unchanged, not how the CSV is laid out.
    EXPECT_EQ(file.readAll(), closestPairsCsv(*c->report()));

    // A file that cannot be written: the message says where and why, and nothing is left.
    const QString folder = f.dir.filePath(QStringLiteral("no-such-folder/list.csv"));
    auto again = whenModal<QFileDialog>([&](QFileDialog* d) {
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        edit->setText(folder);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QString message;
    // Both dialogs come up within the one exportList call below, so this handler too has to be
    // armed beforehand.
    auto told = whenModal<QMessageBox>([&](QMessageBox* box) {
        message = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    c->exportList(CoverageList::UnprobedNets);
    EXPECT_TRUE(*again);
    EXPECT_TRUE(*told);
    EXPECT_TRUE(message.startsWith(QStringLiteral("The list could not be saved to ")))
        << message.toStdString();
    EXPECT_FALSE(QFile::exists(folder));
}

TEST(CoverageWindow, MadeAgainWhenAnotherBoardIsLoaded) {
    Loaded f;
    CoverageWindow* c = f.coverage();
    BoardSpec probed = handBoard();
    // One nail for each of the three nets without a probe, SIG_D, SIG_C and AAA: 4 + 3 = 7 of 7.
    probed.nails.push_back({3.3, 1.0, "", "T6", "SIG_D", "", "(T)"});
    probed.nails.push_back({3.2, 1.0, "", "B6", "SIG_C", "", "(B)"});
    probed.nails.push_back({3.5, 1.0, "", "B7", "AAA", "", "(B)"});
    f.open(probed, QStringLiteral("probed.qln"));
    // c was fetched before the second load and is still used: the same window object shows the new
    // figures.
    EXPECT_EQ(c->summaryLabel()->text(), QStringLiteral("7 of 7 nets probed (100.0 %)"));
    EXPECT_EQ(c->listView(CoverageList::UnprobedNets)->model()->rowCount(), 0);
    // With no rows left there is nothing to export, so the button is disabled.
    EXPECT_FALSE(c->exportButton(CoverageList::UnprobedNets)->isEnabled());

    // A load that fails changes nothing, here as on the board.
    auto told =
        whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
    // Not through open(), which would write the file first; this one has to be missing.
    f.w.openChosenFile(f.dir.filePath(QStringLiteral("missing.qln")));
    (void)QTest::qWaitFor([&] { return *told && !f.w.viewer().loading(); });
    EXPECT_EQ(c->summaryLabel()->text(), QStringLiteral("7 of 7 nets probed (100.0 %)"));

    // Closed, it is not made again by a load; opened again, it shows the board shown then.
    c->close();
    f.open(handBoard(), QStringLiteral("hand-again.qln"));
    // The hand board is loaded by now, yet the closed window still holds the figures of the board
    // before it.
    EXPECT_EQ(c->summaryLabel()->text(), QStringLiteral("7 of 7 nets probed (100.0 %)"));
    // Opening it again reuses the object, and this call is also what brings the label up to date
    // for the check below.
    EXPECT_EQ(f.coverage(), c);
    EXPECT_EQ(c->summaryLabel()->text(), QStringLiteral("4 of 7 nets probed (57.1 %)"));
}
