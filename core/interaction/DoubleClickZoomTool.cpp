/*
 * Zooms the view about the last move's position without redrawing; the doubleClicked flag keeps
 * PickTool from picking at the next left release.
 */
#include "interaction/DoubleClickZoomTool.h"

#include "model/ViewTransform.h"

namespace quillon {

bool DoubleClickZoomTool::doubleClick(PointerGesture& g, ToolContext& c) {
    const float factor = g.pressButton == kLeftButton ? 2.0f : 0.5f;
    ZoomAbout(*c.model.board, c.model.view, factor, g.lastX, g.lastY);
    g.doubleClicked = true;
    return true;
}

}  // namespace quillon
