#pragma once
#include <QColor>
#include <cstdint>

namespace quillon {

// An index 0..15 into the classic 16-colour palette; records keep the index, drawing turns it
// into a colour.
using PaletteIndex = int16_t;

// The classic 16-colour palette. Indices outside 0..15 wrap, as the palette has only 16 entries.
QRgb qbColor(PaletteIndex index);

// The outline is pure red, never taken from the palette.
inline constexpr QRgb kOutlineColor = 0xFFFF0000;

}  // namespace quillon
