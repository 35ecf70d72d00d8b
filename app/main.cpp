#include <QApplication>
#include <QStringList>

#include "AppSetup.h"
#include "MainWindow.h"
#include "boardfile/ReaderProcess.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quillon::setUpApplication();
    // The whole argument text is one board path: the arguments joined with single spaces.
    QStringList args = QApplication::arguments();
    args.removeFirst();
    quillon::MainWindow window(args.join(QLatin1Char(' ')));
    window.showMaximized();
    // The first board opened does not wait for its reader process to start.
    quillon::startReaderAhead();
    return QApplication::exec();
}
