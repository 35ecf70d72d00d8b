/*
 * Ends every left release, a drag's too, with a redraw; the click test is exact equality, so a
 * release slightly off the press point picks nothing.
 */
#include "interaction/PickTool.h"

#include "interaction/Pick.h"

namespace quillon {

bool PickTool::release(PointerGesture& g, ToolContext& c, int button, float x, float y) {
    if (button != kLeftButton) return false;
    if (x == g.pressX && y == g.pressY && !g.doubleClicked) {
        PickResult picked = ReportPinOrNailAt(c.model, g.pressX, g.pressY);
        if (!picked.hit) picked = ReportPartAt(c.model, g.pressX, g.pressY);
        if (picked.hit) c.sink.showPick(picked);
    }
    endRelease(g, c);
    return true;
}

}  // namespace quillon
