#pragma once
// The navigator: the board outline as framed at the last load, and over it the view frame, the
// part of that framing the board picture shows now.
#include <QImage>
#include <optional>
#include <vector>

#include "display/DrawingSurface.h"
#include "model/Records.h"
#include "model/ViewState.h"

namespace quillon {

// The outline as the board shows it, every coordinate divided by divisor: neighbours of one
// group are joined in red, nothing closes the shape.
void drawOutline(const std::vector<OutlinePoint>& outline, double divisor, DrawingSurface& surface);

// The navigator's background, made at the end of a load: the outline shrunk by the whole number
// ratio, in red on the cleared navigator, without a frame. Returns the navigator's image.
QImage paintNavigatorBackground(const std::vector<OutlinePoint>& outline, int ratio,
                                DrawingSurface& navigator);

// Clears the navigator, shows the background (painted mirrored on the bottom face) and outlines
// the view frame in the navigator's fore colour. W and H are the board picture's Width and
// Height. Changes nothing in the model.
void DrawNavigator(const ViewState& view, const std::optional<QImage>& background,
                   DrawingSurface& navigator, float W, float H);

}  // namespace quillon
