#include "interaction/WheelZoomTool.h"

#include <cmath>

#include "model/ViewTransform.h"

namespace quillon {

bool WheelZoomTool::wheel(ToolContext& c, float x, float y, int angle) {
    if (angle == 0) return false;
    if ((pending_ > 0 && angle < 0) || (pending_ < 0 && angle > 0)) pending_ = 0;
    pending_ += angle;
    const long long notches = pending_ / kNotch;
    if (notches == 0) return true;  // a part of a notch: wait for the rest
    pending_ -= notches * kNotch;
    // A huge turn overflows to infinity, which the zoom's limits refuse.
    const auto factor = static_cast<float>(std::pow(std::sqrt(2.0), double(notches)));
    ZoomAbout(*c.model.board, c.model.view, factor, x, y);
    c.sink.redraw();
    return true;
}

}  // namespace quillon
