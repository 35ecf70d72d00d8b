#pragma once
// The wheel zooms about the pointer, by the square root of 2 a notch of 120 units, in when turned
// away from the user. Smaller steps add up; a turn the other way starts afresh.
#include "interaction/ToolContext.h"

namespace quillon {

class WheelZoomTool {
public:
    static constexpr int kNotch = 120;
    bool wheel(ToolContext& c, float x, float y, int angle);

private:
    long long pending_ = 0;  // units turned since the last zoom, less than a notch
};

}  // namespace quillon
