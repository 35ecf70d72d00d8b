#pragma once
// Right drag: a yellow rubber band from the press point to the pointer, on the screen only; at
// the release the box is zoomed to fill the picture. A middle or any other non-left button
// releases as the right one does. The band is the tool's own: it is drawn on the picture's
// on-screen layer, over the persistent image as it was at the press, which nothing copies and
// nothing draws into until the next redraw takes the band away.
#include "interaction/ToolContext.h"

namespace quillon {

class BoxZoomTool {
public:
    // Every press starts a gesture without a band; the right button's is this tool's.
    bool press(int button);
    // A move with the right button alone held: the band of the last move goes, the new one is
    // drawn from the press point to (x, y).
    bool move(const PointerGesture& g, ToolContext& c, int buttons, float x, float y);
    // A release of any button but the left after a band: PanBy to the box's corner, then
    // ZoomAbout by the factor that fills the picture in the tighter direction.
    bool release(PointerGesture& g, ToolContext& c, int button, float x, float y);

    // Whether a band has been drawn since the last press.
    bool dragging() const { return dragging_; }

private:
    bool dragging_ = false;
};

}  // namespace quillon
