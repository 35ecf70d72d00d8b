/*
 * Keeps record colours and the index lists in step: a change sets the colour through setColor,
 * then edits the list that slot picks for the face and kind. The colour itself is the pick state,
 * since togglePick reads it back through colorOf and does not look in the lists. Clearing walks
 * the lists alone, so a record coloured without being listed would keep its highlight.
 */
#include "model/Marks.h"

namespace quillon {
namespace {

template <class Set>
bool inRange(const Set& set, int index) {
    // The sign is tested before the cast, as a negative int would turn into a huge size_t.
    return index >= 0 && static_cast<size_t>(index) < set.size();
}

}  // namespace

void Marks::setColor(Board& board, Side side, RecordKind kind, int index, PaletteIndex color) {
    Face& face = board.face(side);
    // A list holds only indices of its array; anything else is passed over rather than trusted.
    switch (kind) {
        case RecordKind::Pin:
            if (inRange(face.pins, index)) face.pins.setColor(size_t(index), color);
            break;
        case RecordKind::Part:
            if (inRange(face.parts, index)) face.parts.setColor(size_t(index), color);
            break;
        case RecordKind::Nail:
            if (inRange(face.nails, index)) face.nails.setColor(size_t(index), color);
            break;
    }
}

// An index outside the array gives -1, which lies outside the palette's 0..15 and so differs from
// a pick colour within it.
PaletteIndex Marks::colorOf(const Board& board, Side side, RecordKind kind, int index) {
    const Face& face = board.face(side);
    switch (kind) {
        case RecordKind::Pin:
            return inRange(face.pins, index) ? face.pins.color(size_t(index)) : PaletteIndex(-1);
        case RecordKind::Part:
            return inRange(face.parts, index) ? face.parts.color(size_t(index)) : PaletteIndex(-1);
        case RecordKind::Nail:
            return inRange(face.nails, index) ? face.nails.color(size_t(index)) : PaletteIndex(-1);
    }
    return -1;
}

void Marks::mark(Board& board, Side side, RecordKind kind, int index, PaletteIndex color) {
    setColor(board, side, kind, index, color);
    lists_[slot(side, kind)].append(index);
}

void Marks::markAlone(Board& board, Side side, RecordKind kind, int index, PaletteIndex color) {
    setColor(board, side, kind, index, color);
    IndexList& list = lists_[slot(side, kind)];
    // Old entries go first, so that the index does not stand in the list twice once it is put in
    // front.
    list.remove(index);
    list = IndexList(QString::number(index) + list.text());
}

void Marks::unmark(Board& board, Side side, RecordKind kind, int index, const Settings& settings) {
    setColor(board, side, kind, index, normalColor(kind, settings));
    // One call is enough for a record listed twice, by a search and then by a pick, as all its
    // entries go.
    lists_[slot(side, kind)].remove(index);
}

bool Marks::togglePick(Board& board, Side side, RecordKind kind, int index,
                       const Settings& settings) {
    const PaletteIndex pick = pickColor(kind, settings);
    // With the default settings, a pin that a search left in colour 12 turns 10 on the first call
    // and 7 on the next.
    if (colorOf(board, side, kind, index) == pick) {
        unmark(board, side, kind, index, settings);
        return false;
    }
    mark(board, side, kind, index, pick);
    return true;
}

void Marks::clear(Board& board, RecordKind kind, const Settings& settings) {
    const PaletteIndex normal = normalColor(kind, settings);
    for (const Side side : {Side::Top, Side::Bottom}) {
        IndexList& list = lists_[slot(side, kind)];
        // The list must be read before it is emptied, being the only record of what to restore;
        // setColor passes over entries that no longer fit the array.
        for (const int index : list.read()) setColor(board, side, kind, index, normal);
        list.clear();
    }
}

void Marks::ClearPinMarks(Board& board, const Settings& settings) {
    clear(board, RecordKind::Pin, settings);
}

void Marks::ClearNailMarks(Board& board, const Settings& settings) {
    clear(board, RecordKind::Nail, settings);
}

void Marks::ClearPartMarks(Board& board, const Settings& settings) {
    clear(board, RecordKind::Part, settings);
}

void Marks::ClearPinAndNailMarks(Board& board, const Settings& settings) {
    ClearPinMarks(board, settings);
    ClearNailMarks(board, settings);
}

void Marks::ResetMarkLists() {
    for (IndexList& list : lists_) list.clear();
}

}  // namespace quillon
