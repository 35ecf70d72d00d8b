#pragma once
// Decoding of the fixed-size Jet 4 values the reader sends as numbers.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace quillon::reader {

// The value of a fixed-size number field of the given Jet type, or nullopt when the field's size
// does not fit the type. scale is the column's scale (decimal columns only).
std::optional<double> numberValue(uint8_t type, const unsigned char* p, size_t size, int scale);

}  // namespace quillon::reader
