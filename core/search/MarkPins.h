#pragma once
// The pin marking shared by the pin and the part search.
#include <QStringView>
#include <optional>

#include "model/BoardModel.h"
#include "search/FoundRecord.h"

namespace quillon {

// Marks the pins named by a pin list: pin specifications ("U7.3", or a bare part name "U7" for
// every pin of U7) separated by single spaces, an empty token counting as already found. The top
// face is scanned first, then the bottom face, and the scan stops once there is one hit for every
// token. A top-face hit and its part take findColors entry 2; a bottom-face hit and its part take
// the entry of the running count of hits and empty tokens (mod 4). Hit pins are listed in their
// face's pin mark list, their parts in its part mark list, so that a clear gives both back their
// normal colour. Returns the first pin hit, or none.
std::optional<FoundRecord> MarkPins(BoardModel& model, QStringView pinList);

}  // namespace quillon
