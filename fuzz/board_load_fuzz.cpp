// The viewer's whole side of a load, in this process: the input is a stream as if from the reader
// process. It is decoded and checked, the loader runs the nine queries on it and fits and centres
// the board for a maximised window's picture, and the first rows of every result go through every
// conversion. No process and no file read per input: thousands of inputs a second.
//
// This target's runReader, below, stands in for the reader process (ReaderProcess.cpp is not
// linked): it decodes the input at hand. The file it is asked for is a small board written at
// start-up, so that the checks before the reader pass.
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <cstddef>
#include <cstdint>

#include "ReadEverything.h"
#include "boardfile/BoardLoader.h"
#include "boardfile/BoardMessages.h"
#include "boardfile/ReaderProcess.h"
#include "boardfile/ReaderStream.h"
#include "jet/JetWriter.h"
#include "jet/SyntheticBoard.h"

namespace {

const char* input = nullptr;
size_t inputSize = 0;
QString boardPath;

}  // namespace

namespace quillon {

BoardTables runReader(const QString& path, qint64 fileSize) {
    MemorySource source(input, static_cast<qsizetype>(inputSize));
    ReaderResult result;
    try {
        result = decodeReaderStream(
            source, size_t(std::min<uint64_t>(2 * uint64_t(fileSize) + (uint64_t(1) << 20),
                                              protocol::kMaxStreamBytes)));
    } catch (const MalformedStream& e) {
        throw BoardError(messages::damaged(path, QString::fromUtf8(e.what())));
    }
    if (result.verdict != ReaderVerdict::Read)
        throw BoardError(messages::damaged(path, QStringLiteral("not read")));
    return std::move(result.tables);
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
    input = reinterpret_cast<const char*>(data);
    inputSize = size;
    try {
        const LoadedBoard board =
            loadBoardFile(boardPath, 28800, 15000, LoaderSettings{}, [](const QString&) {});
        (void)board;
    } catch (const BoardError&) {
    }
    try {
        fuzz::readEverything(BoardDatabase(boardPath), 64);
    } catch (const BoardError&) {
    }
    return 0;
}
