#include "coverage/FixtureCoverage.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <limits>

namespace quillon {

namespace {

constexpr int32_t kUnseen = -2;
constexpr int32_t kNoNet = -1;

// Net numbers by text. A board's text pool gives a text met again a while later a new id, so
// ids are looked up once each and the texts compared exactly through a hash.
class NetNumbers {
public:
    NetNumbers(const Board& board, std::vector<NetCoverage>& nets)
        : board_(board), nets_(nets), byId_(board.texts.size(), kUnseen) {}

    // The net of a pin's Net text, made when first met; kNoNet for the empty text.
    int32_t ofPin(TextId id) {
        int32_t& n = byId_[id];
        if (n == kUnseen) {
            const QString& text = board_.text(id);
            if (text.isEmpty()) {
                n = kNoNet;
            } else {
                auto it = byText_.constFind(text);
                if (it == byText_.constEnd()) {
                    it = byText_.insert(text, static_cast<int32_t>(nets_.size()));
                    nets_.push_back({text});
                }
                n = it.value();
            }
        }
        return n;
    }

    // The net a nail's NetName names, once every pin has been met; kNoNet when no pin's.
    int32_t ofNail(TextId id) {
        int32_t& n = byId_[id];
        if (n == kUnseen) n = byText_.value(board_.text(id), kNoNet);
        return n;
    }

private:
    const Board& board_;
    std::vector<NetCoverage>& nets_;
    std::vector<int32_t> byId_;
    QHash<QString, int32_t> byText_;
};

void countPins(const PinRecords& pins, bool skipBothFaces, NetNumbers& numbers,
               CoverageReport& report) {
    if (pins.isPlaceholder()) return;
    for (const PinInfo& info : pins.infos()) {
        // A pin of Layer 0 is listed on both faces: counted with the top face's.
        if (skipBothFaces && info.layer == 0) continue;
        ++report.pins;
        const int32_t n = numbers.ofPin(info.net);
        if (n >= 0) ++report.nets[n].pins;
    }
}

void countNails(const Board& board, Side side, NetNumbers& numbers, CoverageReport& report) {
    const NailRecords& nails = board.face(side).nails;
    if (nails.isPlaceholder()) return;
    const auto& infos = nails.infos();
    for (size_t i = 0; i < infos.size(); ++i) {
        ++report.nails;
        const int32_t n = numbers.ofNail(infos[i].netName);
        if (n < 0) {
            report.orphanNails.push_back({side, static_cast<uint32_t>(i), board.text(infos[i].nail),
                                          board.text(infos[i].netName)});
            continue;
        }
        NetCoverage& net = report.nets[n];
        ++(side == Side::Top ? net.nailsTop : net.nailsBottom);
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
    CoverageReport report;
    NetNumbers numbers(board, report.nets);
    countPins(board.top.pins, false, numbers, report);
    countPins(board.bottom.pins, true, numbers, report);
    countNails(board, Side::Top, numbers, report);
    countNails(board, Side::Bottom, numbers, report);

    for (uint32_t i = 0; i < report.nets.size(); ++i) {
        const NetCoverage& net = report.nets[i];
        if (net.nailsTop + net.nailsBottom >= 2) ++report.multiNailNets;
        if (!net.probed()) {
            report.unprobed.push_back(i);
            continue;
        }
        ++report.probedNets;
        if (net.nailsTop == 0)
            ++report.probedBottomOnly;
        else if (net.nailsBottom == 0)
            ++report.probedTopOnly;
        else
            ++report.probedBoth;
    }
    const auto& nets = report.nets;
    std::sort(report.unprobed.begin(), report.unprobed.end(), [&](uint32_t a, uint32_t b) {
        if (nets[a].pins != nets[b].pins) return nets[a].pins > nets[b].pins;
        return nets[a].net < nets[b].net;
    });

    const NailSpacing spacing = nailSpacing(
        {nailPlaces(board.top.nails, unitScale), nailPlaces(board.bottom.nails, unitScale)});
    report.spacing = spacing.classes;
    report.closestPairs.reserve(spacing.closest.size());
    for (const NailPair& p : spacing.closest) {
        const auto& infos = board.face(p.face).nails.infos();
        report.closestPairs.push_back(
            {p, board.text(infos[p.a].nail), board.text(infos[p.b].nail)});
    }
    return report;
}

}  // namespace quillon
