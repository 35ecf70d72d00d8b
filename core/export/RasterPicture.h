#pragma once
// An exported picture as pixels: drawn by the board picture's own renderer onto a drawing
// surface of the scene's size and device, so that at the board picture's own size it is the
// picture on the screen, pixel for pixel.
#include <QImage>

#include "display/PictureLook.h"

namespace quillon {

class ExportScene;

// The picture, exactly scene.pixels() large, its resolution 96 dpi times the scene's device
// pixel ratio (so that it is placed at the board picture's size). Null when it cannot be made.
QImage renderPicture(const ExportScene& scene, const PictureLook& look, bool showPartNames);

}  // namespace quillon
