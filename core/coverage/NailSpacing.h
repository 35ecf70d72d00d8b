#pragma once
// How far apart the nails of each face stand: the spacing class of every nail (the distance to
// the nearest other nail of its face) and the closest pairs of nails of one face.
#include <array>
#include <cstdint>
#include <vector>

#include "coverage/PointTree.h"
#include "model/Records.h"

namespace quillon {

// Nails by the distance to their nearest neighbour on the same face, in mil (1/1000 of a board
// unit). A nail alone on its face has none nearer than any bound: it is in atLeast100.
struct SpacingClasses {
    size_t atLeast100 = 0;
    size_t from75 = 0;  // from 75 up to 100
    size_t from50 = 0;  // from 50 up to 75
    size_t below50 = 0;
};

// Two nails of one face, by their record indices, a before b.
struct NailPair {
    Side face = Side::Top;
    uint32_t a = 0;
    uint32_t b = 0;
    double distance = 0;  // board units, to 12 significant digits
};

struct NailSpacing {
    SpacingClasses classes;
    // Closest first; equal distances (as reported) top face first, then by a and b. Of pairs at
    // the distance of the last one kept, which are kept is the search's choice.
    std::vector<NailPair> closest;
};

inline constexpr double kMilPerUnit = 1000;
inline constexpr size_t kClosestPairs = 20;

// The distance in mil at which a nail leaves its class for the next, each as written (100, 75,
// 50). Distances are read back from display coordinates, which carry the rounding of the load
// and the zooms, so a bound is met within a billionth of itself: two nails stored 0.1 apart are
// 100 mil apart, not 99.99999999999999.
double spacingBound(double mil);

// The spacing of the nails of one face, their places in board units (indices as the records'),
// and its `keep` closest pairs. Distances that are not finite (places at the ends of the double
// range) are no pair.
NailSpacing faceSpacing(const std::vector<PlanePoint>& points, Side face,
                        size_t keep = kClosestPairs);
// The two faces' together: the classes added up, and the `keep` closest pairs of both.
NailSpacing bothFaces(const NailSpacing& top, const NailSpacing& bottom,
                      size_t keep = kClosestPairs);
// bothFaces of the two faceSpacings.
NailSpacing nailSpacing(const std::array<std::vector<PlanePoint>, 2>& topThenBottom,
                        size_t keep = kClosestPairs);

}  // namespace quillon
