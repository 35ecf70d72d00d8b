#pragma once
// What an exported picture shows: the board picture as it stands (the view, the marks, the
// labels), or the whole face fitted, of either face, at a chosen pixel size. The picture keeps
// the board picture's look at any size: a larger picture is the same picture drawn at a higher
// device pixel ratio, as a HiDPI screen would draw it, so that it stays sharp.
//
// The board picture's records are never changed: a view that differs from the one shown (the
// other face, the whole face, a picture of another shape) is made on a copy of the model, by the
// same view transforms the viewer uses.
#include <QSize>
#include <optional>

#include "model/BoardModel.h"

namespace quillon {

class DrawingSurface;

enum class Framing {
    View,       // the board picture as it is shown
    WholeFace,  // every shape of the face, fitted into the picture as a fit frames the board
};

struct PictureRequest {
    Framing framing = Framing::View;
    std::optional<Side> face;  // none: the face shown
    QSize pixels;              // not valid: the board picture's own device pixels
};

class ExportScene {
public:
    // A picture of the board shown in the picture (the viewer's model and board picture).
    // A picture of another shape than the board picture's shows the same view, centred, with
    // more of the board beside it.
    ExportScene(const BoardModel& shown, const DrawingSurface& picture,
                const PictureRequest& request);

    const BoardModel& model() const { return copy_ ? *copy_ : shown_; }
    // The picture's outer size in twips and the device it is drawn for.
    float width() const { return width_; }
    float height() const { return height_; }
    double logicalDpi() const { return dpi_; }
    double devicePixelRatio() const { return dpr_; }
    // The picture's size in device pixels.
    QSize pixels() const { return pixels_; }

private:
    BoardModel& copy();

    const BoardModel& shown_;
    std::optional<BoardModel> copy_;
    float width_ = 0;
    float height_ = 0;
    double dpi_ = 96;
    double dpr_ = 1;
    QSize pixels_;
};

// The largest picture made, each way: what a drawing surface holds.
inline constexpr int kMaxPicturePixels = 32767;

}  // namespace quillon
