#pragma once
// Right or middle click without a band: with the right-mouse function on ("&Enable Right Mouse
// Function", which this tool keeps), the nail under the press point alone is marked and its net
// listed in the nail detail window.
#include "interaction/ToolContext.h"

namespace quillon {

class NailNetTool {
public:
    // The release of any button but the left one that the box zoom did not take.
    bool release(PointerGesture& g, ToolContext& c, int button);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }

private:
    bool enabled_ = false;
};

}  // namespace quillon
