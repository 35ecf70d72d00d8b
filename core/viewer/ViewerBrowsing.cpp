// The viewer's operations beyond the written behaviour that help a user find their way about the
// board: the read-out under the pointer, the navigator that steers, the reload, the layers shown
// and the colour key.
#include "interaction/Pick.h"
#include "navigation/NavigatorSteering.h"
#include "viewer/Viewer.h"

namespace quillon {

QString Viewer::hoverReadOut(float x, float y) const {
    return lookUpAt(model_, x, y).readOut;
}

void Viewer::centreOnNavigatorPoint(float x, float y) {
    const float nw = navigator_.Width(), nh = navigator_.Height();
    if (!model_.loaded() || !(nw > 0 && nh > 0)) return;
    const NavigatorPan pan =
        panToNavigatorPoint(model_.view, x, y, nw, nh, picture_.Width(), picture_.Height());
    PanBy(pan.dx, pan.dy);
}

bool Viewer::reloadCommand() {
    if (!model_.loaded() || boardFile_.isEmpty()) return false;
    return loads_.start(boardFile_, true);
}

bool Viewer::reloadBoard() {
    if (!model_.loaded() || boardFile_.isEmpty()) return false;
    return loadTold(boardFile_, true);
}

void Viewer::setLayerShown(Layer layer, bool shown) {
    model_.shown[layer] = shown;
    Redraw();
}

std::vector<ColourMeaning> Viewer::colourKey() const {
    return quillon::colourKey(model_.settings, picture_.foreColor(), navigator_.foreColor());
}

}  // namespace quillon
