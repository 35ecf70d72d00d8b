#include "boardfile/ReaderStream.h"

#include <cstring>
#include <limits>
#include <memory>

#include "boardfile/ReaderProtocol.h"

namespace quillon {
namespace proto = protocol;

qsizetype MemorySource::read(char* buf, qsizetype max) {
    const qsizetype n = std::min(max, size_ - pos_);
    std::memcpy(buf, data_ + pos_, static_cast<size_t>(n));
    pos_ += n;
    return n;
}

namespace {

// Writes the characters of one stored text at w; returns the end of what it wrote, at most one
// character a byte.
char16_t* decodeJetText(const unsigned char* p, size_t size, char16_t* w) {
    if (size >= 2 && p[0] == 0xFF && p[1] == 0xFE) {
        bool compressed = true;
        size_t i = 2;
        while (i < size) {
            if (compressed) {
                // A run of one-byte characters, up to the 0 byte that ends it.
                while (i < size && p[i] != 0) *w++ = p[i++];
                if (i == size) break;
                compressed = false;
                ++i;
            } else if (p[i] == 0) {
                compressed = true;
                ++i;
            } else if (size - i >= 2) {
                *w++ = static_cast<char16_t>(p[i] | (p[i + 1] << 8));
                i += 2;
            } else {
                break;  // an odd byte at the end
            }
        }
        return w;
    }
    for (size_t i = 0; i + 1 < size; i += 2) *w++ = static_cast<char16_t>(p[i] | (p[i + 1] << 8));
    return w;
}

}  // namespace

void appendJetText(const unsigned char* p, size_t size, BulkVector<char16_t>& out) {
    // Sized for the longest result first (one character a byte), written through a pointer and
    // cut to what was written.
    const size_t start = out.size();
    out.resize(start + size);
    char16_t* const end = decodeJetText(p, size, out.data() + start);
    out.resize(static_cast<size_t>(end - out.data()));
}

namespace {

ColumnKind kindOf(uint8_t type) {
    switch (type) {
        case proto::kBool:
            return ColumnKind::Boolean;
        case proto::kByte:
        case proto::kInt:
        case proto::kLong:
            return ColumnKind::Integer;
        case proto::kMoney:
            return ColumnKind::Currency;
        case proto::kFloat:
            return ColumnKind::Single;
        case proto::kDouble:
        case proto::kNumeric:
            return ColumnKind::Double;
        case proto::kDateTime:
            return ColumnKind::DateTime;
        case proto::kText:
        case proto::kMemo:
            return ColumnKind::Text;
        case proto::kNotSent:
            return ColumnKind::NotSent;
        default:
            return ColumnKind::Other;
    }
}

// The decoder's read buffer. Its bytes are always written by a read before they are read, so
// it is not cleared when it is made.
class ReadBuffer {
public:
    explicit ReadBuffer(size_t size) : bytes_(new char[size]), size_(size) {}
    char* data() { return bytes_.get(); }
    size_t size() const { return size_; }
    char operator[](size_t i) const { return bytes_[i]; }
    // At least n bytes, the first `keep` kept.
    void grow(size_t n, size_t keep) {
        if (n <= size_) return;
        std::unique_ptr<char[]> bigger(new char[n]);
        std::memcpy(bigger.get(), bytes_.get(), keep);
        bytes_ = std::move(bigger);
        size_ = n;
    }

private:
    std::unique_ptr<char[]> bytes_;
    size_t size_;
};

class Decoder {
public:
    // The read buffer is kept small so that it stays in the core's cache: copying a stream of
    // 2.8 MB through a 1 MiB buffer took ten times as long as through 64 KiB here. The reader
    // writes in pieces of that size too; a value longer than the buffer grows it.
    Decoder(ByteSource& source, size_t reserveBytes, const DecodeLimits& limits)
        : source_(source), buf_(size_t(64) << 10), reserveBudget_(reserveBytes), limits_(limits) {}

