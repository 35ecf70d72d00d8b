#pragma once
// Small helpers shared by the Jet writer tests: a scratch folder and running mdbtools' commands.
#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "ScratchFolder.h"

namespace quillon::jet::testing {

inline QString scratchPath(const QString& name) {
    return quillon::scratchFolder(QStringLiteral("jet")) + QLatin1Char('/') + name;
}

struct ProcessResult {
    int exitCode = -1;
    QString out;
    QString err;
};

inline ProcessResult runProgram(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace quillon::jet::testing
