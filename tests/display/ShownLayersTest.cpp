// The View menu's layers in the board picture: a hidden layer is not drawn, the others are drawn
// as ever. A picture of 600 x 400 pixels at 96 dpi, pins and nails of 5 pixels (75 twips).
#include <gtest/gtest.h>

#include "BoardBuilder.h"
#include "PixelProbe.h"
#include "display/BoardRenderer.h"
#include "model/BoardModel.h"
#include "model/Palette.h"

namespace quillon {
namespace {

constexpr QRgb kYellow = 0xFFFFFF00;

// A picked pin (green, labelled), a part box in its normal grey, a found nail (magenta,
// labelled), apart from each other.
BoardModel board() {
    BoardModel m;
    m.board.emplace();
    m.view.zoomScale = 75 * 130;
    m.view.showingTop = true;
    Board& b = *m.board;
    b.outline = {{150, 150, 0, 1}, {300, 150, 0, 1}};
    test::addPin(b, Side::Top, 1500, 1500, 10);
    test::addPart(b, Side::Top, 3000, 3000, 4500, 4000, 8, QStringLiteral("U1"));
    test::addNail(b, Side::Top, 6000, 1500, 13, QStringLiteral("N7"));
    b.bottom.pins.makePlaceholder();
    b.bottom.parts.makePlaceholder();
    b.bottom.nails.makePlaceholder();
    return m;
}

}  // namespace

TEST(ShownLayers, AHiddenLayerIsNotDrawnAndTheOthersAreAsEver) {
    const struct {
        const char* name;
        Layer layer;
        QRgb gone;  // the colour of the layer's shapes, or of the labels
    } cases[] = {
        {"pins", Layer::Pins, qbColor(10)},
        {"parts", Layer::Parts, qbColor(8)},
        {"nails", Layer::Nails, qbColor(13)},
        {"labels", Layer::Labels, kYellow},
    };
    const auto draw = [](const BoardModel& m, bool partNames) {
        DrawingSurface picture;
        test::setUpSurface(picture, 600, 400);
        picture.setForeColor(kYellow);
        BoardRenderer().drawBoard(m, partNames, picture);
        return picture.copyImage();
    };
    const BoardModel all = board();
    const QImage everything = draw(all, true);
    for (const auto& c : cases)
        ASSERT_FALSE(test::pixelsOf(everything, c.gone).empty()) << c.name << " drawn when shown";
    for (const auto& c : cases) {
        BoardModel m = board();
        m.shown[c.layer] = false;
        const QImage image = draw(m, true);
        EXPECT_TRUE(test::pixelsOf(image, c.gone).empty()) << c.name;
        EXPECT_FALSE(test::pixelsOf(image, kOutlineColor).empty()) << "the outline stays";
        for (const auto& other : cases) {
            if (other.layer == c.layer || other.gone == kYellow || c.gone == kYellow) continue;
            EXPECT_EQ(test::pixelsOf(image, other.gone), test::pixelsOf(everything, other.gone))
                << other.name << " with " << c.name << " hidden";
        }
    }
    // Everything hidden but the outline: the outline alone.
    BoardModel none = board();
    none.shown = {false, false, false, false};
    const QImage outline = draw(none, true);
    EXPECT_EQ(test::countNot(outline, 0xFF000000),
              int(test::pixelsOf(outline, kOutlineColor).size()));
}

}  // namespace quillon
