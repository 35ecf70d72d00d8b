#include "files/RecentFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace quillon {
namespace {

const QString kKey = QStringLiteral("recentFiles");

// The one spelling of a path in the list: absolute, with no "." or ".." left; links are kept
// as the user named them.
QString listed(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

}  // namespace

RecentFiles::RecentFiles(QSettings* store) : store_(store) {
    if (!store_) return;
    for (const QString& path : store_->value(kKey).toStringList()) {
        if (path.isEmpty()) continue;
        const QString p = listed(path);
        if (!paths_.contains(p)) paths_.append(p);
        if (paths_.size() == kMax) break;
    }
}

void RecentFiles::add(const QString& path) {
    if (path.isEmpty()) return;
    const QString p = listed(path);
    paths_.removeAll(p);
    paths_.prepend(p);
    while (paths_.size() > kMax) paths_.removeLast();
    save();
}

void RecentFiles::remove(const QString& path) {
    if (paths_.removeAll(listed(path)) > 0) save();
}

void RecentFiles::save() const {
    if (!store_) return;
    store_->setValue(kKey, paths_);
    store_->sync();
}

}  // namespace quillon
