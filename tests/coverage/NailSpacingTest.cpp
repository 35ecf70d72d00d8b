#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>

#include "coverage/NailSpacing.h"

using namespace quillon;

namespace {

using Faces = std::array<std::vector<PlanePoint>, 2>;

struct Brute {
    SpacingClasses classes;
    std::vector<std::tuple<double, int, uint32_t, uint32_t>> pairs;  // d2, face, a, b; sorted
};

// Every pair of every face.
Brute bruteForce(const Faces& faces) {
    Brute out;
    for (int f = 0; f < 2; ++f) {
        const auto& p = faces[f];
        std::vector<double> nearest(p.size(), std::numeric_limits<double>::infinity());
        for (uint32_t a = 0; a < p.size(); ++a)
            for (uint32_t b = a + 1; b < p.size(); ++b) {
                const double dx = p[a].x - p[b].x, dy = p[a].y - p[b].y;
                const double d2 = dx * dx + dy * dy;
                nearest[a] = std::min(nearest[a], d2);
                nearest[b] = std::min(nearest[b], d2);
                out.pairs.emplace_back(d2, f, a, b);
            }
        for (const double d2 : nearest) {
            const double mil = std::sqrt(d2) * kMilPerUnit;
            if (mil >= spacingBound(100))
                ++out.classes.atLeast100;
            else if (mil >= spacingBound(75))
                ++out.classes.from75;
            else if (mil >= spacingBound(50))
                ++out.classes.from50;
            else
                ++out.classes.below50;
        }
    }
    std::sort(out.pairs.begin(), out.pairs.end());
    return out;
}

void expectSameAsBruteForce(const Faces& faces, bool distinctDistances) {
    const NailSpacing s = nailSpacing(faces);
    const Brute b = bruteForce(faces);
    EXPECT_EQ(s.classes.atLeast100, b.classes.atLeast100);
    EXPECT_EQ(s.classes.from75, b.classes.from75);
    EXPECT_EQ(s.classes.from50, b.classes.from50);
    EXPECT_EQ(s.classes.below50, b.classes.below50);
    ASSERT_EQ(s.closest.size(), std::min(kClosestPairs, b.pairs.size()));
    for (size_t i = 0; i < s.closest.size(); ++i) {
        const auto& [d2, face, a, bb] = b.pairs[i];
        EXPECT_NEAR(s.closest[i].distance, std::sqrt(d2), 1e-11 * std::sqrt(d2)) << i;
        if (!distinctDistances) continue;
        EXPECT_EQ(s.closest[i].face, face == 0 ? Side::Top : Side::Bottom) << i;
        EXPECT_EQ(std::pair(s.closest[i].a, s.closest[i].b), std::pair(a, bb)) << i;
    }
}

std::vector<PlanePoint> uniform(std::mt19937& rng, size_t n, double size) {
    std::uniform_real_distribution<double> at(0, size);
    std::vector<PlanePoint> p(n);
    for (auto& q : p) q = {at(rng), at(rng)};
    return p;
}

}  // namespace

TEST(NailSpacing, MatchesEveryPairOnSpreadPoints) {
    std::mt19937 rng(7);
    expectSameAsBruteForce({uniform(rng, 2500, 10), uniform(rng, 1500, 4)}, true);
}

// Clusters with nails stacked on one spot, a row on one line and a face with one nail; equal
// distances abound, so only the distances are compared.
TEST(NailSpacing, MatchesEveryPairOnStackedAndLinedUpPoints) {
    std::mt19937 rng(11);
    std::vector<PlanePoint> top;
    for (int cluster = 0; cluster < 30; ++cluster) {
        const PlanePoint centre{double(cluster % 6), double(cluster / 6)};
        std::uniform_int_distribution<int> raster(-40, 40);  // 1 mil steps
        for (int i = 0; i < 40; ++i)
            top.push_back({centre.x + raster(rng) * 0.001, centre.y + raster(rng) * 0.001});
        for (int i = 0; i < 5; ++i) top.push_back(centre);
    }
    std::vector<PlanePoint> line;
    for (int i = 0; i < 800; ++i) line.push_back({2.0, 0.05 * (i % 400)});
    expectSameAsBruteForce({top, line}, false);
    expectSameAsBruteForce(Faces{std::vector<PlanePoint>{{1, 1}}, {}}, false);
}

TEST(NailSpacing, FewPairsAndNoneKept) {
    const Faces faces{std::vector<PlanePoint>{{0, 0}, {0.03, 0.04}}, std::vector<PlanePoint>{}};
    const NailSpacing s = nailSpacing(faces);
    EXPECT_EQ(s.classes.from50, 2u);  // 50 mil apart
    ASSERT_EQ(s.closest.size(), 1u);
    EXPECT_EQ(s.closest[0].distance, 0.05);
    EXPECT_TRUE(nailSpacing(faces, 0).closest.empty());
    EXPECT_EQ(nailSpacing(faces, 0).classes.from50, 2u);
}

// A hostile file's nails all on one spot: every search stops at the first distance of 0, so this
// takes as long as spread nails do rather than looking at ten billion pairs.
TEST(NailSpacing, NailsStackedOnOneSpot) {
    const Faces faces{std::vector<PlanePoint>(100000, PlanePoint{1, 2}),
                      std::vector<PlanePoint>(3, PlanePoint{5, 5})};
    const NailSpacing s = nailSpacing(faces);
    EXPECT_EQ(s.classes.below50, 100003u);
    ASSERT_EQ(s.closest.size(), kClosestPairs);
    for (const NailPair& p : s.closest) EXPECT_EQ(p.distance, 0);
}

// Places at the ends of the double range make no pair, and their nails stand alone.
TEST(NailSpacing, DistancesBeyondTheDoubleRange) {
    const double big = 1e308;
    const NailSpacing s =
        nailSpacing({std::vector<PlanePoint>{{-big, 0}, {big, 0}}, std::vector<PlanePoint>{}});
    EXPECT_EQ(s.classes.atLeast100, 2u);
    EXPECT_TRUE(s.closest.empty());
}
