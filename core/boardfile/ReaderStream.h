#pragma once
// Decoding of the reader process's stream (board/ReaderProtocol.h) into BoardTables. The stream
// is untrusted: every count, length, tag and flag is checked, and anything out of place throws
// MalformedStream. Needs no process and no libmdb, so it is tested and fuzzed on its own.
#include <QtGlobal>
#include <stdexcept>

#include "boardfile/BoardTables.h"

namespace quillon {

// Where the stream's bytes come from.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to max bytes into buf; returns 0 at the end of the stream. May throw.
    virtual qsizetype read(char* buf, qsizetype max) = 0;
};

// A stream held in memory.
class MemorySource : public ByteSource {
public:
    MemorySource(const char* data, qsizetype size) : data_(data), size_(size) {}
    qsizetype read(char* buf, qsizetype max) override;

private:
    const char* data_;
    qsizetype size_;
    qsizetype pos_ = 0;
};

// The stream is not what a sound reader writes (garbage, cut short, counts out of range).
class MalformedStream : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the reader process said about the file.
enum class ReaderVerdict { Read, NotJet, NoCatalog, Damaged };

struct ReaderResult {
    ReaderVerdict verdict = ReaderVerdict::Read;
    BoardTables tables;  // filled when verdict is Read
};

// Reads the whole stream, up to and including its end mark, and checks that nothing follows.
// Columns are reserved ahead on the row counts the stream announces, for at most reserveBytes
// in all: the counts come from the file and may be false. The columns come from a BulkArena, on
// huge pages from kArenaFromBytes on.
inline constexpr size_t kArenaFromBytes = size_t(20) << 20;
ReaderResult decodeReaderStream(ByteSource& source, size_t reserveBytes = size_t(16) << 20);

// The text of a value as the file stores it: Jet 4 compressed (FF FE, then one byte a
// character, a 0 byte switching to and from two-byte characters) or UTF-16LE. Appends to out.
void appendJetText(const unsigned char* bytes, size_t size, BulkVector<char16_t>& out);

}  // namespace quillon
