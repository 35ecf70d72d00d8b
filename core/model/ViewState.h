#pragma once
// The view of the loaded board: the scale, where the board's centre lies, the face shown, and
// the picture area of the load-time fit. Every view change updates it with the coordinates.
// Beside them, what a reload needs to show a board read again in the same view: the board's own
// size and the quarter turns made since the load.
#include <cstdint>

#include "model/Records.h"

namespace quillon {

struct ViewState {
    int32_t zoomScale = 250;  // display units per board unit, rounded at every zoom
    // Display units per board unit as the stored coordinates stand: the load's scale times the
    // exact factor of every zoom since. zoomScale holds the rounded product, and the two drift
    // apart (61 zoomed out by half is 30 for a scale of 30.5); lengths read back in board units
    // use this one.
    double unitScale = 250;
    double centerX = 0;  // display centre of the board's extent
    double centerY = 0;
    double boardWidth = 0;  // board units that the picture spans at the last load's fit
    double boardHeight = 0;
    bool showingTop = false;
    double extentWidth = 0;  // the board's size in board units (outline, or pins where wider)
    double extentHeight = 0;
    // Since the load, the view is the mirror of a turn when the bottom face is shown, then this
    // many of RotateBoard's quarter turns (a turn after them takes them the other way), besides
    // its scale and centre.
    int quarterTurns = 0;

    Side side() const { return showingTop ? Side::Top : Side::Bottom; }
};

}  // namespace quillon