    ReaderResult run() {
        char magic[sizeof proto::kMagic];
        bytes(magic, sizeof magic);
        if (std::memcmp(magic, proto::kMagic, sizeof magic) != 0)
            throw MalformedStream("the stream does not start with the reader's mark");
        if (u8() != proto::kVersion) throw MalformedStream("the stream has another version");

        ReaderResult result;
        BoardTable* tables[proto::kTableCount] = {&result.tables.layout, &result.tables.pin,
                                                  &result.tables.nail};
        uint8_t tag = u8();
        if (tag == proto::kFailureFrame) {
            const uint8_t why = u8();
            if (why == uint8_t(proto::Failure::NotJet))
                result.verdict = ReaderVerdict::NotJet;
            else if (why == uint8_t(proto::Failure::NoCatalog))
                result.verdict = ReaderVerdict::NoCatalog;
            else if (why == uint8_t(proto::Failure::Damaged))
                result.verdict = ReaderVerdict::Damaged;
            else
                throw MalformedStream("unknown failure");
            expectEnd();
            return result;
        }
        for (int t = 0; t < proto::kTableCount; ++t) {
            if (t > 0) tag = u8();
            if (tag == proto::kFailureFrame) {  // failed part way: a table it could not read
                if (u8() != uint8_t(proto::Failure::Damaged))
                    throw MalformedStream("unknown failure");
                expectEnd();
                return ReaderResult{ReaderVerdict::Damaged, {}};
            }
            if (tag != proto::kTableFrame || u8() != t)
                throw MalformedStream("tables out of order");
            readTable(*tables[t], proto::kTableNames[t]);
        }
        if (u8() != proto::kEndFrame) throw MalformedStream("no end mark");
        expectEnd();
        return result;
    }

private:
    void readTable(BoardTable& table, const char* name) {
        table.name = QString::fromLatin1(name);
        const uint8_t found = u8();
        if (found > 1) throw MalformedStream("bad table flag");
        table.exists = found == 1;
        if (!table.exists) return;
        const int columns = u16();
        if (columns > proto::kMaxColumns) throw MalformedStream("too many columns");
        std::vector<uint8_t> types(static_cast<size_t>(columns));
        table.columns.resize(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            types[c] = u8();
            const int length = u16();
            if (length > proto::kMaxNameBytes) throw MalformedStream("column name too long");
            std::string nameBytes(static_cast<size_t>(length), '\0');
            bytes(nameBytes.data(), length);
            table.columns[c].name = QString::fromUtf8(nameBytes);
            table.columns[c].kind = kindOf(types[c]);
        }
        // Room for the rows the table says it has, so the columns do not grow and copy; the
        // count is only a hint, and a false one costs at most the capped reservation.
        size_t rowBytes = 1;
        for (const auto& col : table.columns)
            rowBytes += col.isText() ? 1 + 4 + 16 : col.isNumber() ? 1 + 8 : 1;
        const size_t hint =
            std::min<size_t>({u32(), size_t(limits_.maxTableRows), reserveBudget_ / rowBytes});
        reserveBudget_ -= hint * rowBytes;
        for (auto& col : table.columns) {
            if (col.kind == ColumnKind::NotSent) continue;
            col.present.reserve(hint);
            if (col.isText()) {
                col.textEnd.reserve(hint);
                col.chars.reserve(hint * 8);
            } else if (col.isNumber()) {
                col.numbers.reserve(hint);
            }
        }
        for (;;) {
            const uint8_t tag = u8();
            if (tag == proto::kEndTableFrame) return;
            if (tag != proto::kRowsFrame) throw MalformedStream("unexpected frame in a table");
            const int rows = u16();
            if (rows < 1 || rows > proto::kMaxRowsPerFrame)
                throw MalformedStream("row count out of range");
            if (table.rows + rows > limits_.maxTableRows)
                throw LimitExceeded(LimitExceeded::What::LargeBoard,
                                    QStringLiteral("its table \"%1\" has more than %2 rows")
                                        .arg(table.name)
                                        .arg(limits_.maxTableRows));
            for (size_t c = 0; c < table.columns.size(); ++c)
                readColumn(table, table.columns[c], proto::valueClass(types[c]), size_t(rows));
            table.rows += rows;
        }
    }

