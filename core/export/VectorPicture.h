#pragma once
// An exported picture as vector shapes, for SVG and PDF: the same layers, in the same order and
// colours, as the board picture's renderer draws them (the outline, the pins with the labels of
// marked ones, the part boxes with their names, the nails with theirs), as lines, circles and
// text onto a painter, clipped to the picture.
#include <QRectF>

#include "display/PictureLook.h"

class QPainter;

namespace quillon {

class ExportScene;

// Draws the scene into target, a rectangle of the painter's device that the picture fills at its
// aspect, centred. The background in the look's back colour; lines one picture pixel wide.
void drawVectorPicture(QPainter& painter, const QRectF& target, const ExportScene& scene,
                       const PictureLook& look, bool showPartNames);

}  // namespace quillon
