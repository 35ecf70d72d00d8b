#pragma once
// Bounds of consecutive runs of records (pins, part boxes, nails), so that a redraw of a
// zoomed-in view passes over runs that lie wholly out of view instead of testing every record of
// a large board. Boards store their records part by part, so a run covers a small patch.
//
// Derived data: the view transforms, the only writers of coordinates once a board is loaded
// (and the load ends with a pan), make them afresh on every change. Bounds that do not match
// their array in number mean "unknown", and the whole array is walked.
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace quillon {

struct RunBounds {
    // Over the single-precision values of the run's coordinates, the precision in which records
    // are drawn; NaN coordinates are left out (nothing at NaN is ever drawn), so a run of NaN
    // only has min > max.
    float minX = std::numeric_limits<float>::infinity();
    float minY = std::numeric_limits<float>::infinity();
    float maxX = -std::numeric_limits<float>::infinity();
    float maxY = -std::numeric_limits<float>::infinity();

    void add(double x, double y) {
        const auto fx = static_cast<float>(x);
        const auto fy = static_cast<float>(y);
        // Comparisons with NaN are false: a NaN never widens the bounds.
        if (fx < minX) minX = fx;
        if (fx > maxX) maxX = fx;
        if (fy < minY) minY = fy;
        if (fy > maxY) maxY = fy;
    }
    // Whether some point of the run may lie strictly inside (0, w) x (0, h).
    bool mayHaveInside(float w, float h) const {
        return maxX > 0 && minX < w && maxY > 0 && minY < h;
    }
};

inline constexpr std::size_t kRecordsPerRun = 64;

inline std::size_t runCount(std::size_t records) {
    return (records + kRecordsPerRun - 1) / kRecordsPerRun;
}

}  // namespace quillon
