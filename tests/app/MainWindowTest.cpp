/*
 * Checks the main window from the outside: the menus, labels and starting values it has before a
 * board is loaded, then the menu commands run on a loaded example board. The expected menus stand
 * in tables whose rows are compared in order with the live actions, so a moved, renamed or added
 * entry fails here. Each test builds its own window, and widgets and actions are reached by object
 * name. The last test alone writes a board file and shows the window, and its steps build on one
 * another.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "MainWindow.h"
#include "Modal.h"
#include "SurfaceWidget.h"
#include "TestBoards.h"

using quillon::MainWindow;

namespace {

// One expected menu row. An empty caption marks a separator and an empty shortcut means that the
// action has none.
struct Entry {
    const char* name;
    const char* caption;
    bool enabled;
    const char* shortcut;
};

// The menu bar as the user first sees it: order, captions, shortcuts and enabled states.
const Entry kBar[] = {
    {"mnuFile", "&File", true, ""},
    {"mnuFindComponet", "&Componet(Part)", false, ""},
    {"mnuFindNail", "N&ail", false, ""},
    {"mnuFindPin", "&Pin", false, ""},
    {"mnuFindNet", "&Net", false, ""},
    {"mnuZoomin", "Zoom&In", false, ""},
    {"mnuZoomout", "Zoom&Out", false, ""},
    {"mnuZoomPerfect", "&ZoomPerfect", false, ""},
    {"mnuTurn", "&Turn", false, ""},
    {"mnuRotate", "&Rotate", false, ""},
    {"mnuHelp", "&Help", true, ""},
    // After the written menus: Too&ls (Alt+T is Turn's).
    {"mnuTools", "Too&ls", true, ""},
    // Then the layers shown.
    {"mnuView", "&View", true, ""},
};
// Separators are listed as enabled, since that is their state too. Names are compared with case,
// so mnuFilebar2 keeps its small b.
const Entry kFile[] = {
    {"mnuFileOpen", "&Open", true, "Ctrl+O"},
    // Beside the written entries: the board shown read again (the boards opened last, none at
    // the first start, come above Exit).
    {"mnuFileReload", "&Reload", false, "F5"},
    {"mnuFileBar1", "", true, ""},
    {"mnuPrint", "&Print", false, ""},
    // Beside the written entries: the page previewed or fitted, and the picture as a file.
    {"mnuPrintPreview", "Print Pre&view...", false, ""},
    {"mnuPrintToFit", "Print to &Fit...", false, ""},
    {"mnuExportPicture", "&Export Picture...", false, ""},
    {"mnuFilebar2", "", true, ""},
    {"mnuFileExit", "E&xit", true, ""},
};
const Entry kHelp[] = {
    {"mnuHelpContents", "&Contents...", true, "F1"},
    // Beside the written entries: what the colours mean.
    {"mnuHelpColourKey", "Colour &Key...", true, ""},
    {"mnuHelpBar1", "", true, ""},
    {"mnuHelpAbout", "&About Quillon...", true, ""},
};
const Entry kTools[] = {
    {"mnuToolsCoverage", "&Fixture Coverage...", false, ""},
};
const Entry kView[] = {
    {"mnuViewPins", "&Pins", true, ""},
    {"mnuViewNails", "&Nails", true, ""},
    {"mnuViewParts", "Part &Boxes", true, ""},
    {"mnuViewLabels", "&Labels", true, ""},
    // Beside the layers: the hits panel.
    {"mnuViewBar1", "", true, ""},
    {"mnuViewHits", "&Hits", true, "F4"},
};

// N is taken from the table itself, so a row added there raises the expected size without a count
// to update.
template <size_t N>
void expectEntries(const QList<QAction*>& actions, const Entry (&expected)[N]) {
    // Comes before the loop, which indexes the actions by table position. On a mismatch it leaves
    // only this helper, and the calling test goes on.
    ASSERT_EQ(actions.size(), qsizetype(N));
    for (size_t i = 0; i < N; ++i) {
        const QAction* a = actions[qsizetype(i)];
        // Adds the row's name to failures in the loop, which otherwise all report the same lines.
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(a->objectName(), QString::fromLatin1(expected[i].name));
        EXPECT_EQ(a->text(), QString::fromLatin1(expected[i].caption));
        EXPECT_EQ(a->isEnabled(), expected[i].enabled);
        // toString() gives the portable form by default, so "Ctrl+O" matches whatever the language
        // of the system.
        EXPECT_EQ(a->shortcut().toString(), QString::fromLatin1(expected[i].shortcut));
        EXPECT_EQ(a->isSeparator(), expected[i].caption[0] == '\0');
    }
}

}  // namespace

// Tools and View are enabled at the start as well, as the table says, but the one entry under
// Tools is not.
TEST(MainWindow, StartsEmptyWithOnlyFileAndHelpUsable) {
    MainWindow w(QString{});
    EXPECT_EQ(w.windowTitle(), QStringLiteral("No Image"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblTB"))->text(), QStringLiteral("No image"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("View"));

    const QList<QAction*> bar = w.menuBar()->actions();
    expectEntries(bar, kBar);
    // The indexes here and below are positions in kBar: File 0, Help 10, Tools 11, View 12. A new
    // entry on the bar shifts those after it.
    expectEntries(bar[0]->menu()->actions(), kFile);
    expectEntries(bar[10]->menu()->actions(), kHelp);
    expectEntries(bar[11]->menu()->actions(), kTools);
    expectEntries(bar[12]->menu()->actions(), kView);

    auto* names = w.findChild<QCheckBox*>(QStringLiteral("chkShowPartName"));
    auto* right = w.findChild<QCheckBox*>(QStringLiteral("chkEnableRightMouse"));
    EXPECT_EQ(names->text(), QStringLiteral("&Show part Name"));
    EXPECT_EQ(right->text(), QStringLiteral("&Enable Right Mouse Function"));
    EXPECT_FALSE(names->isEnabled());
    EXPECT_FALSE(right->isEnabled());
    EXPECT_FALSE(w.boardPicture()->isEnabled());
    // The window is not shown in this test, so isVisible() would be false for any child;
    // isHidden() asks about the widget itself.
    EXPECT_TRUE(w.navigatorWidget()->isHidden());
    EXPECT_EQ(w.navigatorWidget()->toolTip(), QStringLiteral("Press \"F3\" to show or hide it "));
    EXPECT_FALSE(w.viewer().model().loaded());
}

TEST(MainWindow, StartValuesAndCommandLine) {
    MainWindow w(QStringLiteral("/boards/my board.qln"));
    const auto& m = w.viewer().model();
    // The path holds a space and must come back whole.
    EXPECT_EQ(w.viewer().commandLine(), QStringLiteral("/boards/my board.qln"));
    EXPECT_EQ(m.view.zoomScale, 250);
    EXPECT_EQ(m.settings.pinSize, 130);
    EXPECT_EQ(m.settings.findZoomScale, 4000);
}

TEST(MainWindow, LabelsUseThePinnedFont) {
    MainWindow w(QString{});
    // QFontInfo tells the font really used, where QFont would repeat the one asked for, so this
    // fails if the family is not available.
    const QFontInfo info(w.findChild<QLabel*>(QStringLiteral("lblTB"))->font());
    EXPECT_EQ(info.family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(info.bold());
}

TEST(MainWindow, EnableBoardCommandsEnablesEverything) {
    MainWindow w(QString{});
    w.enableBoardCommands();
    // The search goes through all levels, so entries inside the menus count too. No board is
    // loaded: the call alone must enable them.
    for (const QAction* a : w.findChildren<QAction*>())
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    for (const QWidget* c : w.findChildren<QWidget*>())
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
}

TEST(MainWindow, ViewMenuEntriesRunTheirCommands) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("b.qln"));
    quillon::jet::writeDatabase(path, quillon::test::boardTables(quillon::test::exampleBoard()));
    MainWindow w(QString{});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.openChosenFile(path);
    // Read off the user-interface thread.
    (void)QTest::qWaitFor([&] { return w.viewer().model().loaded(); });
    // Ends the test if the wait ran out, before the board pointer is used below.
    ASSERT_TRUE(w.viewer().model().loaded());
    // The scale after loading is the yardstick for the rest, so no fixed number is needed: from
    // 300, say, zooming in must give 600 and zooming out 300 again.
    const int32_t fit = w.viewer().model().view.zoomScale;
    auto* face = w.findChild<QLabel*>(QStringLiteral("lblTB"));
    EXPECT_EQ(face->text(), QStringLiteral("TOP"));

    w.action(QStringLiteral("mnuZoomin"))->trigger();
    EXPECT_EQ(w.viewer().model().view.zoomScale, fit * 2);
    w.action(QStringLiteral("mnuZoomout"))->trigger();
    EXPECT_EQ(w.viewer().model().view.zoomScale, fit);
    w.action(QStringLiteral("mnuTurn"))->trigger();
    EXPECT_EQ(face->text(), QStringLiteral("Bottom"));
    EXPECT_FALSE(w.viewer().model().view.showingTop);
    // Moves the scale off the fit first; otherwise the check after ZoomPerfect would hold even if
    // the command did nothing.
    w.action(QStringLiteral("mnuZoomin"))->trigger();
    w.action(QStringLiteral("mnuZoomPerfect"))->trigger();
    EXPECT_EQ(w.viewer().model().view.zoomScale, fit);
    // Kept as a number, to compare after the turn. The bottom is showing by now, yet the pins of
    // the top face must move as well.
    const double x = w.viewer().model().board->top.pins.place(0).x;
    w.action(QStringLiteral("mnuRotate"))->trigger();
    EXPECT_NE(w.viewer().model().board->top.pins.place(0).x, x);
    EXPECT_EQ(w.viewer().model().view.zoomScale, fit);
    // Every board command stays enabled after a later load fails.
    auto seen = quillon::test::whenModal<QMessageBox>(
        [](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
    // The flag is checked straight after this call without a wait, so the message must be shown
    // and answered before it returns. That is why the answer is set up first.
    w.openChosenFile(dir.filePath(QStringLiteral("missing.qln")));
    EXPECT_TRUE(*seen);
    EXPECT_TRUE(w.action(QStringLiteral("mnuTurn"))->isEnabled());
}
