#include "interaction/Pick.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillon {
namespace {

// The pick test, of one record (left = right = x, top = bottom = y) or of the widened bounds of a
// run: every bound worked out in double and rounded to single precision before it is compared
// with the single-precision point.
bool under(double left, double right, double top, double bottom, float px, float py, double h) {
    const auto x1 = static_cast<float>(left - h), x2 = static_cast<float>(right + h);
    const auto y1 = static_cast<float>(top - h), y2 = static_cast<float>(bottom + h);
    return x1 < px && x2 > px && y1 < py && y2 > py;
}

bool under(double x, double y, float px, float py, double h) {
    return under(x, x, y, y, px, py, h);
}

// Whether a record of the run may be under the point; false only when none can be. The bounds
// are the single-precision values of the run's coordinates, and every coordinate lies within
// one step of its single-precision value; rounding is monotone, so a record's bounds lie
// between those of the widened run bounds.
bool mayBeUnder(const RunBounds& b, float px, float py, double h) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const double left = std::nextafter(b.minX, -kInf), right = std::nextafter(b.maxX, kInf);
    const double top = std::nextafter(b.minY, -kInf), bottom = std::nextafter(b.maxY, kInf);
    return under(left, right, top, bottom, px, py, h);
}

// The first pin and the first nail under the point on the face shown, of the layers shown.
struct PinAndNail {
    std::optional<size_t> pin, nail;
};
PinAndNail pinAndNailUnder(const BoardModel& model, float px, float py) {
    const Face& face = model.board->face(model.view.side());
    const double h = pickTolerance(model);
    PinAndNail under;
    if (model.shown.pins) under.pin = firstUnder(face.pins, px, py, h);
    if (model.shown.nails) under.nail = firstUnder(face.nails, px, py, h);
    return under;
}

std::optional<size_t> partUnder(const BoardModel& model, float px, float py) {
    if (!model.shown.parts) return std::nullopt;
    return firstPartUnder(model.board->face(model.view.side()).parts, px, py);
}

}  // namespace

double pickTolerance(const BoardModel& model) {
    return static_cast<double>(model.view.zoomScale) / model.settings.pinSize;
}

template <class Info>
std::optional<size_t> firstUnder(const RecordSet<Point, Info>& set, float px, float py, double h) {
    if (set.isPlaceholder()) return std::nullopt;
    const auto& places = set.places();
    const auto& runs = set.runs();
    // Runs that cannot hold the point are passed over, in index order; without bounds for every
    // run, every record is tested.
    const bool haveRuns = runs.size() == runCount(places.size());
    for (size_t run = 0; run * kRecordsPerRun < places.size(); ++run) {
        if (haveRuns && !mayBeUnder(runs[run], px, py, h)) continue;
        const size_t last = std::min(places.size(), (run + 1) * kRecordsPerRun);
        for (size_t i = run * kRecordsPerRun; i < last; ++i)
            if (under(places[i].x, places[i].y, px, py, h)) return i;
    }
    return std::nullopt;
}

template std::optional<size_t> firstUnder(const PinRecords&, float, float, double);
template std::optional<size_t> firstUnder(const NailRecords&, float, float, double);

std::optional<size_t> firstPartUnder(const PartRecords& parts, float px, float py) {
    if (parts.isPlaceholder()) return std::nullopt;
    const double x = px, y = py;
    const auto& places = parts.places();
    for (size_t i = 0; i < places.size(); ++i) {
        const Box& b = places[i];
        // Strictly between the two bounds, whichever is the smaller after turns and rotations.
        if ((x - b.x2) * (x - b.x1) < 0 && (y - b.y2) * (y - b.y1) < 0) return i;
    }
    return std::nullopt;
}

QString pinReadOut(const Board& board, const PinRecords& pins, size_t i) {
    const PinInfo& p = pins.info(i);
    return QStringLiteral("Part:") + board.text(p.part) + QStringLiteral("  Pin:") +
           board.text(p.name) + QStringLiteral("  Net:") + board.text(p.net);
}

QString nailReadOut(const Board& board, const NailRecords& nails, size_t i) {
    const NailInfo& n = nails.info(i);
    return QStringLiteral("Nail:") + board.text(n.nail) + QStringLiteral("  Type:") +
           board.text(n.type) + QStringLiteral("  Grid:") + board.text(n.grid) +
           QStringLiteral("  Net:") + board.text(n.netName);
}

QString partReadOut(const Board& board, const PartRecords& parts, size_t i) {
    return QStringLiteral("Part:") + board.text(parts.info(i).name);
}

PickResult lookUpAt(const BoardModel& model, float px, float py) {
    if (!model.loaded()) return {};
    const Board& board = *model.board;
    const Face& face = board.face(model.view.side());
    const PinAndNail under = pinAndNailUnder(model, px, py);
    if (under.nail) return {true, RecordKind::Nail, nailReadOut(board, face.nails, *under.nail)};
    if (under.pin) return {true, RecordKind::Pin, pinReadOut(board, face.pins, *under.pin)};
    if (const auto part = partUnder(model, px, py))
        return {true, RecordKind::Part, partReadOut(board, face.parts, *part)};
    return {};
}

PickResult ReportPinOrNailAt(BoardModel& model, float px, float py) {
    if (!model.loaded()) return {};
    Board& board = *model.board;
    const Side side = model.view.side();
    const Face& face = board.face(side);
    const PinAndNail under = pinAndNailUnder(model, px, py);
    PickResult picked;
    picked.side = side;
    if (under.pin) {
        model.marks.togglePick(board, side, RecordKind::Pin, int(*under.pin), model.settings);
        picked = {true, RecordKind::Pin, pinReadOut(board, face.pins, *under.pin), side,
                  int(*under.pin)};
    }
    // Always made, whether or not a pin was hit; a nail's read-out replaces the pin's.
    if (under.nail) {
        model.marks.togglePick(board, side, RecordKind::Nail, int(*under.nail), model.settings);
        picked.hit = true;
        picked.kind = RecordKind::Nail;
        picked.readOut = nailReadOut(board, face.nails, *under.nail);
        picked.nail = int(*under.nail);
    }
    return picked;
}

PickResult ReportPartAt(BoardModel& model, float px, float py) {
    if (!model.loaded()) return {};
    Board& board = *model.board;
    const Side side = model.view.side();
    const auto part = partUnder(model, px, py);
    if (!part) return {};
    model.marks.ClearPartMarks(board, model.settings);
    model.marks.mark(board, side, RecordKind::Part, int(*part), model.settings.partPickColor);
    PickResult picked{true, RecordKind::Part, partReadOut(board, board.face(side).parts, *part)};
    picked.side = side;
    picked.part = int(*part);
    return picked;
}

}  // namespace quillon
