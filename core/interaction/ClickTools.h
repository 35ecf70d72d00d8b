#pragma once
// The tools of a click, a double-click and the wheel on the board picture. Each handles the
// events that are its own and says so.
#include "interaction/PointerGesture.h"
#include "interaction/ToolHost.h"

namespace quillon {

// Left click (released where it went down, and not the release of a double-click): picks the pin
// and nail under the press point, and the part there when no pin or nail mark list changed.
class PickTool {
public:
    bool release(PointerGesture& g, ToolHost& host, int button, float x, float y);
};

// Right or middle click without a band: with the right-mouse function on, the nail under the
// press point alone is marked and its net listed in the nail detail window.
class NailNetTool {
public:
    bool release(PointerGesture& g, ToolHost& host, int button);
};

// Double-click: zooms by 2 (left button) or 0.5 (any other) about the pointer; the release that
// follows redraws.
class DoubleClickZoomTool {
public:
    bool doubleClick(PointerGesture& g, ToolHost& host);
};

// The wheel zooms about the pointer, by the square root of 2 a notch of 120 units, in when turned
// away from the user. Smaller steps add up; a turn the other way starts afresh.
class WheelZoomTool {
public:
    static constexpr int kNotch = 120;
    bool wheel(ToolHost& host, float x, float y, int angle);

private:
    long long pending_ = 0;  // units turned since the last zoom, less than a notch
};

}  // namespace quillon
