#pragma once
// The pointer events of the board picture, handed to the tool whose event each is: a left drag
// pans, a right drag draws a rubber band and zooms to its box, a left click picks, a right or
// middle click lists the net of a nail, a double-click zooms about the pointer, and the wheel
// zooms about the pointer. Each tool is handed the one context and the pointer's gesture, and
// says whether the event was its own. Positions are twips of the picture. Events come only
// while a board is loaded.
#include "interaction/BoxZoomTool.h"
#include "interaction/DoubleClickZoomTool.h"
#include "interaction/NailNetTool.h"
#include "interaction/PanTool.h"
#include "interaction/PickTool.h"
#include "interaction/PointerGesture.h"
#include "interaction/ToolContext.h"
#include "interaction/WheelZoomTool.h"

namespace quillon {

class MouseTools {
public:
    explicit MouseTools(const ToolContext& context) : context_(context) {}

    // A button went down (PointerButton). The pointer's last position is not touched.
    void MouseDown(int button, float x, float y);
    // The pointer moved with the set of buttons held (0 for none).
    void MouseMove(int buttons, float x, float y);
    // A button was released.
    void MouseUp(int button, float x, float y);
    // A double-click: comes after the first click's press and release, in place of the second
    // press, and is followed by the second release.
    void DblClick();
    // The wheel turned by angle units (120 a notch, positive away from the user) at (x, y).
    void mouseWheel(float x, float y, int angle);

    const PointerGesture& gesture() const { return gesture_; }
    // Whether a rubber band has been drawn since the last press.
    bool dragging() const { return boxZoom_.dragging(); }
    // "&Enable Right Mouse Function": a right or middle click lists the net of a nail when on.
    void setRightMouseEnabled(bool enabled) { nailNet_.setEnabled(enabled); }
    bool rightMouseEnabled() const { return nailNet_.enabled(); }

private:
    ToolContext context_;
    PointerGesture gesture_;
    PanTool pan_;
    BoxZoomTool boxZoom_;
    PickTool pick_;
    NailNetTool nailNet_;
    DoubleClickZoomTool doubleClickZoom_;
    WheelZoomTool wheelZoom_;
};

}  // namespace quillon
