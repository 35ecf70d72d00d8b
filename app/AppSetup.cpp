#include "AppSetup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QIcon>

namespace quillon {

QIcon applicationIcon() {
    QIcon icon;
    const QDir builtIn(QStringLiteral(":/icons"));
    for (const QFileInfo& png : builtIn.entryInfoList({QStringLiteral("quillon-*.png")}))
        icon.addFile(png.filePath());
    return icon;
}

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Quillon"));
    // The settings (the recent files) are kept under Quillon/Quillon.conf of the user's folder
    // of settings ($XDG_CONFIG_HOME, or ~/.config).
    QApplication::setOrganizationName(QStringLiteral("Quillon"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLON_VERSION_TEXT));
    // The desktop entry's name, so that the desktop groups the window under it.
    QGuiApplication::setDesktopFileName(QStringLiteral("quillon"));
    // The window and every dialog take the application's icon.
    QApplication::setWindowIcon(applicationIcon());
    // Liberation Sans has the metrics the layout was made for; Arimo is the same design.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
}

}  // namespace quillon
