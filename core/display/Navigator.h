#pragma once
// The navigator: the board outline as framed at the last load, and over it the view frame, the
// part of that framing the board picture shows now.
#include "model/BoardModel.h"
#include "display/DrawingSurface.h"

namespace quillon {

// Clears the navigator, shows navigatorImage as its background (painted mirrored on the bottom
// face) and outlines the view frame in the navigator's fore colour. W and H are the board
// picture's Width and Height. Changes nothing in the model.
void DrawNavigator(const BoardModel& model, DrawingSurface& navigator, float W, float H);

}  // namespace quillon
