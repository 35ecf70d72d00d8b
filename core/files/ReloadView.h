#pragma once
// Reload shows the board read again in the view of the board it replaces, when the board's size
// did not change: the same face, the same quarter turns, the same scale and the same place of
// the board's centre. A board of another size is shown as any load shows it, fitted.
#include "model/Board.h"
#include "model/ViewState.h"

namespace quillon {

// Whether a board read with the view `read` can take the view `shown`: both boards have one
// size (the extent the fit frames).
bool keepsView(const ViewState& shown, const ViewState& read);

// Brings a board as a load leaves it (fitted and centred on the top face, unturned) into the
// view `shown`, through the view transforms: a turn about x = W / 2 when the bottom face was
// shown, the quarter turns, the zoom about the picture's corner, then the pan that puts the
// board's centre where it was. The load-time fit area stays the one of the board read.
void restoreView(Board& board, ViewState& view, const ViewState& shown, float W);

}  // namespace quillon
