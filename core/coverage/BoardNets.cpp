#include "coverage/BoardNets.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace quillon {

namespace {

// What byId_ holds for an id before it is numbered: never met, or the Net of p counted pins,
// held as -(p + 2).
constexpr int32_t kUnseen = -2;
bool isPinNet(int32_t v) {
    return v < kUnseen;
}
uint32_t pinsOf(int32_t v) {
    return uint32_t(-(int64_t(v) + 2));
}

// Fingerprints of texts that differ in their last character differ little in their low bits.
size_t slotOf(uint32_t hash, size_t mask) {
    return size_t(uint64_t(hash) * 0x9E3779B97F4A7C15ull >> 24) & mask;
}

NetTally tallyOf(const QString& text, TextId id) {
    NetTally t;
    t.text = id;
    t.size = uint32_t(text.size());
    const auto* c = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype k = 0; k < std::min<qsizetype>(text.size(), kHeadUnits); ++k)
        t.head[k / 4] |= uint64_t(c[k]) << (48 - 16 * (k % 4));
    return t;
}

// Exactly the same text: what the tallies hold, and the whole texts when longer than that.
bool same(const Board& board, const NetTally& a, const NetTally& b) {
    if (a.size != b.size || a.head[0] != b.head[0] || a.head[1] != b.head[1] ||
        a.head[2] != b.head[2])
        return false;
    if (a.size <= uint32_t(kHeadUnits)) return true;
    const QString& x = board.text(a.text);
    const QString& y = board.text(b.text);
    return std::memcmp(x.constData(), y.constData(), size_t(x.size()) * sizeof(QChar)) == 0;
}

// The pins counted: all of the top face's, and those of the bottom face not of Layer 0 (listed on
// both faces, they are counted with the top face's). The blank record of an empty result is none.
template <typename F>
void forEachPin(const Board& board, F f) {
    for (const Side side : {Side::Top, Side::Bottom}) {
        const PinRecords& pins = board.face(side).pins;
        if (pins.isPlaceholder()) continue;
        for (const PinInfo& info : pins.infos())
            if (side == Side::Top || info.layer != 0) f(info);
    }
}

}  // namespace

BoardNets::BoardNets(const Board& board) : board_(board), byId_(board.texts.size(), kUnseen) {
    size_t candidates = 0;
    forEachPin(board, [&](const PinInfo& info) {
        ++pins_;
        int32_t& n = byId_[info.net];
        candidates += n == kUnseen;
        n = n == kUnseen ? kUnseen - 1 : n - 1;
    });
    // As many slots as ids, which is twice the nets or more where the pool gave a net two ids
    // or more (the 200,000-pin benchmark board has three ids a net); grown should most ids be a
    // net of their own. A table that grew from small would be made present again and again.
    table_.resize(std::bit_ceil(std::max<size_t>(candidates, 64)));
    nets_.reserve(candidates);
    names_.reserve(candidates * 8);
    numberPinNets();
}

void BoardNets::numberPinNets() {
    // A lookup would wait for memory twice, for its slot and for the net there: the slot of the
    // id kAhead ids on is asked for ahead, and the net in the slot of the id half as far on, so
    // that both are at hand by the time the id is looked up.
    constexpr int kAhead = 16;
    const auto n = TextId(byId_.size());
    const auto next = [&](TextId id) {
        while (id < n && !isPinNet(byId_[id])) ++id;
        return id;
    };
    // The table as it stands (it may have grown).
    const auto slotFor = [&](TextId id) {
        return &table_[slotOf(board_.texts.upperHash(id), table_.size() - 1)];
    };
    TextId far = next(0), near = far;
    for (int k = 0; k < kAhead && far < n; ++k) {
        __builtin_prefetch(slotFor(far));
        far = next(far + 1);
    }
    for (int k = 0; k < kAhead / 2 && near < n; ++k) near = next(near + 1);
    for (TextId id = next(0); id < n; id = next(id + 1)) {
        if (far < n) {
            __builtin_prefetch(slotFor(far));
            far = next(far + 1);
        }
        if (near < n) {
            const int32_t net = slotFor(near)->net;
            if (net >= 0) __builtin_prefetch(&nets_[size_t(net)]);
            near = next(near + 1);
        }
        const uint32_t pins = pinsOf(byId_[id]);
        byId_[id] = find(id, true);
        if (byId_[id] >= 0) nets_[size_t(byId_[id])].pins += pins;
    }
}

int32_t BoardNets::find(TextId id, bool add) {
    const QString& text = board_.text(id);
    if (text.isEmpty()) return kNoNet;
    const uint32_t hash = board_.texts.upperHash(id);
    const NetTally wanted = tallyOf(text, id);
    const size_t mask = table_.size() - 1;
    size_t i = slotOf(hash, mask);
    for (; table_[i].net != kNoNet; i = (i + 1) & mask)
        if (table_[i].hash == hash && same(board_, nets_[size_t(table_[i].net)], wanted))
            return table_[i].net;
    if (!add) return kNoNet;
    if (2 * (nets_.size() + 1) > table_.size()) {
        grow();
        return find(id, add);
    }
    const auto net = static_cast<int32_t>(nets_.size());
    nets_.push_back(wanted);
    nets_.back().nameStart = uint32_t(names_.size());
    const auto* chars = reinterpret_cast<const char16_t*>(text.constData());
    names_.insert(names_.end(), chars, chars + text.size());
    table_[i] = {hash, net};
    return net;
}

void BoardNets::grow() {
    BulkVector<Slot> old(table_.size() * 2);
    old.swap(table_);
    const size_t mask = table_.size() - 1;
    for (const Slot& s : old) {
        if (s.net == kNoNet) continue;
        size_t i = slotOf(s.hash, mask);
        while (table_[i].net != kNoNet) i = (i + 1) & mask;
        table_[i] = s;
    }
}

int32_t BoardNets::countNail(TextId netName, Side face) {
    int32_t& n = byId_[netName];
    if (n == kUnseen) n = find(netName, false);
    if (n >= 0) {
        NetTally& t = nets_[size_t(n)];
        ++(face == Side::Top ? t.nailsTop : t.nailsBottom);
    }
    return n;
}

}  // namespace quillon
