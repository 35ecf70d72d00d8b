#pragma once
// Decoding of the fixed-size Jet 4 values the reader sends as numbers. Inline: a table has a
// value of each column on every row.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "boardfile/ReaderProtocol.h"

namespace quillon::reader {

// Decimal: a sign byte (0x80 negative), then a 128-bit magnitude stored as four 32-bit
// little-endian words, most significant word first.
double decimalValue(const unsigned char* p, int scale);

template <typename T>
T loadLittleEndian(const unsigned char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);  // the file and this machine are both little-endian
    return v;
}

// The value of a fixed-size number field of the given Jet type, or nullopt when the field's size
// does not fit the type. scale is the column's scale (decimal columns only).
inline std::optional<double> numberValue(uint8_t type, const unsigned char* p, size_t size,
                                         int scale) {
    using namespace quillon::protocol;
    switch (type) {
        case kByte:
            if (size >= 1) return p[0];
            break;
        case kInt:
            if (size >= 2) return loadLittleEndian<int16_t>(p);
            break;
        case kLong:
            if (size >= 4) return loadLittleEndian<int32_t>(p);
            break;
        case kMoney:
            if (size >= 8) return static_cast<double>(loadLittleEndian<int64_t>(p)) / 10000.0;
            break;
        case kFloat:
            if (size >= 4) return static_cast<double>(loadLittleEndian<float>(p));
            break;
        case kDouble:
        case kDateTime:
            if (size >= 8) return loadLittleEndian<double>(p);
            break;
        case kNumeric:
            if (size >= 17 && scale >= 0 && scale <= 28) return decimalValue(p, scale);
            break;
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace quillon::reader
