#include "interaction/NailNetTool.h"

#include "interaction/Pick.h"

namespace quillon {

bool NailNetTool::release(PointerGesture& g, ToolContext& c, int button) {
    if (button == kLeftButton) return false;
    if (!enabled_) {
        endRelease(g, c);
        return true;
    }
    BoardModel& m = c.model;
    m.marks.ClearNailMarks(*m.board, m.settings);
    // A pin under the pointer is toggled too, and read out unless a nail is.
    const PickResult picked = ReportPinOrNailAt(m, g.pressX, g.pressY);
    if (picked.hit) c.sink.showPick(picked);
    // No nail under the pointer: no window and no redraw.
    if (!picked.hit || picked.kind != RecordKind::Nail) return true;
    if (const auto detail = nailDetailOf(m)) c.sink.showNailDetail(*detail);
    endRelease(g, c);
    return true;
}

}  // namespace quillon
