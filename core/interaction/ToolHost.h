#pragma once
// What the mouse tools need of the viewer: its model read-only, the board picture, and the named
// operations they call. The viewer implements it.
#include "display/DrawingSurface.h"
#include "model/BoardModel.h"

namespace quillon {

class ToolHost {
public:
    virtual ~ToolHost() = default;

    virtual const BoardModel& model() const = 0;
    virtual DrawingSurface& picture() = 0;
    // The board picture changed outside a Redraw (the rubber band) and must be shown again.
    virtual void pictureChanged() = 0;
    // The check box chkEnableRightMouse.
    virtual bool rightMouseEnabled() const = 0;

    virtual void PanBy(float dx, float dy) = 0;  // ends with Redraw
    virtual bool ZoomAbout(float factor, float cx, float cy) = 0;
    virtual void Redraw() = 0;
    // Pick at (px, py) and write the read-out to the status bar (Pick.h).
    virtual void ReportPinOrNailAt(float px, float py) = 0;
    virtual void ReportPartAt(float px, float py) = 0;
    virtual void ClearNailMarks() = 0;
    virtual void ShowNailDetail() = 0;
};

}  // namespace quillon
