/*
 * Walks a fixed list of program names and launches the first that resolves to an executable.
 */
#include "SystemInfo.h"

#include <QProcess>
#include <QStandardPaths>

namespace quillon {

QStringList systemInformationTools() {
    return {QStringLiteral("kinfocenter"), QStringLiteral("hardinfo2"),
            QStringLiteral("hardinfo"),    QStringLiteral("cpu-x"),
            QStringLiteral("lshw-gtk"),    QStringLiteral("xfce4-about")};
}

bool startSystemInformationTool() {
    for (const QString& tool : systemInformationTools()) {
        const QString path = QStandardPaths::findExecutable(tool);
        if (path.isEmpty()) continue;
        // A tool that is found but fails to start ends the search with false.
        return QProcess::startDetached(path, {});
    }
    return false;
}

}  // namespace quillon
