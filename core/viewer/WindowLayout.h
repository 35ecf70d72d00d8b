#pragma once
// Where the board picture and the navigator go when the main window changes size. All sizes are
// twips. A step whose result cannot be set (a negative height while minimised, a zero divisor) is
// skipped, and the next step still runs.
#include <optional>

namespace quillon {

struct TwipsRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    bool operator==(const TwipsRect&) const = default;
};

// The board picture and the navigator as the main window creates them.
inline constexpr TwipsRect kPictureCreated{120, 600, 8895, 6135};
inline constexpr TwipsRect kNavigatorCreated{1320, 720, 1815, 1455};

// Room kept below the board picture besides the status bar.
inline constexpr float kPictureBottomAllowance = 650;

// The main window as created (outer size, frame included, and place), and the status bar's height.
inline constexpr TwipsRect kFormCreated{165, 450, 9240, 7260};
inline constexpr float kStatusBarHeight = 375;

// The board picture after a resize of a window of outer size formWidth x formHeight, with the
// status bar statusHeight high. Its top stays where it is.
TwipsRect layOutBoardPicture(const TwipsRect& picture, float formWidth, float formHeight,
                             float statusHeight);

// The navigator at the first resize: at the board picture's top-left corner (left 10), the size
// of the picture shrunk by the whole number k = picture height / navigator height.
TwipsRect placeNavigator(const TwipsRect& navigator, const TwipsRect& picture);

// The first-resize block runs while the navigator's left edge is not at its laid-out place.
inline constexpr float kNavigatorLeft = 10;

}  // namespace quillon
