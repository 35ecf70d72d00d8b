// Test main for core tests: a GUI application object (fonts, images) on the offscreen platform.
#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>
#include <cstdlib>

int main(int argc, char** argv) {
    // gtest_discover_tests runs the binary at build time, before CTest sets the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
