#pragma once
// The navigator as a way to move about the board: a point of the navigator names the point of
// the board that the navigator's frame shows there, and the view is moved so that the board
// picture is centred on it. A click centres the view on the point; a drag does so at each step,
// so that the frame follows the pointer. Nothing here changes the view: the viewer pans.
#include "model/ViewState.h"

namespace quillon {

struct PicturePoint {
    double x = 0;
    double y = 0;
};

// The point of the board picture (display units) that the navigator shows at (nx, ny), in
// twips of a navigator nw x nh: the inverse of the mapping that places the view frame, so that
// it holds for either face and after a rotation as the frame does.
PicturePoint pictureOfNavigatorPoint(const ViewState& view, float nx, float ny, float nw, float nh);

// The pan that puts that point in the middle of a W x H board picture (PanBy's arguments). A
// point beyond the navigator counts as the nearest point of its edge, so that a drag that leaves
// the navigator holds the frame's middle there.
struct NavigatorPan {
    float dx = 0;
    float dy = 0;
};
NavigatorPan panToNavigatorPoint(const ViewState& view, float nx, float ny, float nw, float nh,
                                 float W, float H);

}  // namespace quillon
