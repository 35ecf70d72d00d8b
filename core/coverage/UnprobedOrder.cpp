#include "coverage/UnprobedOrder.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace quillon {

namespace {

// The key of a net, most significant word first: fewest pins highest (so that most pins come
// first), then the first code units, four a word.
struct Key {
    uint64_t word[4];
    uint32_t net;

    // Byte d of the key, 0 the least significant.
    unsigned byte(unsigned d) const { return unsigned(word[3 - d / 8] >> (8 * (d % 8))) & 0xFF; }
    bool sameKey(const Key& o) const {
        return std::equal(std::begin(word), std::end(word), std::begin(o.word));
    }
};

constexpr unsigned kBytes = 32;

// Sorts [first, last) by key, a byte at a time, with `scratch` as large; only the bytes that
// differ between the keys somewhere are passed over.
void radixSort(Key* first, Key* last, Key* scratch) {
    uint64_t someSet[4] = {0, 0, 0, 0}, allSet[4] = {~0ull, ~0ull, ~0ull, ~0ull};
    for (const Key* k = first; k != last; ++k)
        for (int w = 0; w < 4; ++w) {
            someSet[w] |= k->word[w];
            allSet[w] &= k->word[w];
        }
    const Key differing{{someSet[0] ^ allSet[0], someSet[1] ^ allSet[1], someSet[2] ^ allSet[2],
                         someSet[3] ^ allSet[3]},
                        0};
    std::vector<unsigned> digits;
    for (unsigned d = 0; d < kBytes; ++d)
        if (differing.byte(d) != 0) digits.push_back(d);
    std::vector<std::array<uint32_t, 256>> counts(digits.size(), std::array<uint32_t, 256>{});
    for (const Key* k = first; k != last; ++k)
        for (size_t d = 0; d < digits.size(); ++d) ++counts[d][k->byte(digits[d])];
    // Least significant byte first; each pass keeps the order of the ones before.
    Key* from = first;
    Key* to = scratch;
    for (size_t d = 0; d < digits.size(); ++d) {
        uint32_t start = 0;
        for (uint32_t& c : counts[d]) start += std::exchange(c, start);
        for (const Key* k = from; k != from + (last - first); ++k)
            to[counts[d][k->byte(digits[d])]++] = *k;
        std::swap(from, to);
    }
    if (from != first) std::copy(from, from + (last - first), first);
}

}  // namespace

void sortMostPinsFirst(const Board& board, const BulkVector<NetTally>& tallies,
                       std::vector<uint32_t>& nets) {
    const size_t n = nets.size();
    BulkVector<Key> keys(n);
    BulkVector<Key> other(n);
    for (size_t k = 0; k < n; ++k) {
        const NetTally& t = tallies[nets[k]];
        keys[k] = {{~uint64_t(t.pins), t.head[0], t.head[1], t.head[2]}, nets[k]};
    }
    radixSort(keys.data(), keys.data() + n, other.data());
    // Names that share all of the key: compared whole.
    const auto byName = [&](const Key& a, const Key& b) {
        return board.text(tallies[a.net].text) < board.text(tallies[b.net].text);
    };
    for (size_t first = 0; first < n;) {
        size_t last = first + 1;
        while (last < n && keys[last].sameKey(keys[first])) ++last;
        if (last - first > 1) std::sort(keys.begin() + first, keys.begin() + last, byName);
        first = last;
    }
    for (size_t k = 0; k < n; ++k) nets[k] = keys[k].net;
}

}  // namespace quillon
