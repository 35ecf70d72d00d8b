#pragma once
// Decoding of the reader process's stream (board/ReaderProtocol.h) into BoardTables. The stream
// is untrusted: every count, length, tag and flag is checked, and anything out of place throws
// MalformedStream. Needs no process and no libmdb, so it is tested and fuzzed on its own.
#include <QtGlobal>
#include <stdexcept>

#include "boardfile/BoardTables.h"
#include "boardfile/ReaderProtocol.h"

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

// The stream is sound, but the file holds more than the viewer takes: a text longer than a board
// holds, or a board too large. what() says what, for the technician ("a text in column "Net" of
// table "pin", row 7, is longer than 4096 characters").
class LimitExceeded : public MalformedStream {
public:
    enum class What { LongText, LargeBoard };
    LimitExceeded(What what, const QString& detail)
        : MalformedStream(detail.toStdString()), kind_(what) {}
    What kind() const { return kind_; }
    QString detail() const { return QString::fromStdString(what()); }

private:
    What kind_;
};

// What one read takes at most, whatever the file: the reader's limits, lowered in tests.
struct DecodeLimits {
    uint32_t maxTextChars = protocol::kMaxTextChars;
    qsizetype maxTableRows = protocol::kMaxTableRows;
};

// What the reader process said about the file.
enum class ReaderVerdict { Read, NotJet, NoCatalog, Damaged };

struct ReaderResult {
    ReaderVerdict verdict = ReaderVerdict::Read;
    BoardTables tables;  // filled when verdict is Read
};

// Reads the whole stream, up to and including its end mark, and checks that nothing follows.
// Columns are reserved ahead on the row counts the stream announces, for at most reserveBytes
// in all: the counts come from the file and may be false. Throws MalformedStream, or
// LimitExceeded for a sound stream beyond the limits.
ReaderResult decodeReaderStream(ByteSource& source, size_t reserveBytes = size_t(16) << 20,
                                const DecodeLimits& limits = {});

// The text of a value as the file stores it: Jet 4 compressed (FF FE, then one byte a
// character, a 0 byte switching to and from two-byte characters) or UTF-16LE. Appends to out.
void appendJetText(const unsigned char* bytes, size_t size, BulkVector<char16_t>& out);

}  // namespace quillon
