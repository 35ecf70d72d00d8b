#pragma once
// The tools of a drag on the board picture. Each handles the events that are its own and says so.
#include "interaction/PointerGesture.h"
#include "interaction/ToolHost.h"

namespace quillon {

// Left drag: the board follows the pointer, panned and redrawn whole at every move.
class PanTool {
public:
    bool move(const PointerGesture& g, ToolHost& host, int buttons, float x, float y);
};

// Right drag: a yellow rubber band from the press point to the pointer over the picture as it was
// at the press, on the screen only; at the release the box is zoomed to fill the picture. A
// middle or any other non-left button releases as the right one does.
class BoxZoomTool {
public:
    // The picture at the press becomes the background the band is drawn over.
    bool press(PointerGesture& g, ToolHost& host, int button);
    bool move(PointerGesture& g, ToolHost& host, int buttons, float x, float y);
    bool release(PointerGesture& g, ToolHost& host, int button, float x, float y);
};

// The end of every button release handled to its end: the double-click is over, and the board is
// drawn again (which also takes the band and its background away).
void endRelease(PointerGesture& g, ToolHost& host);

}  // namespace quillon
