#include "files/ReloadView.h"

#include "model/ViewTransform.h"

namespace quillon {

bool keepsView(const ViewState& shown, const ViewState& read) {
    return shown.extentWidth == read.extentWidth && shown.extentHeight == read.extentHeight;
}

void restoreView(Board& board, ViewState& view, const ViewState& shown, float W) {
    // The view of the board shown is the load's, mirrored when it shows the bottom face, then
    // turned, scaled and moved: made in that order, the board read lands where it lay.
    if (!shown.showingTop) TurnBoard(board, view, W);
    for (int i = 0; i < 4 && view.quarterTurns != shown.quarterTurns; ++i) RotateBoard(board, view);
    if (shown.zoomScale != view.zoomScale)
        ZoomAbout(board, view, static_cast<float>(double(shown.zoomScale) / view.zoomScale), 0, 0);
    panCoordinates(board, view, static_cast<float>(shown.centerX - view.centerX),
                   static_cast<float>(shown.centerY - view.centerY));
}

}  // namespace quillon
