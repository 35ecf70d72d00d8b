// The whole read path in the viewer's process, without the reader: a stream of bytes as if from
// the reader process, decoded and checked, then queried and read value by value.
#include <cstddef>
#include <cstdint>

#include "ReadEverything.h"
#include "boardfile/ReaderStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quillon;
    MemorySource source(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        ReaderResult result = decodeReaderStream(source);
        if (result.verdict != ReaderVerdict::Read) return 0;
        fuzz::readEverything(BoardDatabase(QStringLiteral("fuzz.qln"), std::move(result.tables)));
    } catch (const MalformedStream&) {
    }
    return 0;
}
