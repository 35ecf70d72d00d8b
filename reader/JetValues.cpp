#include "JetValues.h"

#include <cmath>
#include <cstring>

#include "board/ReaderProtocol.h"

namespace quillon::reader {
namespace {

template <typename T>
T load(const unsigned char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);  // the file and this machine are both little-endian
    return v;
}

// Decimal: a sign byte (0x80 negative), then a 128-bit magnitude stored as four 32-bit
// little-endian words, most significant word first.
double decimalValue(const unsigned char* p, int scale) {
    long double magnitude = 0;
    for (int word = 0; word < 4; ++word)
        magnitude = magnitude * 4294967296.0L + load<uint32_t>(p + 1 + 4 * word);
    const long double value = magnitude / std::pow(10.0L, scale);
    return static_cast<double>((p[0] & 0x80) ? -value : value);
}

}  // namespace

std::optional<double> numberValue(uint8_t type, const unsigned char* p, size_t size, int scale) {
    using namespace quillon::protocol;
    auto fits = [&](size_t n) { return size >= n; };
    switch (type) {
        case kByte:
            if (fits(1)) return p[0];
            break;
        case kInt:
            if (fits(2)) return load<int16_t>(p);
            break;
        case kLong:
            if (fits(4)) return load<int32_t>(p);
            break;
        case kMoney:
            if (fits(8)) return static_cast<double>(load<int64_t>(p)) / 10000.0;
            break;
        case kFloat:
            if (fits(4)) return static_cast<double>(load<float>(p));
            break;
        case kDouble:
        case kDateTime:
            if (fits(8)) return load<double>(p);
            break;
        case kNumeric:
            if (fits(17) && scale >= 0 && scale <= 28) return decimalValue(p, scale);
            break;
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace quillon::reader
