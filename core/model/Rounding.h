#pragma once
// Conversions to whole numbers: round to the nearest, halves to even; fail when out of range.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace quillon {

// The nearest whole number, halves to even, as T; nullopt when it does not fit or is not finite.
template <typename T>
std::optional<T> roundToInt(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    const double r = std::nearbyint(v);  // default rounding mode: to nearest, ties to even
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(r);
}

inline std::optional<int16_t> roundToInt16(double v) {
    return roundToInt<int16_t>(v);
}
inline std::optional<int32_t> roundToInt32(double v) {
    return roundToInt<int32_t>(v);
}

}  // namespace quillon
