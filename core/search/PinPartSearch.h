#pragma once
// The pin search and the part search, from the user's answer to the marks they leave. Neither
// asks for input nor redraws: the viewer does both around them.
#include <QString>

#include "search/SearchFrame.h"

namespace quillon {

// FindPin with the three boxes as typed: marks up to three pins (MarkPins of the three boxes)
// and reads out the first.
SearchOutcome searchPins(BoardModel& model, const FindBoxes& typed);

// Whether a normalised answer of the part search names pins too: a "." from its second character
// on starts them ("U1.3.5"); an answer that begins with one is a part name whole.
inline bool partAnswerNamesPins(const QString& answer) {
    return answer.indexOf(u'.') >= 1;
}
// The part a normalised answer names: "U1" of "U1.3.5".
inline QString partOfPartAnswer(const QString& answer) {
    return partAnswerNamesPins(answer) ? answer.left(answer.indexOf(u'.')) : answer;
}

// FindPart with the answer as typed: "U1" marks part U1, "U1.3.5" also pins 3 and 5 of U1. The
// part is looked for on the top face first. Writes no status text. An empty answer changes
// nothing.
SearchOutcome searchPart(BoardModel& model, const QString& typed);

}  // namespace quillon
