/*
 * Turns the 17 stored bytes of a decimal field into a double.
 */
#include "JetValues.h"

#include <cmath>

namespace quillon::reader {

double decimalValue(const unsigned char* p, int scale) {
    long double magnitude = 0;
    for (int word = 0; word < 4; ++word)
        magnitude = magnitude * 4294967296.0L + loadLittleEndian<uint32_t>(p + 1 + 4 * word);
    // A magnitude of 12345 with scale 2 gives 123.45.
    const long double value = magnitude / std::pow(10.0L, scale);
    return static_cast<double>((p[0] & 0x80) ? -value : value);
}

}  // namespace quillon::reader
