#include "navigation/NavigatorSteering.h"

#include <algorithm>

namespace quillon {

PicturePoint pictureOfNavigatorPoint(const ViewState& view, float nx, float ny, float nw,
                                     float nh) {
    // The frame's mapping is fx(X) = (0.5 - (centerX - X) * k) * nw with
    // k = 0.9 / (zoomScale * boardWidth), and alike down; solved for X.
    const double k = 0.9 / (static_cast<double>(view.zoomScale) * view.boardWidth);
    const double m = 0.9 / (static_cast<double>(view.zoomScale) * view.boardHeight);
    return {view.centerX - (0.5 - double(nx) / nw) / k, view.centerY - (0.5 - double(ny) / nh) / m};
}

NavigatorPan panToNavigatorPoint(const ViewState& view, float nx, float ny, float nw, float nh,
                                 float W, float H) {
    const PicturePoint p =
        pictureOfNavigatorPoint(view, std::clamp(nx, 0.0f, nw), std::clamp(ny, 0.0f, nh), nw, nh);
    return {static_cast<float>(double(W) / 2 - p.x), static_cast<float>(double(H) / 2 - p.y)};
}

}  // namespace quillon
