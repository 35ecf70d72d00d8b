#pragma once
// Double-click: zooms by 2 (left button) or 0.5 (any other) about the pointer; the release that
// follows redraws.
#include "interaction/ToolContext.h"

namespace quillon {

class DoubleClickZoomTool {
public:
    bool doubleClick(PointerGesture& g, ToolContext& c);
};

}  // namespace quillon
