#pragma once
// Left click (released where it went down, and not the release of a double-click): picks the pin
// and nail under the press point, and the part there when neither a pin nor a nail was hit.
#include "interaction/ToolContext.h"

namespace quillon {

class PickTool {
public:
    bool release(PointerGesture& g, ToolContext& c, int button, float x, float y);
};

}  // namespace quillon
