// A run of pins whose circles all lie in the image is drawn from its device places with no test
// per pin: the same pixels, labels and position as the pins drawn from their coordinates, for
// every stamp size a pen unrolls and a larger one, with runs that end just inside, on and just
// beyond each edge, and runs holding a pin culled or not a number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "BoardBuilder.h"
#include "PixelProbe.h"
#include "display/BoardRenderer.h"
#include "display/DrawingSurface.h"
#include "model/BoardModel.h"
#include "model/Palette.h"
#include "model/ViewTransform.h"

namespace quillon {
namespace {

constexpr int kWidthPx = 200;  // at ratio 1
constexpr int kHeightPx = 150;

// The pins, one run of 8 x 8 each: patches whose extreme pins fall on every quarter pixel from
// beyond to well inside each edge, and a few in the middle, some of them marked.
void addPatches(Board& board, double dpr, PaletteIndex base) {
    const double twips = 15.0 / dpr;  // per device pixel
    const double w = kWidthPx * dpr, h = kHeightPx * dpr;
    const double side = 7 * 0.9;  // a patch's extent in device pixels
    int k = 0;
    const auto patch = [&](double x0, double y0) {
        for (int i = 0; i < 64; ++i, ++k) {
            const double x = x0 + (i % 8) * 0.9, y = y0 + (i / 8) * 0.9;
            const PaletteIndex color = k % 97 == 0 ? PaletteIndex(12) : base;
            test::addPin(board, Side::Top, x * twips, y * twips, color);
        }
    };
    for (double d = -9; d < 9; d += 0.25) {
        patch(d, h / 2);             // its first column from beyond to inside the left
        patch(w - side - d, h / 3);  // its last column from beyond to inside the right
        patch(w / 2, d);             // the top
        patch(w / 3, h - side - d);  // the bottom
        patch(d, d);                 // a corner
    }
    for (int i = 0; i < 12; ++i) patch(20 + i * 13.3, 30 + i * 7.1);
    // A run with a pin that is not a number, and one with a pin beyond the picture.
    patch(60, 60);
    board.top.pins.places()[board.top.pins.size() - 5].x = std::numeric_limits<double>::quiet_NaN();
    patch(90, 60);
    board.top.pins.places()[board.top.pins.size() - 3].x = -40 * twips;
}

TEST(PinRuns, RunsWhollyInsideDrawWhatTheCoordinatesDraw) {
    for (const double dpr : {1.0, 2.0}) {
        // Radii of 0 to 4 device pixels (each stamp a pen unrolls) and 6 (one it does not).
        for (const double radius : {0.2, 1.1, 2.0, 2.9, 4.2, 6.1}) {
            SCOPED_TRACE(testing::Message() << "ratio " << dpr << ", radius " << radius);
            DrawingSurface surface;
            DrawingSurface navigator;
            test::setUpSurface(surface, kWidthPx, kHeightPx, dpr);
            test::setUpSurface(navigator, 40, 30);
            surface.setForeColor(0xFFFFFF00);
            surface.setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
            BoardModel model;
            model.board.emplace();
            model.view.showingTop = true;
            model.settings.pinSize = 130;
            model.view.zoomScale = int32_t(std::lround(radius * 15 / dpr * 130));
            model.view.boardWidth = 100;
            model.view.boardHeight = 100;
            addPatches(*model.board, dpr, model.settings.baseColor);
            model.board->bottom.pins.makePlaceholder();
            panCoordinates(*model.board, model.view, 0, 0);  // as a load ends: runs bounded
            setDeviceFrame(*model.board, model.view,
                           {surface.deviceGrid(), model.settings.pinSize});
            ASSERT_TRUE(model.board->top.pins.hasDevicePlaces());
            BoardModel coordinates = model;
            coordinates.board->top.pins.places();  // written by hand: the device places go
            ASSERT_FALSE(coordinates.board->top.pins.hasDevicePlaces());

            BoardRenderer renderer;
            const auto draw = [&](const BoardModel& m) {
                surface.Cls();
                renderer.DrawPins(m, surface);
                return std::pair{surface.persistentImage().copy(),
                                 std::pair{surface.currentX(), surface.currentY()}};
            };
            const auto [fromPixels, positionFromPixels] = draw(model);
            const auto [fromCoordinates, positionFromCoordinates] = draw(coordinates);
            EXPECT_EQ(fromPixels, fromCoordinates);
            EXPECT_EQ(positionFromPixels, positionFromCoordinates);
            EXPECT_GT(test::countNot(fromPixels, 0xFF000000), 2000);
        }
    }
}

}  // namespace
}  // namespace quillon
