// The boards opened last: the latest first, each once, at most eight, kept in the settings.
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include "files/RecentFiles.h"

using namespace quillon;

TEST(RecentFiles, TheLatestFirstEachOnceAtMostEight) {
    QTemporaryDir dir;
    const auto at = [&](int i) { return dir.filePath(QStringLiteral("b%1.qln").arg(i)); };
    RecentFiles recent;
    // Ten adds against a limit of eight: b1 and b2 fall off the old end, which leaves b10 down to
    // b3.
    for (int i = 1; i <= 10; ++i) recent.add(at(i));
    QStringList want;
    for (int i = 10; i >= 3; --i) want << at(i);
    EXPECT_EQ(recent.paths(), want);

    // Opened again: to the top, not listed twice, also when named another way.
    recent.add(dir.path() + QStringLiteral("/sub/../b5.qln"));
    // Neither sub nor b5.qln exists on disk, so the two spellings can only match by cleaning the
    // path's text, not by asking the file system.
    want.removeAll(at(5));
    want.prepend(at(5));
    EXPECT_EQ(recent.paths(), want);

    recent.remove(at(9));
    want.removeAll(at(9));
    EXPECT_EQ(recent.paths(), want);
    recent.remove(at(1));  // not listed: nothing changes
    EXPECT_EQ(recent.paths(), want);
}

TEST(RecentFiles, KeptInTheSettingsForTheNextStart) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.conf"));
    const QString a = dir.filePath(QStringLiteral("a.qln")),
                  b = dir.filePath(QStringLiteral("b.qln"));
    {
        // Declared before the list that is given its address, so it outlives it; its destructor
        // writes pending changes out before the file is opened again below.
        QSettings store(file, QSettings::IniFormat);
        RecentFiles recent(&store);
        EXPECT_TRUE(recent.paths().isEmpty());
        recent.add(a);
        recent.add(b);
        // A removal has to reach the settings too, or c would head the list read back.
        recent.add(dir.filePath(QStringLiteral("c.qln")));
        recent.remove(dir.filePath(QStringLiteral("c.qln")));
    }
    QSettings store(file, QSettings::IniFormat);
    EXPECT_EQ(RecentFiles(&store).paths(), (QStringList{b, a}));
}

TEST(RecentFiles, AListStoredByHandReadsAsThePathsItHolds) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.conf"));
    QSettings store(file, QSettings::IniFormat);
    // A map does not convert to a string list, so a value of the wrong type has to read as no
    // paths.
    store.setValue(QStringLiteral("recentFiles"), QVariantMap{});
    EXPECT_TRUE(RecentFiles(&store).paths().isEmpty());
    QStringList stored{QString(), QStringLiteral("/x/a.qln"), QStringLiteral("/x/a.qln")};
    // The empty entry and the second a.qln are dropped before the limit counts: a.qln plus 0 to 6
    // makes eight, so 7 to 11 are cut.
    for (int i = 0; i < 12; ++i) stored << QStringLiteral("/x/%1.qln").arg(i);
    store.setValue(QStringLiteral("recentFiles"), stored);
    const QStringList read = RecentFiles(&store).paths();
    ASSERT_EQ(read.size(), RecentFiles::kMax);
    EXPECT_EQ(read.first(), QStringLiteral("/x/a.qln"));
    EXPECT_EQ(read.last(), QStringLiteral("/x/6.qln"));
}
