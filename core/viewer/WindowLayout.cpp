/*
 * Both functions adjust a copy of the rectangle they are given and return it, keeping no state
 * between calls.
 */
#include "viewer/WindowLayout.h"

#include "model/Rounding.h"

namespace quillon {

TwipsRect layOutBoardPicture(const TwipsRect& picture, float formWidth, float formHeight,
                             float statusHeight) {
    TwipsRect r = picture;
    r.left = 0;
    if (formWidth >= 0) r.width = formWidth;
    const float height = formHeight - picture.top - statusHeight - kPictureBottomAllowance;
    if (height >= 0) r.height = height;
    return r;
}

TwipsRect placeNavigator(const TwipsRect& navigator, const TwipsRect& picture) {
    TwipsRect r = navigator;
    r.left = kNavigatorLeft;
    r.top = picture.top;
    const auto k =
        navigator.height != 0 ? roundToInt16(picture.height / navigator.height) : std::nullopt;
    // Without a usable k the navigator is moved but keeps its size. A picture 8895 x 6135 and a
    // navigator 1455 high give k = 4, so 2223.75 x 1533.75.
    if (k && *k != 0) {
        const float h = picture.height / float(*k);
        const float w = picture.width / float(*k);
        if (h >= 0) r.height = h;
        if (w >= 0) r.width = w;
    }
    return r;
}

}  // namespace quillon
