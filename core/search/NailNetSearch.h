#pragma once
// The nail search and the net search, from the user's answer to the marks they leave. Neither
// asks for input nor redraws: the viewer does both around them.
#include <QString>

#include "search/SearchFrame.h"

namespace quillon {

// What the nail search's boxes hold before the user types: a box left so is vacant.
inline const QString kVacantNailBox = QStringLiteral("$");

// FindNail with the three boxes as typed: up to three nails, in up to three passes over both
// faces (top first); a name met again in a later pass is hit and listed again. Hits take the
// findColors entry of the running count of hits and vacant boxes (mod 4).
SearchOutcome searchNails(BoardModel& model, const FindBoxes& typed);

// FindNet with the answer as typed: every pin and nail of the net on both faces in pickColor;
// the board is then fitted, never turned. The net stored exactly as the normalised answer is the
// one found; nets stored in another case only when no pin or nail carries that one. An empty
// answer changes nothing.
SearchOutcome searchNet(BoardModel& model, const QString& typed);

}  // namespace quillon
