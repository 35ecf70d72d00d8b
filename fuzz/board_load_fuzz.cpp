// The viewer's whole side of a load, in this process: the input is a stream as if from the reader
// process. It is decoded and checked, the loader runs the nine queries on it and fits and centres
// the board for a maximised window's picture, and the first rows of every result go through every
// conversion. No process per input: thousands of inputs a second.
//
// This target's runReader, below, stands in for the reader process (ReaderProcess.cpp is not
// linked): it hands over the tables decoded from the input at hand. The file it is asked for is
// a small board written at start-up, so that the checks before the reader pass.
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "ReadEverything.h"
#include "boardfile/BoardLoader.h"
#include "boardfile/BoardMessages.h"
#include "boardfile/ReaderProcess.h"
#include "boardfile/ReaderStream.h"
#include "jet/JetWriter.h"
#include "jet/SyntheticBoard.h"

namespace {

std::optional<quillon::BoardTables> decoded;  // the input's tables, until the load takes them
QString boardPath;

}  // namespace

namespace quillon {

BoardTables runReader(const QString& path, qint64) {
    if (!decoded) throw BoardError(messages::damaged(path, QStringLiteral("not read")));
    BoardTables tables = std::move(*decoded);
    decoded.reset();
    return tables;
}

}  // namespace quillon

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    boardPath = QDir::tempPath() + QStringLiteral("/quillon-fuzz-load-%1.qln").arg(::getpid());
    quillon::jet::SyntheticBoardOptions small;
    small.pins = 4;
    small.parts = 1;
    small.nails = 1;
    quillon::jet::writeDatabase(boardPath, quillon::jet::syntheticBoard(small));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quillon;
    MemorySource source(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ReaderResult result;
    try {
        // Room reserved ahead for no more rows than the input could hold.
        result = decodeReaderStream(source, 2 * size);
    } catch (const MalformedStream&) {
        return 0;
    }
    if (result.verdict != ReaderVerdict::Read) return 0;
    try {
        fuzz::readEverything(BoardDatabase(boardPath, result.tables), 2);
    } catch (const BoardError&) {
    }
    decoded = std::move(result.tables);
    try {
        const LoadedBoard board = loadBoardFile(boardPath, 28800, 15000, Settings{});
        (void)board;
    } catch (const BoardError&) {
    }
    decoded.reset();
    return 0;
}
