#pragma once
// Fixture coverage of a loaded board: which nets the fixture's nails reach, which they do not,
// which nails reach no net, and how close the nails stand. One set of definitions, used by the
// viewer's window and by qlntool alike:
//
// - A pin is a pin record of either face; one of Layer 0, listed on both, counts once. The
//   blank record of an empty result is no pin, nor a nail.
// - A net is a distinct non-empty Net text of a pin, compared exactly as stored (nets that differ
//   in case are two, as the nail detail keeps them).
// - A net is probed when a nail's NetName equals it exactly, from the faces of those nails.
// - An orphan nail is one whose NetName is no net of any pin (an empty NetName included).
// - A nail's spacing is the distance from its centre to the nearest other nail's centre on the
//   same face (NailSpacing.h).
#include <QString>
#include <cstdint>
#include <vector>

#include "coverage/NailSpacing.h"
#include "model/Board.h"
#include "model/BulkAllocator.h"

namespace quillon {

// A net's name is read through the report (CoverageReport::name): the names are kept one after
// the other in one array, copied while each text is at hand; a text of its own for each of the
// 60,000 nets of the 200,000-pin benchmark board took a quarter of the report's time.
struct NetCoverage {
    uint32_t nameStart = 0;
    uint32_t nameSize = 0;
    size_t pins = 0;
    size_t nailsTop = 0;
    size_t nailsBottom = 0;

    bool probed() const { return nailsTop + nailsBottom > 0; }
};

struct OrphanNail {
    Side face = Side::Top;
    uint32_t index = 0;  // of the nail record on its face
    QString nail;
    QString net;
};

struct ClosePair {
    NailPair pair;
    QString a;  // the two nails' names
    QString b;
};

struct CoverageReport {
    size_t pins = 0;
    size_t nails = 0;
    // Every net, in no particular order.
    BulkVector<NetCoverage> nets;
    size_t probedNets = 0;
    size_t probedTopOnly = 0;
    size_t probedBottomOnly = 0;
    size_t probedBoth = 0;
    size_t multiNailNets = 0;  // nets with two nails or more
    // Indices into nets of those not probed: most pins first, then by name.
    std::vector<uint32_t> unprobed;
    // In record order, top face first.
    std::vector<OrphanNail> orphanNails;
    SpacingClasses spacing;
    std::vector<ClosePair> closestPairs;  // the kClosestPairs closest, closest first

    BulkVector<char16_t> names;  // every net's name, one after the other

    QStringView name(const NetCoverage& net) const {
        return QStringView(names.data() + net.nameStart, qsizetype(net.nameSize));
    }
    QStringView name(uint32_t net) const { return name(nets[net]); }

    // probedNets / nets, 0 when there are no nets.
    double coverage() const { return nets.empty() ? 0 : double(probedNets) / double(nets.size()); }
};

// The report of a board whose stored coordinates are unitScale display units per board unit
// (ViewState::unitScale), in any view: distances are read in board units.
CoverageReport fixtureCoverage(const Board& board, double unitScale);

}  // namespace quillon
