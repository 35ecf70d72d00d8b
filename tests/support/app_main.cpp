// Test main for window tests: a widgets application on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "AppSetup.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // No window test reaches a real printer: the print system is one that cannot be reached.
    setenv("CUPS_SERVER", "/nonexistent/quillon-tests/cups.sock", 1);
    unsetenv("PRINTER");
    unsetenv("LPDEST");
    // The settings the window keeps (the recent files) are each test's own, and start empty: a
    // folder of settings for the test program, gone with it.
    const QTemporaryDir settings;
    setenv("XDG_CONFIG_HOME", qPrintable(settings.path()), 1);
    QApplication app(argc, argv);
    quillon::setUpApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
