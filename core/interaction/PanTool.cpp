/*
 * Pans by the step since the last move, so MouseTools must update lastX and lastY only after this
 * call.
 */
#include "interaction/PanTool.h"

#include "model/ViewTransform.h"

namespace quillon {

bool PanTool::move(const PointerGesture& g, ToolContext& c, int buttons, float x, float y) {
    if (buttons != kLeftButton) return false;
    panCoordinates(*c.model.board, c.model.view, x - g.lastX, y - g.lastY);
    c.sink.redraw();
    return true;
}

}  // namespace quillon
