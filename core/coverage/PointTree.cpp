/*
 * Arranges points in one array as an implicit 2-d tree and finds each point's nearest neighbour.
 * The constructor fills the array, lets build reorder it, then records where each point ended up.
 * No nodes are stored: build and the searches derive the same splits from lo, hi and depth, so
 * their halving and leaf size must agree. After construction the searches only read.
 */
#include "coverage/PointTree.h"

#include <algorithm>

namespace quillon {

PointTree::PointTree(const std::vector<PlanePoint>& points) {
    items_.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        items_.push_back({points[i].x, points[i].y, static_cast<uint32_t>(i)});
    build(0, items_.size(), 0);
    where_.resize(items_.size());
    // Inverts the order build left, so it must run after it; pairsWithin finds its query point
    // through this.
    for (size_t k = 0; k < items_.size(); ++k) where_[items_[k].index] = static_cast<uint32_t>(k);
}

// With 20 points the median sits at 10, and the halves [0, 10) and [11, 20) split again on y.
// Coordinates must not be NaN, which would break the ordering nth_element relies on.
void PointTree::build(size_t lo, size_t hi, unsigned depth) {
    if (hi - lo <= kLeaf) return;
    const size_t mid = lo + (hi - lo) / 2;
    const auto first = items_.begin();
    if (depth % 2 == 0)
        std::nth_element(first + lo, first + mid, first + hi,
                         [](const Item& a, const Item& b) { return a.x < b.x; });
    else
        std::nth_element(first + lo, first + mid, first + hi,
                         [](const Item& a, const Item& b) { return a.y < b.y; });
    build(lo, mid, depth + 1);
    build(mid + 1, hi, depth + 1);
}

std::vector<PointTree::Nearest> PointTree::nearestOfEach() const {
    std::vector<Nearest> out(items_.size());
    // The leaves are the ranges the build left of kLeaf points or fewer, in order: found again
    // by the same halving.
    std::vector<std::pair<size_t, size_t>> leaves;
    const auto collect = [&](auto&& self, size_t lo, size_t hi) -> void {
        if (hi - lo <= kLeaf) {
            leaves.emplace_back(lo, hi);
            return;
        }
        const size_t mid = lo + (hi - lo) / 2;
        self(self, lo, mid);
        // A median belongs to no leaf, so it gets a range of its own and its search starts from
        // infinity.
        leaves.emplace_back(mid, mid + 1);
        self(self, mid + 1, hi);
    };
    collect(collect, 0, items_.size());
    for (const auto& [lo, hi] : leaves) {
        for (size_t k = lo; k < hi; ++k) {
            const Item& q = items_[k];
            Nearest best;
            for (size_t j = lo; j < hi; ++j) {
                if (j == k) continue;
                const double d2 = distance2(items_[j], q);
                if (d2 < best.distance2) best = {d2, items_[j].index};
            }
            nearestIn(0, items_.size(), 0, q, best);
            out[q.index] = best;
        }
    }
    return out;
}

void PointTree::nearestIn(size_t lo, size_t hi, unsigned depth, const Item& q,
                          Nearest& best) const {
    const auto consider = [&](const Item& p) {
        if (p.index == q.index) return;
        const double d2 = distance2(p, q);
        if (d2 < best.distance2) best = {d2, p.index};
    };
    if (hi - lo <= kLeaf) {
        for (size_t k = lo; k < hi; ++k) consider(items_[k]);
        return;
    }
    const size_t mid = lo + (hi - lo) / 2;
    const Item& m = items_[mid];
    consider(m);
    const double diff = depth % 2 == 0 ? q.x - m.x : q.y - m.y;
    const bool leftFirst = diff < 0;
    if (leftFirst)
        nearestIn(lo, mid, depth + 1, q, best);
    else
        nearestIn(mid + 1, hi, depth + 1, q, best);
    // Points across the split are at least |diff| away: with diff -2 and a best squared distance
    // of 4, none can be strictly nearer. Equal coordinates may lie on both sides, so a diff of 0
    // still crosses unless the best is 0.
    if (diff * diff < best.distance2) {
        if (leftFirst)
            nearestIn(mid + 1, hi, depth + 1, q, best);
        else
            nearestIn(lo, mid, depth + 1, q, best);
    }
}

}  // namespace quillon
