// The menu bar of the main window, in its fixed order. Entries that stand on the bar itself run
// their command when clicked; entries that need a board start disabled. Beside them, the
// window's one action in no menu: Copy (Ctrl+Insert).
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "AboutBox.h"
#include "HelpWindow.h"
#include "MainWindow.h"
#include "Trace.h"

namespace quillon {
namespace {

// A null menu puts the entry on the bar itself; with a menu given, the bar is not used. The object
// name is the key by which action() finds the entry, so it must be unique in the window.
QAction* addEntry(QWidget* owner, QMenu* menu, QMenuBar* bar, const char* name,
                  const QString& caption, bool enabled) {
    QAction* a = menu ? menu->addAction(caption) : bar->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    // False lasts until enableBoardCommands(), which enables every QAction under the window
    // without looking at names.
    a->setEnabled(enabled);
    // The menu or bar made the action as its own child. With the window as parent it lives as long
    // as the window, and it still shows where it was added, since a widget's list of actions is
    // separate from ownership.
    a->setParent(owner);
    return a;
}

// Unlike addEntry(), this needs a real menu: a null one would be dereferenced.
void addSeparator(QWidget* owner, QMenu* menu, const char* name) {
    QAction* s = menu->addSeparator();
    s->setObjectName(QString::fromLatin1(name));
    s->setParent(owner);
}

}  // namespace

void MainWindow::createMenus() {
    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->menuAction()->setObjectName(QStringLiteral("mnuFile"));
    traceWhenShown(*file, QStringLiteral("menu: File"));
    QAction* open = addEntry(this, file, bar, "mnuFileOpen", QStringLiteral("&Open"), true);
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(open, &QAction::triggered, this, [this] { fileOpen(); });
    addSeparator(this, file, "mnuFileBar1");
    QAction* print = addEntry(this, file, bar, "mnuPrint", QStringLiteral("&Print"), false);
    connect(print, &QAction::triggered, this, [this] { viewer_.printCommand(); });
    // Beyond the written print, which they leave as it is: the page previewed, a page fitted to
    // the paper, and the picture as a file.
    QAction* preview =
        addEntry(this, file, bar, "mnuPrintPreview", QStringLiteral("Print Pre&view..."), false);
    connect(preview, &QAction::triggered, this, [this] { pages_.printPreviewCommand(); });
    QAction* fitted =
        addEntry(this, file, bar, "mnuPrintToFit", QStringLiteral("Print to &Fit..."), false);
    connect(fitted, &QAction::triggered, this, [this] { pages_.printToFitCommand(); });
    QAction* picture =
        addEntry(this, file, bar, "mnuExportPicture", QStringLiteral("&Export Picture..."), false);
    connect(picture, &QAction::triggered, this, [this] { pages_.exportPictureCommand(); });
    addSeparator(this, file, "mnuFilebar2");
    QAction* exitEntry = addEntry(this, file, bar, "mnuFileExit", QStringLiteral("E&xit"), true);
    connect(exitEntry, &QAction::triggered, this, [] { QApplication::quit(); });

    QAction* findPart =
        addEntry(this, nullptr, bar, "mnuFindComponet", QStringLiteral("&Componet(Part)"), false);
    connect(findPart, &QAction::triggered, this, [this] { viewer_.FindPart(); });
    QAction* findNail = addEntry(this, nullptr, bar, "mnuFindNail", QStringLiteral("N&ail"), false);
    connect(findNail, &QAction::triggered, this, [this] { viewer_.FindNail(); });
    QAction* findPin = addEntry(this, nullptr, bar, "mnuFindPin", QStringLiteral("&Pin"), false);
    connect(findPin, &QAction::triggered, this, [this] { viewer_.FindPin(); });
    QAction* findNet = addEntry(this, nullptr, bar, "mnuFindNet", QStringLiteral("&Net"), false);
    connect(findNet, &QAction::triggered, this, [this] { viewer_.FindNet(); });
    QAction* zoomIn = addEntry(this, nullptr, bar, "mnuZoomin", QStringLiteral("Zoom&In"), false);
    connect(zoomIn, &QAction::triggered, this, [this] { viewer_.ZoomInStep(); });
    QAction* zoomOut =
        addEntry(this, nullptr, bar, "mnuZoomout", QStringLiteral("Zoom&Out"), false);
    connect(zoomOut, &QAction::triggered, this, [this] { viewer_.ZoomOutStep(); });
    QAction* fit =
        addEntry(this, nullptr, bar, "mnuZoomPerfect", QStringLiteral("&ZoomPerfect"), false);
    connect(fit, &QAction::triggered, this, [this] { viewer_.ZoomToFit(); });
    QAction* turn = addEntry(this, nullptr, bar, "mnuTurn", QStringLiteral("&Turn"), false);
    connect(turn, &QAction::triggered, this, [this] { viewer_.turnCommand(); });
    QAction* rotate = addEntry(this, nullptr, bar, "mnuRotate", QStringLiteral("&Rotate"), false);
    connect(rotate, &QAction::triggered, this, [this] { viewer_.rotateCommand(); });

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->menuAction()->setObjectName(QStringLiteral("mnuHelp"));
    traceWhenShown(*help, QStringLiteral("menu: Help"));
    QAction* contents =
        addEntry(this, help, bar, "mnuHelpContents", QStringLiteral("&Contents..."), true);
    contents->setShortcut(QKeySequence(Qt::Key_F1));
    connect(contents, &QAction::triggered, this, [this] { showHelpContents(this, *this); });
    addSeparator(this, help, "mnuHelpBar1");
    QAction* about =
        addEntry(this, help, bar, "mnuHelpAbout", QStringLiteral("&About Quillon..."), true);
    connect(about, &QAction::triggered, this, [this] { showAboutBox(this); });

    // Beyond the written menus, which stay as they are: Too&ls, as Alt+T is Turn's.
    QMenu* tools = bar->addMenu(QStringLiteral("Too&ls"));
    tools->menuAction()->setObjectName(QStringLiteral("mnuTools"));
    traceWhenShown(*tools, QStringLiteral("menu: Tools"));
    QAction* coverage = addEntry(this, tools, bar, "mnuToolsCoverage",
                                 QStringLiteral("&Fixture Coverage..."), false);
    connect(coverage, &QAction::triggered, this, [this] { showFixtureCoverage(); });

    // Copy, in no menu: the read-out of panel 1 to the clipboard, to paste into a report. Ctrl+C
    // is the key table's C (Find Part) whatever is held, so the copy is Ctrl+Insert, or Copy in
    // panel 1's context menu.
    auto* copy = new QAction(QStringLiteral("&Copy"), this);
    copy->setObjectName(QStringLiteral("copyReadOut"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    copy->setShortcutContext(Qt::WindowShortcut);
    addAction(copy);
    statusPanel_->setContextMenuPolicy(Qt::ActionsContextMenu);
    statusPanel_->addAction(copy);
    connect(copy, &QAction::triggered, this, [this] { copyReadOut(); });
    setUpBrowsing(file, help);
}

}  // namespace quillon
