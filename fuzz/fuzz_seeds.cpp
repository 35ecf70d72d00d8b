// Writes the seed boards of the fuzzing corpus into a folder, with the project's own writer:
// synthetic boards small and of thousands of pins, and every hostile shape.
//   fuzz_seeds FOLDER
#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <exception>

#include "jet/HostileBoards.h"
#include "jet/JetWriter.h"
#include "jet/SyntheticBoard.h"

int main(int argc, char** argv) {
    using namespace quillon::jet;
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    try {
        for (const int pins : {20, 300, 3000}) {
            SyntheticBoardOptions o;
            o.pins = pins;
            o.parts = std::max(2, pins / 40);
            o.nails = pins / 10;
            o.withGroupColumn = pins != 300;
            writeDatabase(dir.filePath(QStringLiteral("synthetic-%1.qln").arg(pins)),
                          syntheticBoard(o));
        }
        for (const HostileShape shape : kAllHostileShapes)
            writeDatabase(
                dir.filePath(QString::fromLatin1(hostileShapeName(shape)) + QStringLiteral(".qln")),
                hostileBoard(shape, 200));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuzz_seeds: %s\n", e.what());
        return 1;
    }
    return 0;
}
