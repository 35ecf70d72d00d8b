#include "coverage/FixtureCoverage.h"

#include <cmath>
#include <future>
#include <limits>

#include "coverage/BoardNets.h"
#include "coverage/UnprobedOrder.h"

namespace quillon {

namespace {

void countNails(const Board& board, Side side, BoardNets& nets, CoverageReport& report) {
    const NailRecords& nails = board.face(side).nails;
    if (nails.isPlaceholder()) return;
    const auto& infos = nails.infos();
    for (size_t i = 0; i < infos.size(); ++i) {
        ++report.nails;
        if (nets.countNail(infos[i].netName, side) >= 0) continue;
        report.orphanNails.push_back({side, static_cast<uint32_t>(i), board.text(infos[i].nail),
                                      board.text(infos[i].netName)});
    }
}

// A face's nail centres in board units. A place that is no number (never made by a load or a
// view change) is put at infinity, where it compares and stays out of every pair.
std::vector<PlanePoint> nailPlaces(const NailRecords& nails, double unitScale) {
    std::vector<PlanePoint> out;
    if (nails.isPlaceholder()) return out;
    out.reserve(nails.size());
    const auto inUnits = [unitScale](double v) {
        const double u = v / unitScale;
        return std::isnan(u) ? std::numeric_limits<double>::infinity() : u;
    };
    for (const Point& p : nails.places()) out.push_back({inUnits(p.x), inUnits(p.y)});
    return out;
}

}  // namespace

CoverageReport fixtureCoverage(const Board& board, double unitScale) {
    // The spacing of each face reads its nails' places only (the board is not written
    // meanwhile): each is worked out on a thread of its own while the nets are counted.
    const auto spacingOf = [&](Side side) {
        return std::async(std::launch::async, [&board, unitScale, side] {
            return faceSpacing(nailPlaces(board.face(side).nails, unitScale), side);
        });
    };
    std::future<NailSpacing> top = spacingOf(Side::Top);
    std::future<NailSpacing> bottom = spacingOf(Side::Bottom);

    CoverageReport report;
    BoardNets nets(board);
    report.pins = nets.pins();
    countNails(board, Side::Top, nets, report);
    countNails(board, Side::Bottom, nets, report);
    const BulkVector<NetTally>& tallies = nets.nets();
    report.unprobed.reserve(tallies.size());
    for (uint32_t i = 0; i < tallies.size(); ++i) {
        const NetTally& t = tallies[i];
        if (t.nailsTop + t.nailsBottom >= 2) ++report.multiNailNets;
        if (t.nailsTop + t.nailsBottom == 0) {
            report.unprobed.push_back(i);
            continue;
        }
        ++report.probedNets;
        if (t.nailsTop == 0)
            ++report.probedBottomOnly;
        else if (t.nailsBottom == 0)
            ++report.probedTopOnly;
        else
            ++report.probedBoth;
    }
    report.names = nets.takeNames();
    report.nets.reserve(tallies.size());
    for (const NetTally& t : tallies)
        report.nets.push_back({t.nameStart, t.size, t.pins, t.nailsTop, t.nailsBottom});
    sortMostPinsFirst(board, tallies, report.unprobed);

    const NailSpacing found = bothFaces(top.get(), bottom.get());
    report.spacing = found.classes;
    report.closestPairs.reserve(found.closest.size());
    for (const NailPair& p : found.closest) {
        const auto& infos = board.face(p.face).nails.infos();
        report.closestPairs.push_back(
            {p, board.text(infos[p.a].nail), board.text(infos[p.b].nail)});
    }
    return report;
}

}  // namespace quillon
