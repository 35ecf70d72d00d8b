#pragma once
// The stream the reader process (quillon-reader) writes on its standard output and the viewer
// decodes. Shared by both sides; plain C++ so the reader needs no Qt. All integers little-endian.
//
//   magic "QLNR", version u8
//   frames, each starting with a tag byte:
//     'F' reason u8                 the reader could not open the file; nothing follows
//     'T' table u8, found u8        a table; when found: columns u16, then per column:
//                                   Jet type u8, name length u16, name (UTF-8); then the
//                                   row count the table definition states, u32 (a hint only)
//     'R' rows u16 (1..kMaxRowsPerFrame), then column after column:
//                                   present u8 a row (0 null, 1 a value), then
//                                   number types: f64 a row (0 where null)
//                                   text and memo: length u32 a row (0 where null), then the
//                                   texts' bytes as the file stores them (Jet 4 compressed or
//                                   UTF-16LE), one after the other
//                                   other types: nothing more
//     'E'                           end of the current table
//     'Z'                           end of the stream
//
// A reader started ahead of a load (quillon-reader --wait) first reads its request on standard
// input, up to the end: seconds u32, path length u32, path bytes (no 0 byte).
#include <cstdint>

namespace quillon::protocol {

inline constexpr char kMagic[4] = {'Q', 'L', 'N', 'R'};
inline constexpr uint8_t kVersion = 3;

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
};

enum class ValueClass { Number, Text, Other };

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
        default:
            return ValueClass::Other;
    }
}

inline constexpr int kMaxColumns = 255;       // a Jet table has at most 255 columns
inline constexpr int kMaxNameBytes = 64 * 4;  // 64 characters of UTF-8
inline constexpr uint32_t kMaxRequestPathBytes = 1u << 16;
inline constexpr int kMaxRowsPerFrame = 4096;
inline constexpr uint32_t kMaxTextBytes = 1u << 22;     // longer memo values are cut by the reader
inline constexpr uint32_t kMaxReservedRows = 1u << 21;  // rows reserved ahead on the hint

// Limits the reader process sets on itself.
inline constexpr uint64_t kMemoryLimitBytes = 1ull << 30;

}  // namespace quillon::protocol
