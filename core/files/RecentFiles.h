#pragma once
// The boards opened last, for the File menu: the latest first, each once, at most kMax. Kept in
// the settings given (under "recentFiles"), so that they are there at the next start; without
// settings, kept for as long as the list lives.
#include <QString>
#include <QStringList>

class QSettings;

namespace quillon {

class RecentFiles {
public:
    static constexpr int kMax = 8;

    RecentFiles() = default;
    // Read from store, and written back to it at every change. A list stored by hand (not a list
    // of texts, empty entries, repeats, more than kMax) reads as the first kMax paths it holds.
    explicit RecentFiles(QSettings* store);

    const QStringList& paths() const { return paths_; }
    // path opened: first in the list, as an absolute path, once.
    void add(const QString& path);
    // path no longer in the list (it was found missing).
    void remove(const QString& path);

private:
    void save() const;

    QSettings* store_ = nullptr;
    QStringList paths_;
};

}  // namespace quillon
