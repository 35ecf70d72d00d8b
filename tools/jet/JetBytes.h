#pragma once
// Little-endian stores into page buffers, and the constants shared by the Jet 4 writer's parts.
#include <cstdint>
#include <cstring>

namespace quillon::jet::detail {

constexpr int kPageSize = 4096;
constexpr int kMaxRowsPerPage = 255;  // a row pointer keeps the row number in one byte
constexpr int kMaxRowSize = 4060;
constexpr int kDataPageHeader = 14;  // rows' start offsets follow from here
constexpr int kMapRowSize = 69;      // every usage map row, inline or reference
constexpr uint32_t kPagesPerInlineMap = 512;
constexpr uint32_t kPagesPerMapPage = (kPageSize - 4) * 8;  // one type-5 bitmap page
constexpr int kReferenceMapPointers = 17;

// Column type codes as stored in table definitions.
enum TypeCode : uint8_t {
    kUntyped = 0,  // no Jet type: damaged files only
    kInt = 3,
    kLong = 4,
    kSingle = 6,
    kDouble = 7,
    kDateTime = 8,
    kBinary = 9,
    kText = 10,
    kOle = 11,
    kMemo = 12,
};

inline void put8(uint8_t* p, unsigned v) {
    p[0] = static_cast<uint8_t>(v);
}
inline void put16(uint8_t* p, unsigned v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
inline void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline void putF64(uint8_t* p, double v) {
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(bits >> (8 * i));
}
inline void putF32(uint8_t* p, float v) {
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    put32(p, bits);
}

}  // namespace quillon::jet::detail
