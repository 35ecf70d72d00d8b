#pragma once
// Twips, the unit of every place and size of the windows and of every stored coordinate: 1440
// to the inch. The one conversion between twips and pixels; DrawingSurface adds the device pixel
// ratio for HiDPI screens.
namespace quillon {

inline constexpr double kTwipsPerInch = 1440.0;

// Logical pixels of a device of logicalDpi dots per inch.
inline double twipsToPixels(double twips, double logicalDpi) {
    return twips * logicalDpi / kTwipsPerInch;
}
inline double pixelsToTwips(double pixels, double logicalDpi) {
    return pixels * kTwipsPerInch / logicalDpi;
}

}  // namespace quillon
