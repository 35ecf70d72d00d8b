/*
 * Maps a palette index to its RGB value by table lookup.
 */
#include "model/Palette.h"

#include <array>

namespace quillon {

QRgb qbColor(PaletteIndex index) {
    static constexpr std::array<QRgb, 16> kPalette = {
        qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
    };
    // The low four bits pick the entry, so the lookup stays inside the table: 16 gives 0 and -1
    // gives 15.
    return kPalette[static_cast<unsigned>(index) & 15u];
}

}  // namespace quillon
