/*
 * Checks how the board picture follows the window's size and how the navigator is then sized and
 * placed from that picture, including the cases where a step is skipped.
 */
#include <gtest/gtest.h>

#include "viewer/WindowLayout.h"

using namespace quillon;

namespace {
const TwipsRect kPictureAtCreation{120, 600, 8895, 6135};
const TwipsRect kNavigatorAtCreation{1320, 720, 1815, 1455};
}  // namespace

TEST(WindowLayout, MaximisedWindowAndItsNavigator) {
    const TwipsRect picture = layOutBoardPicture(kPictureAtCreation, 15360, 11520, 375);
    EXPECT_EQ(picture, (TwipsRect{0, 600, 15360, 9895}));
    const TwipsRect nav = placeNavigator(kNavigatorAtCreation, picture);
    EXPECT_EQ(nav.left, 10);
    EXPECT_EQ(nav.top, 600);
    EXPECT_FLOAT_EQ(nav.width, 15360.0f / 7);  // k = 9895 / 1455 = 6.8, rounded to 7
    EXPECT_FLOAT_EQ(nav.height, 9895.0f / 7);
}

TEST(WindowLayout, RestoredToCreationSize) {
    const TwipsRect picture = layOutBoardPicture({0, 600, 15360, 9895}, 9240, 7260, 375);
    EXPECT_EQ(picture, (TwipsRect{0, 600, 9240, 5635}));
}

TEST(WindowLayout, MinimisedWindowSkipsTheHeight) {
    // In the two tests above the height is the window's less 1625 (11520 - 9895, 7260 - 5635).
    // With 300 that would give -1325, so the old height 9895 stays.
    const TwipsRect picture = layOutBoardPicture({0, 600, 15360, 9895}, 2000, 300, 375);
    EXPECT_EQ(picture, (TwipsRect{0, 600, 2000, 9895}));
}

TEST(WindowLayout, TinyPictureLeavesTheNavigatorSize) {
    // 727.5 / 1455 = 0.5 rounds to 0: the size steps fail and are skipped.
    const TwipsRect nav = placeNavigator(kNavigatorAtCreation, {0, 600, 4000, 727.5f});
    EXPECT_EQ(nav, (TwipsRect{10, 600, 1815, 1455}));
}
