#pragma once
// What every mouse tool is handed: the model it reads and changes (the view through the view
// transforms, the colours through the picks and the marks), the board picture, and the sink its
// results go to. The viewer makes one and is the sink.
#include <QString>

#include "display/DrawingSurface.h"
#include "interaction/NailDetail.h"
#include "interaction/Pick.h"
#include "interaction/PointerGesture.h"
#include "model/BoardModel.h"

namespace quillon {

// Where the tools' results go: the viewer passes each on to its window.
class ToolSink {
public:
    virtual ~ToolSink() = default;
    // Panel 1 of the status bar: the read-out of a pick.
    virtual void showReadOut(const QString& text) = 0;
    // What a pick hit: its read-out for panel 1, and the records it names.
    virtual void showPick(const PickResult& picked) { showReadOut(picked.readOut); }
    // The nail detail window, filled and shown.
    virtual void showNailDetail(const NailDetail& detail) = 0;
    // The whole face drawn again into the board picture (Redraw), and shown.
    virtual void redraw() = 0;
    // The board picture changed outside a redraw (the rubber band) and must be shown again.
    virtual void pictureChanged() = 0;
};

// The tools are handed events only while a board is loaded: model.board is always there.
struct ToolContext {
    BoardModel& model;
    DrawingSurface& picture;  // Picture1, in twips
    ToolSink& sink;
};

// The end of every button release handled to its end: the double-click is over, and the board is
// drawn again (which also takes the rubber band away).
inline void endRelease(PointerGesture& g, ToolContext& c) {
    g.doubleClicked = false;
    c.sink.redraw();
}

}  // namespace quillon
