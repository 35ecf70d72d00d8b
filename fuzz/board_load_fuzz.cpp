// The viewer's whole side of a load, in this process: the input is a stream as if from the reader
// process. It is decoded and checked, the nine queries run on its tables and the first rows of
// every result go through every conversion, and the loader fits and centres the board for a
// maximised window's picture. No process and no file per input.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "ReadEverything.h"
#include "boardfile/BoardDatabase.h"
#include "boardfile/BoardLoader.h"
#include "boardfile/ReaderStream.h"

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
    // The name only appears in messages: the loader reads the tables, not the file.
    const BoardDatabase db(QStringLiteral("fuzzed.qln"), std::move(result.tables));
    fuzz::readEverything(db, 2);
    try {
        (void)loadBoardFile(db, 28800, 15000, Settings{});
    } catch (const BoardError&) {
    }
    return 0;
}
