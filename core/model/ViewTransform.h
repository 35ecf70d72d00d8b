#pragma once
// View changes without a view matrix: every stored coordinate of both faces is rewritten in place.
// Arrays are walked in one fixed order: outline, topPins, bottomPins, topParts, bottomParts,
// topNails, bottomNails, and the board centre last.
#include "model/BoardModel.h"

namespace quillon {

// The zoom is carried out only while the new scale stays strictly between these.
inline constexpr double kMinZoomProduct = 30;
inline constexpr double kMaxZoomProduct = 256000;

// Scales the view by factor about (cx, cy). Returns false, changing nothing, when
// factor x zoomScale would leave the open range (30, 256000). Does not redraw.
bool ZoomAbout(BoardModel& model, float factor, float cx, float cy);

// Adds (dx, dy) to every stored coordinate and to the centre; the caller redraws.
void PanCoordinates(BoardModel& model, float dx, float dy);

// The factor that brings back the last load's framing in a picture of W x H twips, stored in
// single precision as the zoom takes it.
float ZoomToFitFactor(const BoardModel& model, float W, float H);

// The pan that puts the centre of the board's extent in the middle of a W x H picture.
float CentringPanX(const BoardModel& model, float W);
float CentringPanY(const BoardModel& model, float H);

// Mirrors the view about x = W / 2 and shows the other face. Does not redraw.
void TurnBoard(BoardModel& model, float W);

// A quarter turn counter-clockwise on screen about the display origin: (x, y) -> (y, -x).
// Exact, so four of them give back every stored value. Does not redraw or re-centre.
void RotateBoard(BoardModel& model);

}  // namespace quillon
