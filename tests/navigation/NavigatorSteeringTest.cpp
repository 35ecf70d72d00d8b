// The navigator that steers: a point of the navigator centres the board picture on the board
// point the navigator shows there, so that the frame the navigator draws is centred on it. Board
// picture 9000 x 6000 twips, navigator 120 x 80 pixels (1800 x 1200 twips), 96 dpi.
#include <gtest/gtest.h>

#include <algorithm>

#include "PixelProbe.h"
#include "display/Navigator.h"
#include "navigation/NavigatorSteering.h"

namespace quillon {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr float W = 9000, H = 6000, nw = 1800, nh = 1200;

// The load's framing, zoomed in four times about the middle: the frame is a quarter of the
// navigator each way.
ViewState zoomedView() {
    ViewState view;
    view.showingTop = true;
    view.zoomScale = 360;
    view.boardWidth = 90;
    view.boardHeight = 60;
    view.centerX = W / 2;
    view.centerY = H / 2;
    return view;
}

// The middle of the frame the navigator draws, in navigator twips: the middle of the box its
// white pixels span.
std::pair<double, double> frameMiddle(const ViewState& view) {
    DrawingSurface navigator;
    test::setUpSurface(navigator, 120, 80);
    navigator.setForeColor(kWhite);
    DrawNavigator(view, std::nullopt, navigator, W, H);
    const auto white = test::pixelsOf(navigator.copyImage(), kWhite);
    EXPECT_FALSE(white.empty()) << "a frame is drawn";
    int l = 1000, r = -1, t = 1000, b = -1;
    for (const auto& [x, y] : white) {
        l = std::min(l, x), r = std::max(r, x);
        t = std::min(t, y), b = std::max(b, y);
    }
    return {(l + r + 1) / 2.0 * 15, (t + b + 1) / 2.0 * 15};
}

}  // namespace

TEST(NavigatorSteering, TheFrameIsCentredWhereTheNavigatorWasClicked) {
    const struct {
        const char* name;
        bool top;
        double centerX;  // where the board's centre lies before the click
        float nx, ny;
    } cases[] = {
        {"left of the middle", true, W / 2, 450, 600},
        {"lower right", true, W / 2, 1350, 900},
        {"on the bottom face, moved before", false, W / 2 + 1234, 300, 250},
        {"a point twice", true, W / 2, 900, 600},
    };
    for (const auto& c : cases) {
        ViewState view = zoomedView();
        view.showingTop = c.top;
        view.centerX = c.centerX;
        const NavigatorPan pan = panToNavigatorPoint(view, c.nx, c.ny, nw, nh, W, H);
        // PanBy moves the board's centre with every coordinate.
        view.centerX += pan.dx;
        view.centerY += pan.dy;
        const auto [fx, fy] = frameMiddle(view);
        EXPECT_NEAR(fx, c.nx, 15) << c.name;  // within a navigator pixel
        EXPECT_NEAR(fy, c.ny, 15) << c.name;
        // The point of the board shown there is now in the middle of the picture.
        const PicturePoint p = pictureOfNavigatorPoint(view, c.nx, c.ny, nw, nh);
        EXPECT_NEAR(p.x, W / 2, 1e-6) << c.name;
        EXPECT_NEAR(p.y, H / 2, 1e-6) << c.name;
        // Clicked again at the same point, the view stays.
        const NavigatorPan again = panToNavigatorPoint(view, c.nx, c.ny, nw, nh, W, H);
        EXPECT_NEAR(again.dx, 0, 1e-3) << c.name;
        EXPECT_NEAR(again.dy, 0, 1e-3) << c.name;
    }
}

TEST(NavigatorSteering, APointBeyondTheNavigatorCountsAsTheNearestOfItsEdge) {
    const ViewState view = zoomedView();
    const struct {
        float nx, ny, edgeX, edgeY;
    } cases[] = {
        {-500, 600, 0, 600}, {900, 5000, 900, 1200}, {3000, -1, 1800, 0}, {1800, 1200, 1800, 1200}};
    for (const auto& c : cases) {
        const NavigatorPan beyond = panToNavigatorPoint(view, c.nx, c.ny, nw, nh, W, H);
        const NavigatorPan edge = panToNavigatorPoint(view, c.edgeX, c.edgeY, nw, nh, W, H);
        EXPECT_EQ(beyond.dx, edge.dx) << c.nx << "," << c.ny;
        EXPECT_EQ(beyond.dy, edge.dy) << c.nx << "," << c.ny;
    }
}

}  // namespace quillon
