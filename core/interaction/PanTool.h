#pragma once
// Left drag: the board follows the pointer, panned and drawn again whole at every move.
#include "interaction/ToolContext.h"

namespace quillon {

class PanTool {
public:
    // A move with the left button alone held: PanBy the way from the last position.
    bool move(const PointerGesture& g, ToolContext& c, int buttons, float x, float y);
};

}  // namespace quillon
