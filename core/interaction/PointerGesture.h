#pragma once
// The pointer's part of a mouse gesture on the board picture, from a button going down to its
// release, which every tool reads: where the press was, where the pointer last moved, and whether
// a double-click is being handled. State that only one tool needs is that tool's own. Positions
// are twips of the picture in single precision.
namespace quillon {

// Buttons as the pointer events give them; in a move the value is the set of buttons held, so
// left and right together are 3.
enum PointerButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

struct PointerGesture {
    float pressX = 0;  // where a button last went down; the picks test this point
    float pressY = 0;
    float lastX = 0;  // the pointer at the end of the last move
    float lastY = 0;
    int pressButton = 0;         // the button that last went down
    bool doubleClicked = false;  // from a double-click to the end of the next release handled
};

}  // namespace quillon
