#pragma once
// The view of the loaded board: the scale, where the board's centre lies, the face shown, and
// the picture area of the load-time fit. Every view change updates it with the coordinates.
#include <cstdint>

#include "model/Records.h"

namespace quillon {

struct ViewState {
    int32_t zoomScale = 250;  // display units per board unit
    double centerX = 0;       // display centre of the board's extent
    double centerY = 0;
    double boardWidth = 0;  // board units that the picture spans at the last load's fit
    double boardHeight = 0;
    bool showingTop = false;

    Side side() const { return showingTop ? Side::Top : Side::Bottom; }
};

}  // namespace quillon
