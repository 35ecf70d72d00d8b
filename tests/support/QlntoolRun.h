#pragma once
// `qlntool run --picture 9000,6000 BOARD STEP...` in a child process: its exit code, its JSON and
// what it wrote on stderr.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

namespace quillon::test {

struct RunResult {
    int exitCode;
    QJsonObject json;
    QString errors;
};

inline RunResult qlntoolRun(const QString& board, const QStringList& steps) {
    QProcess p;
    p.start(QStringLiteral(QUILLON_BIN_DIR "/qlntool"),
            QStringList{QStringLiteral("run"), QStringLiteral("--picture"),
                        QStringLiteral("9000,6000"), board} +
                steps);
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), QJsonDocument::fromJson(p.readAllStandardOutput()).object(),
            QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace quillon::test
