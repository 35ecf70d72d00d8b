#pragma once
// What the four searches share: the record a search found, what its caller shows afterwards, the
// clearing of the previous search's marks, and the steps that bring a found record into view.
#include <QString>
#include <array>
#include <optional>

#include "model/BoardModel.h"
#include "search/FoundRecord.h"

namespace quillon {

// The three boxes of the find dialog, as the user left them.
using FindBoxes = std::array<QString, 3>;

// What the caller of a search does once the marks are made. The search itself never redraws.
struct SearchOutcome {
    enum class Show {
        Nothing,  // an empty answer: nothing changed at all
        Redraw,   // no hit: the cleared marks are shown, and nothing else
        Centre,   // bring `found` into view, then redraw
        Fit,      // fit the whole board, which redraws
    };
    Show show = Show::Nothing;
    std::optional<QString> status;  // the read-out for panel 1 of the status bar, when set
    FoundRecord found;
};

// The marks of the previous search (or pick) taken away: ClearPinAndNailMarks, then
// ClearPartMarks.
void clearEarlierMarks(BoardModel& model);

// Turns the board if the record lies on the face not shown, zooms to findZoomScale about the
// picture's top-left corner and pans the record to the middle of a W x H picture. Returns whether
// the board was turned (the face label changes). Does not redraw.
bool bringIntoView(BoardModel& model, const FoundRecord& found, float W, float H);

}  // namespace quillon
