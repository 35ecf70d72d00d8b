#include "interaction/BoxZoomTool.h"

#include "model/ViewTransform.h"

namespace quillon {

bool BoxZoomTool::press(int button) {
    dragging_ = false;
    return button == kRightButton;
}

bool BoxZoomTool::move(const PointerGesture& g, ToolContext& c, int buttons, float x, float y) {
    if (buttons != kRightButton) return false;
    DrawingSurface& picture = c.picture;
    // Off the persistent image: the clear takes the last band away, so the screen shows the
    // picture of the press, and the new band goes over it in the fore colour.
    picture.setAutoRedraw(false);
    picture.Cls();
    picture.Box(g.pressX, g.pressY, x, y);
    dragging_ = true;
    picture.setAutoRedraw(true);
    c.sink.pictureChanged();
    return true;
}

bool BoxZoomTool::release(PointerGesture& g, ToolContext& c, int button, float x, float y) {
    if (button == kLeftButton || !dragging_) return false;
    const float xmin = g.pressX < x ? g.pressX : x;
    const float xmax = g.pressX < x ? x : g.pressX;
    const float ymin = g.pressY < y ? g.pressY : y;
    const float ymax = g.pressY < y ? y : g.pressY;
    // A band on the press row or column zooms nothing; it stays until the next redraw.
    if (xmax == xmin || ymax == ymin) return true;
    // Single precision: the box fills the picture in the tighter direction.
    float s = c.picture.Width() / (xmax - xmin);
    const float t = c.picture.Height() / (ymax - ymin);
    if (t < s) s = t;
    Board& board = *c.model.board;
    panCoordinates(board, c.model.view, -xmin, -ymin);
    c.sink.redraw();
    // Refused beyond the zoom limits: the pan stays.
    ZoomAbout(board, c.model.view, s, 0, 0);
    endRelease(g, c);
    return true;
}

}  // namespace quillon
