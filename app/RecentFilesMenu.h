#pragma once
// File menu's list of the boards opened last: "&1" to "&8" and their paths, the latest first,
// above the entry given, with a separator after them while there are any. Kept in the
// application's settings, so that the list is there at the next start.
#include <QObject>
#include <QSettings>
#include <functional>
#include <vector>

#include "files/RecentFiles.h"

class QAction;
class QMenu;

namespace quillon {

class RecentFilesMenu : public QObject {
public:
    // open is handed the path of the entry chosen.
    RecentFilesMenu(QMenu* menu, QAction* before, std::function<void(const QString&)> open,
                    QObject* parent);

    const QStringList& paths() const { return files_.paths(); }
    void add(const QString& path);
    void remove(const QString& path);

private:
    void update();

    QSettings settings_;
    RecentFiles files_{&settings_};
    QMenu* menu_;
    QAction* before_;
    // One entry a path and the separator after them, made again at every change: a menu
    // entry that is there is enabled and shown (a hidden one would count as disabled).
    std::vector<QAction*> entries_;
    std::function<void(const QString&)> open_;
};

}  // namespace quillon
