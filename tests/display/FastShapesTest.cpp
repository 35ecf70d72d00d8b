// The fast ways of drawing a layer's many small shapes give exactly the pixels of the plain calls:
// a nail's diamond in one call against its four lines, a pen's circles against Circle; at many
// sub-pixel positions, across the borders and far outside, for small and large sizes, and after
// the image's row stride changes; and a row fill sets exactly its pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "PixelProbe.h"
#include "display/CirclePen.h"
#include "display/DrawingSurface.h"
#include "display/PixelRaster.h"
#include "display/ShapePen.h"
#include "model/Palette.h"

namespace quillon {
namespace {

// Draws the diamond both ways, one into each surface.
void drawBoth(DrawingSurface& diamond, DrawingSurface& lines, float x, float y, float s, QRgb c) {
    const float top = y - s, left = x - s, bottom = y + s, right = x + s;
    diamond.diamond(x, y, top, left, bottom, right, c);
    lines.Line(x, top, left, y, c);
    lines.Line(left, y, x, bottom, c);
    lines.Line(x, bottom, right, y, c);
    lines.Line(right, y, x, top, c);
}

TEST(DrawingSurfaceDiamond, SamePixelsAsItsFourLinesEverywhere) {
    DrawingSurface diamond;
    DrawingSurface lines;
    // Half-diagonals in twips: a point, under a pixel, a few pixels, beyond the stamp's reach
    // (70 px), and negative (the vertices swap sides).
    const float sizes[] = {0.0f, 7.0f, 15.0f, 37.5f, 75.0f, 112.3f, 1050.0f, -40.0f};
    // Two ratios: the second image has another row stride, so every stamp is made again.
    for (const double dpr : {1.0, 1.25}) {
        test::setUpSurface(diamond, 40, 30, dpr);
        test::setUpSurface(lines, 40, 30, dpr);
        for (const float s : sizes) {
            int n = 0;
            for (float y = -700.0f; y < 1150.0f; y += 7.3f) {
                for (float x = -700.0f; x < 1300.0f; x += 9.1f) {
                    drawBoth(diamond, lines, x, y, s, qbColor(PaletteIndex(++n % 15 + 1)));
                    ASSERT_EQ(diamond.currentX(), lines.currentX());
                    ASSERT_EQ(diamond.currentY(), lines.currentY());
                }
            }
            ASSERT_EQ(diamond.persistentImage(), lines.persistentImage())
                << "half-diagonal " << s << " ratio " << dpr;
            EXPECT_GT(test::countNot(diamond.persistentImage(), 0xFF000000), 0);
        }
    }
}

// Each small diamond alone (overlapping ones would hide a pixel left out), at every ninth of a
// pixel: the stamps of up to four pixels set in four stores give their lines' pixels.
TEST(DrawingSurfaceDiamond, EachSmallDiamondAloneIsItsFourLines) {
    DrawingSurface diamond;
    DrawingSurface lines;
    for (const double dpr : {1.0, 1.25, 2.0}) {
        test::setUpSurface(diamond, 20, 20, dpr);
        test::setUpSurface(lines, 20, 20, dpr);
        const float pixel = float(15.0 / dpr);
        for (const float s : {0.0f, 3.0f, 7.0f, 11.0f, 15.0f, 22.0f, 30.0f})
            for (int i = 0; i < 81; ++i) {
                const float x = 150 + pixel * float(i % 9) / 9, y = 150 + pixel * float(i / 9) / 9;
                diamond.Cls();
                lines.Cls();
                drawBoth(diamond, lines, x, y, s, 0xFFFF0000);
                ASSERT_EQ(diamond.persistentImage(), lines.persistentImage())
                    << "half-diagonal " << s << " ratio " << dpr << " at " << x << "," << y;
            }
    }
}

TEST(DrawingSurfaceShapePen, SamePixelsAsBoxAndDiamondAndLeavesThePosition) {
    DrawingSurface pen;
    DrawingSurface shapes;
    test::setUpSurface(pen, 40, 30, 1.25);
    test::setUpSurface(shapes, 40, 30, 1.25);
    pen.setCurrentPosition(12, 34);
    const DrawingSurface::ShapePen p = pen.shapePen();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    int n = 0;
    for (const float s : {0.0f, 15.0f, 112.3f, -40.0f, 1e9f, nan}) {
        for (float y = -300.0f; y < 750.0f; y += 37.3f) {
            for (float x = -300.0f; x < 900.0f; x += 29.1f) {
                const QRgb c = qbColor(PaletteIndex(++n % 15 + 1));
                p.box(x, y, x + 3 * s, y - s, c);
                shapes.Box(x, y, x + 3 * s, y - s, c);
                p.diamond(x, y, y - s, x - s, y + s, x + s, c);
                shapes.diamond(x, y, y - s, x - s, y + s, x + s, c);
            }
        }
    }
    EXPECT_EQ(pen.persistentImage(), shapes.persistentImage());
    EXPECT_EQ(pen.currentX(), 12);
    EXPECT_EQ(pen.currentY(), 34);
}

TEST(DrawingSurfaceDiamond, FarAndNonFiniteCoordinatesDrawWhatTheLinesDraw) {
    DrawingSurface diamond;
    DrawingSurface lines;
    test::setUpSurface(diamond, 40, 30);
    test::setUpSurface(lines, 40, 30);
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float cases[][3] = {{300, 200, 1e9f},  {-1e9f, 200, 2e9f}, {300, 200, inf},
                              {nan, 200, 75},    {300, nan, 75},     {300, 200, nan},
                              {1e30f, 1e30f, 1}, {300, -3e9f, 3e9f}};
    for (const auto& c : cases) drawBoth(diamond, lines, c[0], c[1], c[2], 0xFFFF0000);
    EXPECT_EQ(diamond.persistentImage(), lines.persistentImage());
}

TEST(DrawingSurfaceCirclePen, SamePixelsAsCircleEverywhere) {
    DrawingSurface pen;
    DrawingSurface circles;
    // Every stamp size a pen unrolls (radius 0 to 4 pixels at ratio 1), and others.
    // clang-format off
    const float radii[] = {0.0f,  7.0f,   15.0f, 22.5f, 37.5f,
                           45.0f, 60.0f,  112.3f, -40.0f, 1e9f,
                           std::numeric_limits<float>::quiet_NaN()};
    // clang-format on
    for (const double dpr : {1.0, 1.25}) {
        test::setUpSurface(pen, 40, 30, dpr);
        test::setUpSurface(circles, 40, 30, dpr);
        for (const float r : radii) {
            pen.circlePen(r).withFixedStamp([&](const auto& p) {
                // Pins are culled to the centres strictly inside the surface; those in the pen's
                // inside box are drawn with no test at all.
                const float w = pen.Width(), h = pen.Height();
                const auto inside = p.inside(w, h);
                std::vector<std::pair<float, float>> points;
                for (float y = -300.0f; y < 750.0f; y += 7.3f)
                    for (float x = -300.0f; x < 900.0f; x += 9.1f) points.emplace_back(x, y);
                // The box's edges to the last bit, where a wrong threshold would show.
                const float inf = std::numeric_limits<float>::infinity();
                for (const float ex : {inside.xLo, inside.xHi, w / 2})
                    for (const float ey : {inside.yLo, inside.yHi, h / 2})
                        for (const float x :
                             {std::nextafter(ex, -inf), ex, std::nextafter(ex, inf)})
                            for (const float y :
                                 {std::nextafter(ey, -inf), ey, std::nextafter(ey, inf)})
                                points.emplace_back(x, y);
                // A circle in the box lies wholly in the image: as many pixels as in the middle.
                DrawingSurface scratch;
                test::setUpSurface(scratch, 40, 30, dpr);
                scratch.Circle(w / 2, h / 2, r, 0xFFFFFFFF);
                const int whole = test::countNot(scratch.persistentImage(), 0xFF000000);
                for (size_t k = points.size() - 27; k < points.size(); ++k) {
                    const auto [x, y] = points[k];
                    if (!inside.contains(x, y)) continue;
                    scratch.Cls();
                    scratch.Circle(x, y, r, 0xFFFFFFFF);
                    ASSERT_EQ(test::countNot(scratch.persistentImage(), 0xFF000000), whole)
                        << x << " " << y;
                }
                int n = 0;
                for (const auto& [x, y] : points) {
                    const QRgb c = qbColor(PaletteIndex(++n % 15 + 1));
                    const bool culledIn = 0 < x && x < w && 0 < y && y < h;
                    if (inside.contains(x, y)) {
                        ASSERT_TRUE(culledIn) << x << " " << y;
                        p.drawInside(x, y, c);
                    } else if (culledIn) {
                        p.draw(x, y, c);
                    }
                    if (culledIn) circles.Circle(x, y, r, c);
                }
            });
            ASSERT_EQ(pen.persistentImage(), circles.persistentImage())
                << "radius " << r << " ratio " << dpr;
        }
    }
}

// A row fill, a box's side, sets its pixels and no other, from any start and at any length.
TEST(PixelRasterFillRow, SetsExactlyTheRowGiven) {
    for (int start = 0; start < 5; ++start)
        for (int n = 0; n <= 40; ++n) {
            std::vector<uint32_t> row(64, 0);
            raster::fillRow(row.data() + start, n, 7);
            for (int i = 0; i < 64; ++i)
                ASSERT_EQ(row[size_t(i)], i >= start && i < start + n ? 7u : 0u)
                    << "start " << start << ", " << n << " pixels, at " << i;
        }
}

}  // namespace
}  // namespace quillon
