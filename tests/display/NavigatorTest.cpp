// The navigator's background and view frame. Board picture 600 x 400 pixels (9000 x 6000
// twips), navigator a fifth of it: 120 x 80 pixels (1800 x 1200 twips), 96 dpi.
#include <gtest/gtest.h>

#include "PixelProbe.h"
#include "display/Navigator.h"
#include "model/Palette.h"
#include "model/ViewState.h"

namespace quillon {
namespace {

using test::Pixel;
using test::pixelsOf;

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr float W = 9000;
constexpr float H = 6000;

class NavigatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::setUpSurface(navigator, 120, 80);
        navigator.setForeColor(kWhite);
        view.showingTop = true;
        // The load's framing: fit scale 100, the picture spans 90 x 60 board units, zoomScale
        // 0.9 times the fit, the board centred in the picture.
        view.zoomScale = 90;
        view.boardWidth = 90;
        view.boardHeight = 60;
        view.centerX = W / 2;
        view.centerY = H / 2;
        // The outline at navigator scale: a mark at the left, as the loader draws it.
        DrawingSurface shot;
        test::setUpSurface(shot, 120, 80);
        shot.Line(150, 150, 450, 150, kOutlineColor);  // pixels (10..30, 10)
        shot.Line(150, 150, 150, 600, kOutlineColor);  // pixels (10, 10..40)
        image = shot.copyImage();
    }

    // The frame's pixels as a box between two pixel corners, clipped to the navigator.
    static std::set<Pixel> boxPixels(int l, int t, int r, int b) {
        std::set<Pixel> out;
        for (int x = l; x <= r; ++x)
            for (int y : {t, b})
                if (x >= 0 && x < 120 && y >= 0 && y < 80) out.insert({x, y});
        for (int y = t; y <= b; ++y)
            for (int x : {l, r})
                if (x >= 0 && x < 120 && y >= 0 && y < 80) out.insert({x, y});
        return out;
    }

    ViewState view;
    std::optional<QImage> image;
    DrawingSurface navigator;
};

TEST_F(NavigatorTest, FrameAfterTheLoadRunsAlongTheBorder) {
    DrawNavigator(view, image, navigator, W, H);
    // Corners (0, 0) and (nw, nh): the right and bottom edges lie just outside the image.
    EXPECT_EQ(pixelsOf(navigator.persistentImage(), kWhite), boxPixels(0, 0, 120, 80));
}

TEST_F(NavigatorTest, ZoomInByTwoHalvesTheFrameAboutTheMiddle) {
    view.zoomScale *= 2;  // the centre stays: the zoom was about the picture's centre
    DrawNavigator(view, image, navigator, W, H);
    EXPECT_EQ(pixelsOf(navigator.persistentImage(), kWhite), boxPixels(30, 20, 90, 60));
}

TEST_F(NavigatorTest, ZoomOutFromTheLoadScaleShowsNoFrame) {
    view.zoomScale /= 2;
    DrawNavigator(view, image, navigator, W, H);
    EXPECT_TRUE(
        pixelsOf(navigator.persistentImage(), kWhite).empty());  // corners at -0.5 and 1.5 nw
}

TEST_F(NavigatorTest, PanningMovesTheFrameTheOtherWay) {
    view.zoomScale *= 2;
    view.centerX -= W / 10;  // the right arrow key moves the board left by a tenth of W
    DrawNavigator(view, image, navigator, W, H);
    // Right by a tenth of the frame's own width (60 pixels).
    EXPECT_EQ(pixelsOf(navigator.persistentImage(), kWhite), boxPixels(36, 20, 96, 60));
}

TEST_F(NavigatorTest, TopFaceShowsTheImageAsItIs) {
    navigator.Line(0, 900, 1800, 900, qRgb(1, 2, 3));  // an earlier frame is cleared away
    DrawNavigator(view, image, navigator, W, H);
    const auto red = pixelsOf(navigator.persistentImage(), kOutlineColor);
    EXPECT_EQ(red, pixelsOf(*image, kOutlineColor));
    EXPECT_TRUE(red.count({10, 10}) && red.count({30, 10}) && red.count({10, 40}));
    EXPECT_TRUE(pixelsOf(navigator.persistentImage(), qRgb(1, 2, 3)).empty());
}

TEST_F(NavigatorTest, BottomFaceShowsTheImageMirrored) {
    view.showingTop = false;
    DrawNavigator(view, image, navigator, W, H);
    std::set<Pixel> mirrored;
    for (const auto& [x, y] : pixelsOf(*image, kOutlineColor)) mirrored.insert({119 - x, y});
    EXPECT_EQ(pixelsOf(navigator.persistentImage(), kOutlineColor), mirrored);
    EXPECT_FALSE(navigator.picture().has_value());
    EXPECT_EQ(pixelsOf(navigator.persistentImage(), kWhite), boxPixels(0, 0, 120, 80));

    // Turning back shows it the right way round again.
    view.showingTop = true;
    DrawNavigator(view, image, navigator, W, H);
    EXPECT_EQ(pixelsOf(navigator.persistentImage(), kOutlineColor),
              pixelsOf(*image, kOutlineColor));
}

TEST_F(NavigatorTest, BottomFaceMirroredAtADevicePixelRatioOfTwo) {
    DrawingSurface hi;
    test::setUpSurface(hi, 120, 80, 2.0);
    hi.setForeColor(kWhite);
    DrawingSurface shot;
    test::setUpSurface(shot, 120, 80, 2.0);
    shot.Line(150, 150, 450, 150, kOutlineColor);
    image = shot.copyImage();
    view.showingTop = false;
    DrawNavigator(view, image, hi, W, H);
    std::set<Pixel> mirrored;
    for (const auto& [x, y] : pixelsOf(*image, kOutlineColor)) mirrored.insert({239 - x, y});
    EXPECT_EQ(pixelsOf(hi.persistentImage(), kOutlineColor), mirrored);
}

}  // namespace
}  // namespace quillon
