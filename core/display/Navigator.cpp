#include "display/Navigator.h"

namespace quillon {

void DrawNavigator(const BoardModel& model, DrawingSurface& navigator, float W, float H) {
    navigator.Cls();
    const float nw = navigator.Width();
    const float nh = navigator.Height();
    if (model.showingTop) {
        navigator.setPicture(model.navigatorImage);
    } else {
        // Seen from below: the image point at x lands at nw - x.
        navigator.setPicture(std::nullopt);
        if (model.navigatorImage)
            navigator.PaintPicture(*model.navigatorImage, QRectF(0, 0, nw, nh),
                                   QRectF(nw, 0, -nw, nh));
    }
    // A display point of the board picture, as a point of the load-time framing: the board
    // centre goes to the navigator's middle, distances shrink by 0.9 * nw / (zoomScale *
    // boardWidth) across and the like down.
    const double k = 0.9 / (static_cast<double>(model.zoomScale) * model.boardWidth);
    const double m = 0.9 / (static_cast<double>(model.zoomScale) * model.boardHeight);
    const auto fx = [&](double x) { return (0.5 - (model.centerX - x) * k) * nw; };
    const auto fy = [&](double y) { return (0.5 - (model.centerY - y) * m) * nh; };
    navigator.Box(static_cast<float>(fx(0)), static_cast<float>(fy(0)), static_cast<float>(fx(W)),
                  static_cast<float>(fy(H)));
}

}  // namespace quillon
