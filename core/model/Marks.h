#pragma once
// The six mark lists, and the only code that changes a record's colour once a board is loaded.
// Picking and searching colour a record and list its index in the same step, so that a clear
// can give every highlighted record its normal colour back without walking the board.
#include <array>

#include "model/Board.h"
#include "model/IndexList.h"
#include "model/Settings.h"

namespace quillon {

enum class RecordKind { Pin, Part, Nail };

class Marks {
public:
    // topPinMarks, bottomPinMarks, topPartMarks, ... by face and kind.
    const IndexList& list(Side side, RecordKind kind) const { return lists_[slot(side, kind)]; }

    // Gives the record its colour and appends its index to its list.
    void mark(Board& board, Side side, RecordKind kind, int index, PaletteIndex color);
    // Gives the record its colour and makes its list the bare digits of its index ("5", which
    // reads as that one index), as the part search leaves it. Entries of other indices, whose
    // records still carry a highlight, stay listed after it so that a clear still finds them.
    void markAlone(Board& board, Side side, RecordKind kind, int index, PaletteIndex color);
    // Gives the record its normal colour back and takes every entry of its index out of its
    // list (whole entries: taking out 1 leaves 12 alone).
    void unmark(Board& board, Side side, RecordKind kind, int index, const Settings& settings);
    // The pick's toggle: a record in the pick colour is unmarked; one in any other colour (its
    // normal one, or a search's) is marked in the pick colour, so that it may stand in its list
    // twice. Returns whether the record is picked now.
    bool togglePick(Board& board, Side side, RecordKind kind, int index, const Settings& settings);

    // Every record listed on either face (top list first) back to its normal colour, in list
    // order (an index listed twice is set twice); both lists emptied. Nothing is redrawn.
    void ClearPinMarks(Board& board, const Settings& settings);
    void ClearNailMarks(Board& board, const Settings& settings);
    void ClearPartMarks(Board& board, const Settings& settings);
    void ClearPinAndNailMarks(Board& board, const Settings& settings);

    // Empties the six lists and changes no colour: a load has just coloured every record afresh.
    void ResetMarkLists();

    static PaletteIndex normalColor(RecordKind kind, const Settings& settings) {
        return kind == RecordKind::Part ? settings.partBaseColor : settings.baseColor;
    }
    static PaletteIndex pickColor(RecordKind kind, const Settings& settings) {
        return kind == RecordKind::Part ? settings.partPickColor : settings.pickColor;
    }

private:
    static size_t slot(Side side, RecordKind kind) {
        return static_cast<size_t>(kind) * 2 + (side == Side::Top ? 0 : 1);
    }
    void clear(Board& board, RecordKind kind, const Settings& settings);
    static void setColor(Board& board, Side side, RecordKind kind, int index, PaletteIndex color);
    static PaletteIndex colorOf(const Board& board, Side side, RecordKind kind, int index);

    std::array<IndexList, 6> lists_;
};

}  // namespace quillon
