#pragma once
// The one model of the viewer, in parts with one owner each: the loaded board, the view of it,
// the marks (the only writer of record colours after a load), the tuning constants and the
// layers the picture shows. The viewer owns it and hands it out read-only; it changes only
// through the viewer's operations.
#include <optional>

#include "model/Board.h"
#include "model/Marks.h"
#include "model/Settings.h"
#include "model/ShownLayers.h"
#include "model/ViewState.h"

namespace quillon {

struct BoardModel {
    std::optional<Board> board;  // none until the first successful load
    ViewState view;
    Marks marks;
    Settings settings;
    ShownLayers shown;

    bool loaded() const { return board.has_value(); }
};

}  // namespace quillon
