#pragma once
// A scratch folder of this test process's own. CTest runs every test as a process of its own,
// several at once, so a folder shared by name would let two tests write the same file.
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <memory>

namespace quillon {

// The folder `name` under the build's test folder, made on first use and removed with the process.
inline QString scratchFolder(const QString& name) {
    static std::map<QString, std::unique_ptr<QTemporaryDir>> folders;
    std::unique_ptr<QTemporaryDir>& folder = folders[name];
    if (!folder) {
        QDir().mkpath(QStringLiteral(QUILLON_TEST_TMP));
        folder = std::make_unique<QTemporaryDir>(QStringLiteral(QUILLON_TEST_TMP "/") + name +
                                                 QStringLiteral("-XXXXXX"));
    }
    return folder->path();
}

}  // namespace quillon
