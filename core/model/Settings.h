#pragma once
// The tuning constants of the viewer, fixed at start.
#include <array>
#include <cstdint>

#include "model/Palette.h"

namespace quillon {

struct Settings {
    int16_t pinSize = 130;    // radius of a drawn pin = zoomScale / pinSize
    float partMargin = 1.1f;  // part-box margin in pin radii
    int32_t findZoomScale = 4000;
    PaletteIndex baseColor = 7;
    PaletteIndex pickColor = 10;
    std::array<PaletteIndex, 4> findColors = {12, 11, 10, 13};
    PaletteIndex partBaseColor = 8;
    PaletteIndex partPickColor = 10;
};

}  // namespace quillon
