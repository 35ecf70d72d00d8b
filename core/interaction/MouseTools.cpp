#include "interaction/MouseTools.h"

namespace quillon {

void MouseTools::MouseDown(int button, float x, float y) {
    gesture_.pressX = x;
    gesture_.pressY = y;
    gesture_.pressButton = button;
    boxZoom_.press(button);
}

void MouseTools::MouseMove(int buttons, float x, float y) {
    // Left and right together, the middle button or none: nothing but the position.
    if (!pan_.move(gesture_, context_, buttons, x, y))
        boxZoom_.move(gesture_, context_, buttons, x, y);
    gesture_.lastX = x;
    gesture_.lastY = y;
}

void MouseTools::MouseUp(int button, float x, float y) {
    // Left: the click; any other: the box zoom after a band, else the click of the net tool.
    if (pick_.release(gesture_, context_, button, x, y)) return;
    if (boxZoom_.release(gesture_, context_, button, x, y)) return;
    nailNet_.release(gesture_, context_, button);
}

void MouseTools::DblClick() {
    doubleClickZoom_.doubleClick(gesture_, context_);
}

void MouseTools::mouseWheel(float x, float y, int angle) {
    wheelZoom_.wheel(context_, x, y, angle);
}

}  // namespace quillon
