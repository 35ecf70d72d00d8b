// The main window beyond the written behaviour, for finding one's way about a board: the
// read-out under the pointer, the navigator that steers, and the menu entries that the written
// menus do not have, placed so that theirs keep their order and access keys: File > Reload and
// the boards opened last, the View menu after the written menu bar, Help > Colour Key.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ColourKeyWindow.h"
#include "HoverTip.h"
#include "MainWindow.h"
#include "NavigatorPointer.h"
#include "RecentFilesMenu.h"
#include "SurfaceWidget.h"
#include "Trace.h"
#include "boardfile/BoardFileCheck.h"
#include "boardfile/BoardLoader.h"

namespace quillon {

void MainWindow::setUpBrowsing(QMenu* file, QMenu* help) {
    new HoverTip(boardPicture_, viewer_);
    new NavigatorPointer(navigatorPicture_, viewer_);

    // File: Reload after Open; the boards opened last above Exit.
    auto* reload = new QAction(QStringLiteral("&Reload"), this);
    reload->setObjectName(QStringLiteral("mnuFileReload"));
    reload->setShortcut(QKeySequence(Qt::Key_F5));
    reload->setEnabled(false);  // enabled with the other board commands
    file->insertAction(action(QStringLiteral("mnuFileBar1")), reload);
    connect(reload, &QAction::triggered, this, [this] { viewer_.reloadCommand(); });
    recentFiles_ = new RecentFilesMenu(
        file, action(QStringLiteral("mnuFileExit")),
        [this](const QString& path) { openRecentFile(path); }, this);

    // View, after the written menus ("&View" takes no access key of theirs): the layers of the
    // picture, all shown. Other entries beyond the written ones may share the menu.
    QMenu* view = nullptr;
    for (QAction* a : menuBar()->actions())
        if (a->objectName() == QStringLiteral("mnuView")) view = a->menu();
    if (!view) {
        view = menuBar()->addMenu(QStringLiteral("&View"));
        view->menuAction()->setObjectName(QStringLiteral("mnuView"));
        traceWhenShown(*view, QStringLiteral("menu: View"));
    }
    const struct {
        const char* name;
        const char* caption;
        Layer layer;
    } layers[] = {
        {"mnuViewPins", "&Pins", Layer::Pins},
        {"mnuViewNails", "&Nails", Layer::Nails},
        {"mnuViewParts", "Part &Boxes", Layer::Parts},
        {"mnuViewLabels", "&Labels", Layer::Labels},
    };
    for (const auto& l : layers) {
        QAction* entry = view->addAction(QString::fromLatin1(l.caption));
        entry->setObjectName(QString::fromLatin1(l.name));
        entry->setParent(this);
        entry->setCheckable(true);
        entry->setChecked(viewer_.model().shown[l.layer]);
        const Layer layer = l.layer;
        connect(entry, &QAction::toggled, this,
                [this, layer](bool shown) { viewer_.setLayerShown(layer, shown); });
    }

    // Help: the colour key after the contents.
    auto* key = new QAction(QStringLiteral("Colour &Key..."), this);
    key->setObjectName(QStringLiteral("mnuHelpColourKey"));
    help->insertAction(action(QStringLiteral("mnuHelpBar1")), key);
    connect(key, &QAction::triggered, this, [this] { showColourKey(); });
}

void MainWindow::boardShown(const QString& path) {
    recentFiles_->add(path);
}

void MainWindow::openRecentFile(const QString& path) {
    if (viewer_.loading()) return;  // a load is never started twice
    if (!boardFileExists(path)) {
        // Gone since it was opened: out of the list, and said so.
        recentFiles_->remove(path);
        showMessage(missingFileMessage(path), MessageIcon::Error);
        return;
    }
    lastOpened_ = path;
    viewer_.beginOpenBoard(path);
}

void MainWindow::showColourKey() {
    if (!colourKey_) colourKey_ = new ColourKeyWindow(this);
    traceWhenActive(*colourKey_, QStringLiteral("dialog: Colour Key"));
    colourKey_->showKey(viewer_.colourKey());
}

}  // namespace quillon
