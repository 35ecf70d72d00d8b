#include "coverage/NailSpacing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace quillon {

namespace {

constexpr double kBoundTolerance = 1e-9;

// The reported distance without the last digits' noise of display coordinates: 12 significant
// digits (0.04, not 0.040000000000000036).
double roundedDistance(double d) {
    if (d == 0 || !std::isfinite(d)) return d;
    const double magnitude = std::pow(10.0, 11 - std::floor(std::log10(d)));
    const double rounded = std::round(d * magnitude) / magnitude;
    return std::isfinite(rounded) ? rounded : d;
}

// Closest first (as reported); equal distances top face first, then by a and b.
bool reportedOrder(const NailPair& x, const NailPair& y) {
    return std::tie(x.distance, x.face, x.a, x.b) < std::tie(y.distance, y.face, y.a, y.b);
}

// The `keep` best pairs met so far, as a heap with the worst on top. Pairs are ordered by
// distance, then face (top first), then a and b, so equal distances come out in record order.
class BestPairs {
public:
    explicit BestPairs(size_t keep) : keep_(keep) {}

    // The square of the distance a pair must beat to be kept; infinite until `keep` are kept.
    const double& bound2() const { return bound2_; }

    void offer(double d2, int face, uint32_t a, uint32_t b) {
        if (keep_ == 0 || !std::isfinite(d2)) return;
        const Entry e{d2, face, a, b};
        if (pairs_.size() == keep_ && !(e < pairs_.front())) return;
        // The nearest neighbours offered first may offer a pair again.
        for (const Entry& p : pairs_)
            if (p.face == face && p.a == a && p.b == b) return;
        if (pairs_.size() == keep_) {
            std::pop_heap(pairs_.begin(), pairs_.end());
            pairs_.pop_back();
        }
        pairs_.push_back(e);
        std::push_heap(pairs_.begin(), pairs_.end());
        if (pairs_.size() == keep_) bound2_ = pairs_.front().d2;
    }

    // Ordered by the distance as reported, so that pairs whose distances differ in the noise
    // only come out in record order.
    std::vector<NailPair> sorted() const {
        std::vector<NailPair> out;
        out.reserve(pairs_.size());
        for (const Entry& e : pairs_)
            out.push_back({e.face == 0 ? Side::Top : Side::Bottom, e.a, e.b,
                           roundedDistance(std::sqrt(e.d2))});
        std::sort(out.begin(), out.end(), reportedOrder);
        return out;
    }

private:
    struct Entry {
        double d2;
        int face;
        uint32_t a, b;
        bool operator<(const Entry& o) const {
            return std::tie(d2, face, a, b) < std::tie(o.d2, o.face, o.a, o.b);
        }
    };
    size_t keep_;
    std::vector<Entry> pairs_;
    double bound2_ = std::numeric_limits<double>::infinity();
};

void addToClass(SpacingClasses& classes, double distance2) {
    const double mil = std::sqrt(distance2) * kMilPerUnit;
    if (mil >= spacingBound(100))
        ++classes.atLeast100;
    else if (mil >= spacingBound(75))
        ++classes.from75;
    else if (mil >= spacingBound(50))
        ++classes.from50;
    else
        ++classes.below50;
}

}  // namespace

double spacingBound(double mil) {
    return mil * (1 - kBoundTolerance);
}

NailSpacing faceSpacing(const std::vector<PlanePoint>& points, Side face, size_t keep) {
    NailSpacing out;
    BestPairs best(keep);
    const int f = face == Side::Top ? 0 : 1;
    const PointTree tree(points);
    // Each nail's nearest neighbour gives its class, and the pair it makes is a first guess at
    // the closest pairs, which bounds the search for them below.
    const std::vector<PointTree::Nearest> nearest = tree.nearestOfEach();
    for (uint32_t i = 0; i < nearest.size(); ++i) {
        const PointTree::Nearest& n = nearest[i];
        addToClass(out.classes, n.distance2);
        if (n.index != PointTree::kNone)
            best.offer(n.distance2, f, std::min(i, n.index), std::max(i, n.index));
    }
    // A nail can be in a pair nearer than the bound only if its nearest neighbour is.
    for (uint32_t i = 0; i < nearest.size(); ++i) {
        if (!(nearest[i].distance2 < best.bound2())) continue;
        tree.pairsWithin(i, best.bound2(), [&](uint32_t j, double d2) { best.offer(d2, f, i, j); });
    }
    out.closest = best.sorted();
    return out;
}

NailSpacing bothFaces(const NailSpacing& top, const NailSpacing& bottom, size_t keep) {
    NailSpacing out;
    out.classes = {top.classes.atLeast100 + bottom.classes.atLeast100,
                   top.classes.from75 + bottom.classes.from75,
                   top.classes.from50 + bottom.classes.from50,
                   top.classes.below50 + bottom.classes.below50};
    out.closest.resize(top.closest.size() + bottom.closest.size());
    std::merge(top.closest.begin(), top.closest.end(), bottom.closest.begin(), bottom.closest.end(),
               out.closest.begin(), reportedOrder);
    if (out.closest.size() > keep) out.closest.resize(keep);
    return out;
}

NailSpacing nailSpacing(const std::array<std::vector<PlanePoint>, 2>& topThenBottom, size_t keep) {
    return bothFaces(faceSpacing(topThenBottom[0], Side::Top, keep),
                     faceSpacing(topThenBottom[1], Side::Bottom, keep), keep);
}

}  // namespace quillon
