#include "display/Navigator.h"

namespace quillon {

void drawOutline(const std::vector<OutlinePoint>& outline, double divisor,
                 DrawingSurface& surface) {
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        const OutlinePoint& a = outline[i];
        const OutlinePoint& b = outline[i + 1];
        if (a.group != b.group) continue;
        surface.Line(static_cast<float>(a.x / divisor), static_cast<float>(a.y / divisor),
                     static_cast<float>(b.x / divisor), static_cast<float>(b.y / divisor),
                     kOutlineColor);
    }
}

QImage paintNavigatorBackground(const std::vector<OutlinePoint>& outline, int ratio,
                                DrawingSurface& navigator) {
    navigator.setPicture(std::nullopt);
    navigator.Cls();
    drawOutline(outline, ratio, navigator);
    return navigator.copyImage();
}

void DrawNavigator(const ViewState& view, const std::optional<QImage>& background,
                   DrawingSurface& navigator, float W, float H) {
    // The background goes in once, after the clear, not by the clear as well.
    navigator.setPicture(std::nullopt);
    navigator.Cls();
    const float nw = navigator.Width();
    const float nh = navigator.Height();
    if (view.showingTop) {
        navigator.setPicture(background);
    } else {
        // Seen from below: the image point at x lands at nw - x.
        navigator.setPicture(std::nullopt);
        if (background)
            navigator.PaintPicture(*background, QRectF(0, 0, nw, nh), QRectF(nw, 0, -nw, nh));
    }
    // A display point of the board picture, as a point of the load-time framing: the board
    // centre goes to the navigator's middle, distances shrink by 0.9 * nw / (zoomScale *
    // boardWidth) across and the like down.
    const double k = 0.9 / (static_cast<double>(view.zoomScale) * view.boardWidth);
    const double m = 0.9 / (static_cast<double>(view.zoomScale) * view.boardHeight);
    const auto fx = [&](double x) { return (0.5 - (view.centerX - x) * k) * nw; };
    const auto fy = [&](double y) { return (0.5 - (view.centerY - y) * m) * nh; };
    navigator.Box(static_cast<float>(fx(0)), static_cast<float>(fy(0)), static_cast<float>(fx(W)),
                  static_cast<float>(fy(H)));
}

}  // namespace quillon
