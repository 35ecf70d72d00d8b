#pragma once
// The stream the reader process (quillon-reader) writes on its standard output and the viewer
// decodes. Shared by both sides; plain C++ so the reader needs no Qt. All integers little-endian.
//
//   magic "QLNR", version u8
//   frames, each starting with a tag byte:
//     'F' reason u8                 the reader could not open the file; nothing follows
//     'T' table u8, found u8        a table; when found: columns u16, then per column:
//                                   Jet type u8 (kNotSent for a column no query reads, and for
//                                   no other; kNoJetType for a read column whose stored type is
//                                   0), name length u16, name (UTF-8); then the row count the
//                                   table definition states, u32 (a hint only)
//     'R' rows u16 (1..kMaxRowsPerFrame), then column after column, the columns not sent left out:
//                                   present u8 a row (0 null, 1 a value), then
//                                   number types: f64 a row (0 where null)
//                                   text and memo: length u32 a row (0 where null; kTextTooLong
//                                   for a text whose stored form is longer than kMaxTextBytes,
//                                   whose bytes are not sent), then the texts' bytes as the file
//                                   stores them (Jet 4 compressed or UTF-16LE), one after the
//                                   other
//                                   other types: nothing more
//     'E'                           end of the current table
//     'Z'                           end of the stream

#include <cstdint>

namespace quillon::protocol {

inline constexpr char kMagic[4] = {'Q', 'L', 'N', 'R'};
inline constexpr uint8_t kVersion = 4;

inline constexpr uint8_t kFailureFrame = 'F';
inline constexpr uint8_t kTableFrame = 'T';
inline constexpr uint8_t kRowsFrame = 'R';
inline constexpr uint8_t kEndTableFrame = 'E';
inline constexpr uint8_t kEndFrame = 'Z';

// Why the reader could not open the file.
enum class Failure : uint8_t { NotJet = 1, NoCatalog = 2, Damaged = 3 };

// The tables read, in the order they are sent.
inline constexpr int kTableCount = 3;
inline constexpr const char* kTableNames[kTableCount] = {"layout", "pin", "Nail"};

// Jet column types as the file stores them.
enum JetType : uint8_t {
    kNotSent = 0,  // not a Jet type: a column whose values the reader does not send
    kBool = 1,
    kByte = 2,
    kInt = 3,
    kLong = 4,
    kMoney = 5,
    kFloat = 6,
    kDouble = 7,
    kDateTime = 8,
    kBinary = 9,
    kText = 10,
    kOle = 11,
    kMemo = 12,
    kRepId = 15,
    kNumeric = 16,
    // Not a Jet type either: a column that a query reads but whose stored type is 0 (kNotSent),
    // as a damaged file may declare. Like any type the viewer does not read, its presence alone
    // is sent.
    kNoJetType = 255,
};

enum class ValueClass { Number, Text, Other, NotSent };

inline constexpr ValueClass valueClass(uint8_t type) {
    switch (type) {
        case kBool:
        case kByte:
        case kInt:
        case kLong:
        case kMoney:
        case kFloat:
        case kDouble:
        case kDateTime:
        case kNumeric:
            return ValueClass::Number;
        case kText:
        case kMemo:
            return ValueClass::Text;
        case kNotSent:
            return ValueClass::NotSent;
        default:
            return ValueClass::Other;
    }
}

inline constexpr int kMaxColumns = 255;       // a Jet table has at most 255 columns
inline constexpr int kMaxNameBytes = 64 * 4;  // 64 characters of UTF-8
inline constexpr int kMaxRowsPerFrame = 4096;

// The columns the nine queries read, by table (names compared without regard to ASCII case);
// the reader sends no other column's values.
inline constexpr const char* kReadColumns[kTableCount][9] = {
    {"x", "y", "r", "Group"},
    {"X", "Y", "Pin", "Layer", "Name", "Net", "Part", "tb"},
    {"X", "Y", "Grid", "Nail", "NetName", "Type", "tb"},
};

// A board's names, nets and grid positions are short: a longer text is refused, so that a file
// cannot make the viewer hold megabytes of text a row (a long-value chain that points back to
// itself repeats its bytes). Stored, such a text takes at most 2 bytes a character and the
// FF FE mark.
inline constexpr uint32_t kMaxTextChars = 4096;
inline constexpr uint32_t kMaxTextBytes = 2 * kMaxTextChars + 2;
inline constexpr uint32_t kTextTooLong = 0xFFFFFFFF;

// The ceiling on what the viewer takes from one reader, whatever the file's size: the stream's
// bytes (the tables decode into at most twice that) and the rows of one table.
inline constexpr uint64_t kMaxStreamBytes = uint64_t(64) << 20;
inline constexpr int kMaxTableRows = 1 << 20;

// Limits the reader process sets on itself.
inline constexpr uint64_t kMemoryLimitBytes = 1ull << 30;

}  // namespace quillon::protocol
