#pragma once
// Board files made to break the viewer's side of a load, each in one way, for tests and fuzzing
// seeds: a sound synthetic board with one thing changed.
#include <vector>

#include "jet/JetTable.h"

namespace quillon::jet {

enum class HostileShape {
    NanPartNames,        // pin.Part is a number column, NaN on every row
    InfiniteLayout,      // every layout x is +inf
    HugeNail,            // the first nail's X is -1e308: finite, but not once scaled
    LoopingMemos,        // pin.Net is a memo column whose every value's long-value chain loops
    BinaryGrid,          // Nail.Grid holds binary data
    UnreadLoopingMemos,  // an extra memo column that no query reads, its values looping
    UntypedLayer,        // pin.Layer declares type 0, no Jet type, one byte a value
};

inline constexpr HostileShape kAllHostileShapes[] = {
    HostileShape::NanPartNames, HostileShape::InfiniteLayout, HostileShape::HugeNail,
    HostileShape::LoopingMemos, HostileShape::BinaryGrid,     HostileShape::UnreadLoopingMemos,
    HostileShape::UntypedLayer};

// A short name for files and messages: "nan-part-names", ...
const char* hostileShapeName(HostileShape shape);

// The synthetic board of that many pins (a part for every 50, nails on a tenth), changed so.
std::vector<Table> hostileBoard(HostileShape shape, int pins);

}  // namespace quillon::jet
