#pragma once
// A reader process that never answers, put in place of quillon-reader through $QUILLON_READER
// for as long as the object lives, and a count of this process's children that run it, to show
// that no reader is left behind.
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace quillon::test {

class HangingReader {
public:
    HangingReader() {
        const QString script = dir_.filePath(QStringLiteral("hanging-reader"));
        QFile f(script);
        if (f.open(QIODevice::WriteOnly)) {
            // exec: the process the viewer kills is the sleeper itself, with no child of its own.
            f.write("#!/bin/sh\nexec sleep 60\n");
            f.close();
        }
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        previous_ = qgetenv("QUILLON_READER");
        hadPrevious_ = qEnvironmentVariableIsSet("QUILLON_READER");
        qputenv("QUILLON_READER", QFile::encodeName(script));
    }
    ~HangingReader() {
        if (hadPrevious_)
            qputenv("QUILLON_READER", previous_);
        else
            qunsetenv("QUILLON_READER");
    }
    HangingReader(const HangingReader&) = delete;
    HangingReader& operator=(const HangingReader&) = delete;

private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_ = false;
};

// How many processes whose parent is this process (any of its threads) run this command (as
// /proc names it: "sleep" for the hanging reader), zombies included.
inline int childProcessCount(const QByteArray& command) {
    const QByteArray self = QByteArray::number(::getpid());
    int count = 0;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& pid : entries) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        // "pid (comm) state ppid ...": the command may hold spaces and parentheses.
        const QByteArray line = stat.readAll();
        const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
        if (open < 0 || close < open) continue;
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        if (rest.size() > 1 && rest[1] == self && line.mid(open + 1, close - open - 1) == command)
            ++count;
    }
    return count;
}

// The hanging reader as the process list shows it.
inline const QByteArray kHangingReaderCommand = QByteArrayLiteral("sleep");

}  // namespace quillon::test
