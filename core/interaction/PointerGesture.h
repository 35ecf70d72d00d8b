#pragma once
// The state of a mouse gesture on the board picture, from a button going down to its release,
// owned by the mouse tools. Positions are twips of the picture in single precision.
#include <QImage>
#include <optional>

namespace quillon {

// Buttons as the pointer events give them; in a move the value is the set of buttons held, so
// left and right together are 3.
enum PointerButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

struct PointerGesture {
    float pressX = 0;  // where a button last went down; the pick tests this point
    float pressY = 0;
    float lastX = 0;  // the pointer at the end of the last move
    float lastY = 0;
    int pressButton = 0;               // the button that last went down
    bool dragging = false;             // a rubber band has been drawn since the press
    bool doubleClicked = false;        // from a double-click to the end of the next release handled
    std::optional<QImage> savedImage;  // the board picture at the press, under the rubber band
};

}  // namespace quillon
