#pragma once
// One loaded board: the outline, the records of its two faces and their texts. A load makes it
// whole or not at all; between loads only coordinates and colours change, never the number or
// order of the records.
#include <QString>
#include <vector>

#include "model/RecordSet.h"
#include "model/Records.h"
#include "model/TextPool.h"

namespace quillon {

using PinRecords = RecordSet<Point, PinInfo>;
using PartRecords = RecordSet<Box, PartInfo>;
using NailRecords = RecordSet<Point, NailInfo>;

// The pins, part boxes and nails of one face. An empty query result gives one blank record
// (a placeholder), never an empty set.
struct Face {
    PinRecords pins;
    PartRecords parts;
    NailRecords nails;
};

struct Board {
    std::vector<OutlinePoint> outline;  // an open chain in this order; at least one point
    Face top;                           // pins of Layer 1 or 0, parts and nails of "(T)"
    Face bottom;                        // pins of Layer 2 or 0, parts and nails of "(B)"
    TextPool texts;
    // What the records' device places were made for (none until the board is drawn), and the
    // diamonds' half-diagonal the nails' were made with.
    DeviceFrame deviceFrame;
    float deviceSymbol = 0;

    const Face& face(Side side) const { return side == Side::Top ? top : bottom; }
    Face& face(Side side) { return side == Side::Top ? top : bottom; }
    const QString& text(TextId id) const { return texts[id]; }
};

}  // namespace quillon
