#pragma once
// The nets of a board's pins, numbered and counted: pins, and nails of each face. A net is a
// distinct non-empty Net text of a pin, compared exactly as stored.
//
// A board's text pool gives a text met again a while later a new id (the 200,000-pin benchmark
// board has three ids a net), so the texts are compared, found through the pool's fingerprint of
// each (equal texts have equal fingerprints; so do texts that differ in case only, which the
// comparison then tells apart). The ids are numbered in increasing order, so that their texts
// are read in the order the load made them, one after the other in memory: read in any other
// order, each would wait for memory.
#include <cstdint>

#include "model/Board.h"
#include "model/BulkAllocator.h"

namespace quillon {

inline constexpr int kHeadUnits = 12;

// A net: its text by id, its length and first kHeadUnits code units (the first one highest, 0
// past the end: in the order of QString's comparison as far as they go), and its counts.
struct NetTally {
    uint64_t head[3] = {0, 0, 0};
    TextId text = 0;
    uint32_t size = 0;
    uint32_t nameStart = 0;  // in names()
    uint32_t pins = 0;
    uint32_t nailsTop = 0;
    uint32_t nailsBottom = 0;
};

class BoardNets {
public:
    static constexpr int32_t kNoNet = -1;

    // Numbers the nets of the board's pins and counts their pins.
    explicit BoardNets(const Board& board);

    // The net of a nail's NetName, kNoNet when it is no pin's net; counted for the face.
    int32_t countNail(TextId netName, Side face);

    size_t pins() const { return pins_; }
    // In the order the load first read their texts.
    const BulkVector<NetTally>& nets() const { return nets_; }
    // Every net's text, one after the other, copied as each net was met (when its text was at
    // hand: read again later, each would wait for memory).
    BulkVector<char16_t> takeNames() { return std::move(names_); }

private:
    // Numbers the ids that are a counted pin's Net, in increasing order, with their pins.
    void numberPinNets();
    // The net of the text, made when `add`; kNoNet for the empty text, and for none when not
    // `add`.
    int32_t find(TextId id, bool add);
    void grow();  // the table twice the size

    struct Slot {
        uint32_t hash = 0;
        int32_t net = kNoNet;  // kNoNet: empty
    };

    const Board& board_;
    BulkVector<int32_t> byId_;  // by text id: the net or kNoNet once looked up
    BulkVector<Slot> table_;    // open addressing, a power of two, at most half full
    BulkVector<NetTally> nets_;
    BulkVector<char16_t> names_;
    size_t pins_ = 0;
};

}  // namespace quillon
