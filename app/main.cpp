#include <QApplication>
#include <QByteArrayList>
#include <cstdio>

#include "AppSetup.h"
#include "CommandLine.h"
#include "MainWindow.h"
#include "Startup.h"
#include "boardfile/BoardPath.h"

int main(int argc, char** argv) {
    // Answered before anything of the desktop is needed: these work without a display.
    if (const char* answer = quillon::commandLineAnswer(argc, argv)) {
        std::fputs(answer, stdout);
        return 0;
    }
    if (const QString reason = quillon::missingDisplay(); !reason.isEmpty()) {
        std::fprintf(stderr, "quillon: %s\n", qPrintable(reason));
        return 1;
    }
    quillon::beginStartup();
    QApplication app(argc, argv);
    quillon::endStartup();
    quillon::setUpApplication();
    // The whole argument text is one board path: the arguments joined with single spaces, as
    // bytes (those Qt took are gone from argv), so that a name that is not UTF-8 is kept whole.
    QByteArrayList args;
    for (int i = 1; i < argc; ++i) args.append(argv[i]);
    quillon::MainWindow window(quillon::boardPathFromBytes(args.join(' ')));
    window.showMaximized();
    return QApplication::exec();
}
