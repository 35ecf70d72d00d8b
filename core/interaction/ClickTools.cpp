/*
 * Turns clicks, double-clicks and wheel turns into calls on the host, each handler returning
 * whether the event was its own. A double-click zooms at once and leaves a flag in the shared
 * gesture; PickTool's release sees it, picks nothing, and lets endRelease clear it and redraw.
 * Whether a click hit something is read from the text of the mark lists.
 */
#include "interaction/ClickTools.h"

#include <cmath>

#include "interaction/DragTools.h"

namespace quillon {
namespace {

QString joined(const Marks& marks, std::initializer_list<RecordKind> kinds) {
    QString out;
    for (const RecordKind kind : kinds)
        for (const Side side : {Side::Top, Side::Bottom}) out += marks.list(side, kind).text();
    return out;
}

}  // namespace

bool PickTool::release(PointerGesture& g, ToolHost& host, int button, float x, float y) {
    if (button != kLeftButton) return false;
    const Marks& marks = host.model().marks;
    const QString before = joined(marks, {RecordKind::Pin, RecordKind::Nail});
    // The match is exact, so the slightest movement counts as a drag: nothing is picked, but the
    // release still redraws.
    if (x == g.pressX && y == g.pressY && !g.doubleClicked) {
        host.ReportPinOrNailAt(g.pressX, g.pressY);
        // marks refers to the live model, so this text already holds whatever the call above
        // changed.
        if (joined(marks, {RecordKind::Pin, RecordKind::Nail}) == before)
            host.ReportPartAt(g.pressX, g.pressY);
    }
    endRelease(g, host);
    return true;
}

bool NailNetTool::release(PointerGesture& g, ToolHost& host, int button) {
    // With a band drawn, the release belongs to BoxZoomTool.
    if (button == kLeftButton || g.dragging) return false;
    if (!host.rightMouseEnabled()) {
        endRelease(g, host);
        return true;
    }
    // Old nail marks go first, so a non-empty list below can only come from this click.
    host.ClearNailMarks();
    host.ReportPinOrNailAt(g.pressX, g.pressY);
    // No nail under the pointer: no window and no redraw.
    if (joined(host.model().marks, {RecordKind::Nail}).trimmed().isEmpty()) return true;
    host.ShowNailDetail();
    endRelease(g, host);
    return true;
}

bool DoubleClickZoomTool::doubleClick(PointerGesture& g, ToolHost& host) {
    const float factor = g.pressButton == kLeftButton ? 2.0f : 0.5f;
    host.ZoomAbout(factor, g.lastX, g.lastY);
    g.doubleClicked = true;
    return true;
}

bool WheelZoomTool::wheel(ToolHost& host, float x, float y, int angle) {
    if (angle == 0) return false;
    if ((pending_ > 0 && angle < 0) || (pending_ < 0 && angle > 0)) pending_ = 0;
    pending_ += angle;
    const long long notches = pending_ / kNotch;
    if (notches == 0) return true;  // a part of a notch: wait for the rest
    // Division truncates toward zero, so the rest keeps its sign: 250 units zoom two notches and
    // leave 10, -250 leave -10.
    pending_ -= notches * kNotch;
    // A huge turn overflows to infinity, which the zoom's limits refuse.
    const auto factor = static_cast<float>(std::pow(std::sqrt(2.0), double(notches)));
    host.ZoomAbout(factor, x, y);
    host.Redraw();
    return true;
}

}  // namespace quillon
