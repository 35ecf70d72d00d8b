#include "RecentFilesMenu.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace quillon {
namespace {

// A long path keeps its start and its file name, with an ellipsis between them.
constexpr int kShownLength = 72;

QString entryText(int number, const QString& path) {
    QString shown = QDir::toNativeSeparators(path);
    if (shown.size() > kShownLength)
        shown = shown.left(24) + QChar(0x2026) + shown.right(kShownLength - 25);
    shown.replace(u'&', QStringLiteral("&&"));  // a path's "&" is no access key
    return QStringLiteral("&%1 %2").arg(number).arg(shown);
}

}  // namespace

RecentFilesMenu::RecentFilesMenu(QMenu* menu, QAction* before,
                                 std::function<void(const QString&)> open, QObject* parent)
    : QObject(parent), menu_(menu), before_(before), open_(std::move(open)) {
    update();
}

void RecentFilesMenu::add(const QString& path) {
    files_.add(path);
    update();
}

void RecentFilesMenu::remove(const QString& path) {
    files_.remove(path);
    update();
}

void RecentFilesMenu::update() {
    for (QAction* entry : entries_) {
        menu_->removeAction(entry);
        // An entry may be the one whose trigger runs now: it goes once that has returned, and
        // is no child of the window meanwhile.
        entry->setParent(nullptr);
        entry->deleteLater();
    }
    entries_.clear();
    const QStringList& list = paths();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString path = list[i];
        auto* entry = new QAction(entryText(int(i) + 1, path), this);
        entry->setObjectName(QStringLiteral("mnuRecentFile%1").arg(i + 1));
        entry->setStatusTip(path);
        connect(entry, &QAction::triggered, this, [this, path] { open_(path); });
        menu_->insertAction(before_, entry);
        entries_.push_back(entry);
    }
    if (list.isEmpty()) return;
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    separator->setObjectName(QStringLiteral("mnuRecentFilesBar"));
    menu_->insertAction(before_, separator);
    entries_.push_back(separator);
}

}  // namespace quillon
