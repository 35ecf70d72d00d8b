#include <QApplication>
#include <QStringList>
#include <cstdio>

#include "AppSetup.h"
#include "MainWindow.h"
#include "Startup.h"

int main(int argc, char** argv) {
    if (const QString reason = quillon::missingDisplay(); !reason.isEmpty()) {
        std::fprintf(stderr, "quillon: %s\n", qPrintable(reason));
        return 1;
    }
    quillon::beginStartup();
    QApplication app(argc, argv);
    quillon::endStartup();
    quillon::setUpApplication();
    // The whole argument text is one board path: the arguments joined with single spaces.
    QStringList args = QApplication::arguments();
    args.removeFirst();
    quillon::MainWindow window(args.join(QLatin1Char(' ')));
    window.showMaximized();
    return QApplication::exec();
}