    // One column of a frame's rows, in bulk.
    void readColumn(const BoardTable& table, TableColumn& col, proto::ValueClass cls, size_t rows) {
        if (cls == proto::ValueClass::NotSent) return;
        need(rows);
        const auto* present = reinterpret_cast<const uint8_t*>(buf_.data()) + pos_;
        uint8_t any = 0;
        for (size_t r = 0; r < rows; ++r) any |= present[r];
        if (any > 1) throw MalformedStream("bad null flag");
        const size_t first = col.present.size();
        col.present.resize(first + rows);
        std::memcpy(col.present.data() + first, present, rows);
        pos_ += rows;
        switch (cls) {
            case proto::ValueClass::Number: {
                need(rows * 8);
                const size_t old = col.numbers.size();
                col.numbers.resize(old + rows);
                std::memcpy(col.numbers.data() + old, buf_.data() + pos_, rows * 8);
                pos_ += rows * 8;
                return;
            }
            case proto::ValueClass::Text: {
                need(rows * 4);
                uint32_t lengths[proto::kMaxRowsPerFrame];
                std::memcpy(lengths, buf_.data() + pos_, rows * 4);
                pos_ += rows * 4;
                size_t total = 0;
                for (size_t r = 0; r < rows; ++r) {
                    const uint32_t length = lengths[r];
                    if (length == proto::kTextTooLong) throw longText(table, col, r);
                    if (length > maxTextBytes()) throw MalformedStream("text too long");
                    if (length > 0 && !col.present[first + r])
                        throw MalformedStream("text in a null");
                    total += length;
                }
                // The frame's texts are decoded in one pass when their bytes fit the read
                // buffer (as they do for any page of a file); otherwise one by one.
                if (total > buf_.size()) {
                    for (size_t r = 0; r < rows; ++r) {
                        need(lengths[r]);
                        const size_t before = col.chars.size();
                        appendJetText(reinterpret_cast<const unsigned char*>(buf_.data()) + pos_,
                                      lengths[r], col.chars);
                        pos_ += lengths[r];
                        if (col.chars.size() - before > limits_.maxTextChars)
                            throw longText(table, col, r);
                        checkTextSize(col);
                        col.textEnd.push_back(static_cast<uint32_t>(col.chars.size()));
                    }
                    return;
                }
                need(total);
                const size_t start = col.chars.size();
                col.chars.resize(start + total);  // the most it can take: a character a byte
                const size_t ends = col.textEnd.size();
                col.textEnd.resize(ends + rows);
                char16_t* const chars = col.chars.data();
                char16_t* w = chars + start;
                const auto* p = reinterpret_cast<const unsigned char*>(buf_.data()) + pos_;
                for (size_t r = 0; r < rows; ++r) {
                    char16_t* const begin = w;
                    w = decodeJetText(p, lengths[r], w);
                    p += lengths[r];
                    if (size_t(w - begin) > limits_.maxTextChars) throw longText(table, col, r);
                    col.textEnd[ends + r] = static_cast<uint32_t>(w - chars);
                }
                pos_ += total;
                col.chars.resize(static_cast<size_t>(w - chars));
                checkTextSize(col);
                return;
            }
            case proto::ValueClass::Other:  // binary values: their presence alone
            case proto::ValueClass::NotSent:
                return;
        }
    }

    // The most bytes a text within the limit takes, stored as the reader sends it.
    size_t maxTextBytes() const { return 2 * size_t(limits_.maxTextChars) + 2; }

    // Row r of the frame being read (the rows before it are counted in table.rows).
    LimitExceeded longText(const BoardTable& table, const TableColumn& col, size_t r) const {
        return LimitExceeded(
            LimitExceeded::What::LongText,
            QStringLiteral("a text in column \"%1\" of table \"%2\", row %3, is longer than %4 "
                           "characters")
                .arg(col.name, table.name)
                .arg(table.rows + qsizetype(r) + 1)
                .arg(limits_.maxTextChars));
    }

    static void checkTextSize(const TableColumn& col) {
        if (col.chars.size() > std::numeric_limits<uint32_t>::max() / 2)
            throw MalformedStream("too much text");
    }
    // Makes n bytes available at pos_; throws when the stream ends first.
    void need(size_t n) {
        if (end_ - pos_ >= n) return;
        std::memmove(buf_.data(), buf_.data() + pos_, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
        buf_.grow(n, end_);
        while (end_ < n) {
            const qsizetype got =
                source_.read(buf_.data() + end_, static_cast<qsizetype>(buf_.size() - end_));
            if (got <= 0) throw MalformedStream("the stream ends early");
            end_ += static_cast<size_t>(got);
        }
    }
    void expectEnd() {
        if (end_ > pos_) throw MalformedStream("bytes after the end mark");
        char extra;
        if (source_.read(&extra, 1) != 0) throw MalformedStream("bytes after the end mark");
    }
    void bytes(char* out, size_t n) {
        need(n);
        std::memcpy(out, buf_.data() + pos_, n);
        pos_ += n;
    }
    uint8_t u8() {
        need(1);
        return static_cast<uint8_t>(buf_[pos_++]);
    }
    int u16() {
        uint16_t v;
        bytes(reinterpret_cast<char*>(&v), 2);
        return v;
    }
    uint32_t u32() {
        uint32_t v;
        bytes(reinterpret_cast<char*>(&v), 4);
        return v;
    }

    ByteSource& source_;
    ReadBuffer buf_;
    size_t reserveBudget_;
    DecodeLimits limits_;
    size_t pos_ = 0;
    size_t end_ = 0;
};

}  // namespace

ReaderResult decodeReaderStream(ByteSource& source, size_t reserveBytes,
                                const DecodeLimits& limits) {
    return Decoder(source, reserveBytes, limits).run();
}

}  // namespace quillon
