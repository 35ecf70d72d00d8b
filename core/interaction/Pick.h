#pragma once
// Picking with the pointer: the first pin, nail or part under a point of the board picture on the
// face shown, recoloured and listed through the marks, and the status bar's read-out of it. The
// point is the press point of the gesture, in twips of the picture, single precision as the
// pointer gives it. Nothing here redraws; the caller does.
#include <QString>
#include <cstddef>
#include <optional>

#include "model/BoardModel.h"

namespace quillon {

// Half-side of the open square around a pin or nail centre that a pick hits: the drawn radius,
// zoomScale / pinSize, in double precision.
double pickTolerance(const BoardModel& model);

// The first pin (or nail) of the set, from index 0, whose square of half-side h holds (px, py)
// strictly inside, each bound worked out in double and rounded to single precision before it is
// compared. The blank record of an empty result is never hit.
template <class Info>
std::optional<size_t> firstUnder(const RecordSet<Point, Info>& set, float px, float py, double h);

// The first part whose box holds (px, py) strictly between both x bounds and both y bounds,
// whichever corner is the smaller, in double precision. The blank record is never hit.
std::optional<size_t> firstPartUnder(const PartRecords& parts, float px, float py);

// What a pick hit: the record its read-out names, and that read-out for the status bar.
struct PickResult {
    bool hit = false;                   // false: nothing was under the point, nothing changed
    RecordKind kind = RecordKind::Pin;  // the kind of record the read-out names
    QString readOut;                    // empty when nothing was hit
    // The records toggled or selected, on the face `side` (-1: none), which the hits list names.
    Side side = Side::Top;
    int pin = -1;
    int nail = -1;
    int part = -1;
    bool operator==(const PickResult&) const = default;
};

// What a click at (px, py) would read out, looked up without changing any colour or list: the
// nail's read-out when a nail is under the point, else the pin's, else the part's. The read-out
// under the pointer.
PickResult lookUpAt(const BoardModel& model, float px, float py);

// Hidden layers (model.shown) are never hit, here and in the picks below.

// Toggles the first pin and then the first nail under (px, py) on the face shown (the pick
// colour, or back to the normal colour with every entry of the index taken out of its list).
// The read-out is the nail's when a nail was hit, else the pin's.
PickResult ReportPinOrNailAt(BoardModel& model, float px, float py);

// Selects the first part under (px, py) on the face shown: every part mark of both faces is
// cleared first, then the part alone is marked in the part pick colour. No toggle. Reads out
// "Part:" and its name; nothing is cleared when no part was hit.
PickResult ReportPartAt(BoardModel& model, float px, float py);

// The read-out texts of panel 1.
QString pinReadOut(const Board& board, const PinRecords& pins, size_t i);
QString nailReadOut(const Board& board, const NailRecords& nails, size_t i);
QString partReadOut(const Board& board, const PartRecords& parts, size_t i);

}  // namespace quillon
