#include "export/ExportScene.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "display/DrawingSurface.h"
#include "display/Twips.h"
#include "export/FaceExtent.h"
#include "model/ViewTransform.h"

namespace quillon {
namespace {

// The fit leaves the same room around the face as the viewer's own fit around the board.
constexpr double kFilled = 0.9;

// Zoom about the origin by factor, then the pan that puts (cx, cy) as zoomed at (tx, ty); the
// zoom is left out where the scale would leave what a view can hold.
ViewSteps zoomAndCentre(const ViewState& view, double factor, double cx, double cy, double tx,
                        double ty) {
    ViewSteps steps;
    const double product = factor * view.zoomScale;
    steps.zoom = std::isfinite(product) && product >= 1 &&
                 product < double(std::numeric_limits<int32_t>::max());
    steps.factor = static_cast<float>(factor);
    double x = cx, y = cy;
    steps.apply(x, y);
    steps.dx = static_cast<float>(tx - x);
    steps.dy = static_cast<float>(ty - y);
    return steps;
}

}  // namespace

ExportScene::ExportScene(const BoardModel& shown, const DrawingSurface& picture,
                         const PictureRequest& request)
    : shown_(shown) {
    const float W = picture.Width();
    const float H = picture.Height();
    const QSize own = picture.persistentImage().size();
    pixels_ = request.pixels.isValid() && !request.pixels.isEmpty() ? request.pixels : own;
    pixels_ = pixels_.boundedTo(QSize(kMaxPicturePixels, kMaxPicturePixels));
    if (pixels_ == own) {
        // The board picture's own grid: the same pixels as on the screen.
        width_ = W;
        height_ = H;
        dpi_ = picture.logicalDpi();
        dpr_ = picture.devicePixelRatio();
    } else if (W > 0 && H > 0 && !pixels_.isEmpty()) {
        // Twips per device pixel: the board picture fits the new one whole, at 96 dpi.
        const double t = std::max(double(W) / pixels_.width(), double(H) / pixels_.height());
        width_ = static_cast<float>(pixels_.width() * t);
        height_ = static_cast<float>(pixels_.height() * t);
        dpi_ = 96;
        dpr_ = pixelsToTwips(1, dpi_) / t;
    }
    if (!shown.loaded()) return;

    const Side face = request.face.value_or(shown.view.side());
    if (face != shown.view.side()) TurnBoard(*copy().board, copy().view, W);
    if (request.framing == Framing::WholeFace) {
        const Extent e = faceExtent(model());
        if (e.empty()) return;
        const double w = e.width(), h = e.height();
        double factor = 1;
        if (w > 0 || h > 0)
            factor = kFilled * std::min(w > 0 ? width_ / w : std::numeric_limits<double>::max(),
                                        h > 0 ? height_ / h : std::numeric_limits<double>::max());
        BoardModel& m = copy();
        applyViewSteps(
            *m.board, m.view,
            zoomAndCentre(m.view, factor, e.centerX(), e.centerY(), width_ / 2.0, height_ / 2.0));
    } else if (width_ != W || height_ != H) {
        // The view centred in the larger picture.
        BoardModel& m = copy();
        panCoordinates(*m.board, m.view, static_cast<float>((double(width_) - W) / 2),
                       static_cast<float>((double(height_) - H) / 2));
    }
}

BoardModel& ExportScene::copy() {
    if (!copy_) {
        copy_ = shown_;
        // Made for the board picture's pixels, not this picture's: the copy is drawn from its
        // coordinates, and the view transforms below need not remake them.
        copy_->board->deviceFrame = {};
    }
    return *copy_;
}

}  // namespace quillon
