#pragma once
// The ink of a text painted white into a transparent mask, as runs of pixels. The text is drawn
// without antialiasing, so a pixel is either ink or not; half opaque counts as ink.
#include <QImage>
#include <cstdint>

namespace quillon::raster {

// Calls run(x, y, length) for each run of ink in the rows top to top + rows - 1 of the mask, y
// counted from top.
template <typename F>
void forEachInkRun(const QImage& mask, int top, int rows, F run) {
    const int width = mask.width();
    for (int y = 0; y < rows; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(mask.constScanLine(top + y));
        for (int x = 0; x < width;) {
            if (qAlpha(row[x]) < 128) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && qAlpha(row[x]) >= 128) ++x;
            run(start, y, x - start);
        }
    }
}

}  // namespace quillon::raster
