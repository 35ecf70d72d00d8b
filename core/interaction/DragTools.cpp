#include "interaction/DragTools.h"

namespace quillon {

void endRelease(PointerGesture& g, ToolHost& host) {
    g.doubleClicked = false;
    host.Redraw();
}

bool PanTool::move(const PointerGesture& g, ToolHost& host, int buttons, float x, float y) {
    if (buttons != kLeftButton) return false;
    host.PanBy(x - g.lastX, y - g.lastY);
    return true;
}

bool BoxZoomTool::press(PointerGesture& g, ToolHost& host, int button) {
    if (button != kRightButton) return false;
    host.picture().setPicture(g.savedImage);
    return true;
}

bool BoxZoomTool::move(PointerGesture& g, ToolHost& host, int buttons, float x, float y) {
    if (buttons != kRightButton) return false;
    DrawingSurface& picture = host.picture();
    // Off the persistent image: the clear takes the last band away, so the screen shows the
    // picture of the press, and the new band goes over it in the fore colour.
    picture.setAutoRedraw(false);
    picture.Cls();
    picture.Box(g.pressX, g.pressY, x, y);
    g.dragging = true;
    picture.setAutoRedraw(true);
    host.pictureChanged();
    return true;
}

bool BoxZoomTool::release(PointerGesture& g, ToolHost& host, int button, float x, float y) {
    if (button == kLeftButton || !g.dragging) return false;
    const float xmin = g.pressX < x ? g.pressX : x;
    const float xmax = g.pressX < x ? x : g.pressX;
    const float ymin = g.pressY < y ? g.pressY : y;
    const float ymax = g.pressY < y ? y : g.pressY;
    // A band on the press row or column zooms nothing; it stays until the next redraw.
    if (xmax == xmin || ymax == ymin) return true;
    // Single precision: the box fills the picture in the tighter direction.
    float s = host.picture().Width() / (xmax - xmin);
    const float t = host.picture().Height() / (ymax - ymin);
    if (t < s) s = t;
    host.PanBy(-xmin, -ymin);
    // Refused beyond the zoom limits: the pan stays.
    host.ZoomAbout(s, 0, 0);
    endRelease(g, host);
    return true;
}

}  // namespace quillon
