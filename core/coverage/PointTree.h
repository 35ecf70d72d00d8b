#pragma once
// A 2-d tree over the nails of one face, for their spacing: each nail's nearest neighbour and the
// pairs nearer than a bound, without looking at all pairs. Built once by halving at the median on
// alternate axes; the points sit in tree order, so a search reads neighbouring memory.
//
// Every search prunes a side of a split only when nothing there can be strictly nearer than the
// bound it has, so nails stacked on one spot (a hostile file) cost no more than spread ones: once
// a distance of 0 is found, nothing is left to look at.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace quillon {

struct PlanePoint {
    double x = 0;
    double y = 0;
};

class PointTree {
public:
    static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

    explicit PointTree(const std::vector<PlanePoint>& points);

    size_t size() const { return items_.size(); }

    struct Nearest {
        double distance2 = std::numeric_limits<double>::infinity();  // squared; inf when alone
        uint32_t index = kNone;
    };
    // For every point, by point index, the point nearest to it other than itself (another at
    // the same spot is at 0). Worked in tree order, where each search starts from the bound its
    // own leaf gives and neighbouring searches read the same memory.
    std::vector<Nearest> nearestOfEach() const;

    // Calls visit(j, distance2) for every point j > i nearer to point i than the square root of
    // bound2, which visit may lower as it goes (a bound of the k best pairs found so far).
    template <typename Visit>
    void pairsWithin(uint32_t i, const double& bound2, Visit&& visit) const {
        const Item& q = items_[where_[i]];
        pairsIn(0, items_.size(), 0, q, bound2, visit);
    }

private:
    struct Item {
        double x, y;
        uint32_t index;
    };
    static constexpr size_t kLeaf = 8;

    void build(size_t lo, size_t hi, unsigned depth);
    void nearestIn(size_t lo, size_t hi, unsigned depth, const Item& q, Nearest& best) const;

    static double distance2(const Item& a, const Item& b) {
        const double dx = a.x - b.x, dy = a.y - b.y;
        return dx * dx + dy * dy;
    }

    template <typename Visit>
    void pairsIn(size_t lo, size_t hi, unsigned depth, const Item& q, const double& bound2,
                 Visit& visit) const {
        if (hi - lo <= kLeaf) {
            for (size_t k = lo; k < hi; ++k) offer(items_[k], q, bound2, visit);
            return;
        }
        const size_t mid = lo + (hi - lo) / 2;
        const Item& m = items_[mid];
        offer(m, q, bound2, visit);
        const double diff = depth % 2 == 0 ? q.x - m.x : q.y - m.y;
        const bool leftFirst = diff < 0;
        if (leftFirst)
            pairsIn(lo, mid, depth + 1, q, bound2, visit);
        else
            pairsIn(mid + 1, hi, depth + 1, q, bound2, visit);
        if (diff * diff < bound2) {
            if (leftFirst)
                pairsIn(mid + 1, hi, depth + 1, q, bound2, visit);
            else
                pairsIn(lo, mid, depth + 1, q, bound2, visit);
        }
    }

    template <typename Visit>
    static void offer(const Item& p, const Item& q, const double& bound2, Visit& visit) {
        if (p.index <= q.index) return;
        const double d2 = distance2(p, q);
        if (d2 < bound2) visit(p.index, d2);
    }

    std::vector<Item> items_;      // in tree order
    std::vector<uint32_t> where_;  // by point index: its place in items_
};

}  // namespace quillon
