/*
 * Fits a board picture into a rectangle of the painter's device and draws the face in view there
 * as vector shapes. drawVectorPicture works out the scale and the centred page, fills the
 * background and hands a VectorCanvas to drawFace, which works in picture coordinates and leaves
 * scaling and clipping to the canvas. Later layers lie over earlier ones.
 */
#include "export/VectorPicture.h"

#include <QPainter>
#include <algorithm>

#include "display/BoardRenderer.h"
#include "export/ExportScene.h"
#include "export/VectorCanvas.h"
#include "model/BoardModel.h"

namespace quillon {
namespace {

// The face's layers as BoardRenderer draws them, with the same rules for what is drawn and
// labelled: pins only with their centre strictly inside the picture, labels only on marked
// records (and on every part when part names are shown), and no layer the View menu hides.
void drawFace(VectorCanvas& canvas, const BoardModel& model, float W, float H, QRgb textColor,
              bool showPartNames) {
    // The model must hold a board by now; drawVectorPicture asks loaded() before it calls.
    const Board& board = *model.board;
    const Face& face = board.face(model.view.side());
    const Settings& settings = model.settings;
    const double s = BoardRenderer::symbolSize(model);
    const ShownLayers& shown = model.shown;

    canvas.setColor(kOutlineColor);
    const auto& outline = board.outline;
    // Neighbouring points are joined only within one group, so separate contours stay apart. The
    // test i + 1 < size() also holds for an empty outline, where size() - 1 would wrap round.
    for (size_t i = 0; i + 1 < outline.size(); ++i)
        if (outline[i].group == outline[i + 1].group)
            canvas.line(float(outline[i].x), float(outline[i].y), float(outline[i + 1].x),
                        float(outline[i + 1].y));

    const PinRecords& pins = face.pins;
    if (shown.pins && !pins.isPlaceholder()) {
        for (size_t i = 0; i < pins.size(); ++i) {
            const auto x = static_cast<float>(pins.place(i).x);
            const auto y = static_cast<float>(pins.place(i).y);
            if (!(0 < x && x < W && 0 < y && y < H)) continue;
            canvas.setColor(qbColor(pins.color(i)));
            canvas.circle(x, y, s);
            // The circle is already drawn here, so a pin in the base colour loses only its label.
            if (!shown.labels || pins.color(i) == settings.baseColor) continue;
            const PinInfo& info = pins.info(i);
            canvas.text(x, y, board.text(info.part) + u'.' + board.text(info.name), textColor);
        }
    }

    const PartRecords& parts = face.parts;
    if (shown.parts && !parts.isPlaceholder()) {
        for (size_t i = 0; i < parts.size(); ++i) {
            const Box& b = parts.place(i);
            canvas.setColor(qbColor(parts.color(i)));
            canvas.box(float(b.x2), float(b.y2), float(b.x1), float(b.y1));
            // Parts have a base colour of their own. showPartNames adds the names of unmarked
            // parts, but cannot bring labels back when the view hides them.
            if (shown.labels && (parts.color(i) != settings.partBaseColor || showPartNames))
                canvas.text(float(b.x1), float(b.y1), board.text(parts.info(i).name), textColor);
        }
    }

    const NailRecords& nails = face.nails;
    if (shown.nails && !nails.isPlaceholder()) {
        for (size_t i = 0; i < nails.size(); ++i) {
            const Point& at = nails.place(i);
            canvas.setColor(qbColor(nails.color(i)));
            canvas.diamond(at.x, at.y, s);
            // The label starts at the diamond's top tip, s above the nail's centre.
            if (shown.labels && nails.color(i) != settings.baseColor)
                canvas.text(float(at.x), float(at.y - s), board.text(nails.info(i).nail),
                            textColor);
        }
    }
}

}  // namespace

void drawVectorPicture(QPainter& painter, const QRectF& target, const ExportScene& scene,
                       const PictureLook& look, bool showPartNames) {
    const double W = scene.width(), H = scene.height();
    // Written as a negated test so that a NaN size is refused along with zero, before the
    // divisions below.
    if (!(W > 0 && H > 0) || target.isEmpty()) return;
    // The smaller ratio lets both sides fit: a 200 x 100 picture in a 400 x 300 target gets k = 2,
    // a 400 x 200 page and a margin of 50 above and below.
    const double k = std::min(target.width() / W, target.height() / H);
    const QRectF page(target.x() + (target.width() - W * k) / 2,
                      target.y() + (target.height() - H * k) / 2, W * k, H * k);
    painter.save();
    painter.fillRect(page, QColor::fromRgb(look.backColor));
    // A 400 wide page for 800 pixels gives a pen of 0.5 device units.
    const double pixel = page.width() / std::max(1, scene.pixels().width());
    VectorCanvas canvas(painter, k, page.topLeft(), page, pixel);
    canvas.setFont(look.font);
    if (scene.model().loaded())
        drawFace(canvas, scene.model(), scene.width(), scene.height(), look.foreColor,
                 showPartNames);
    painter.restore();
}

}  // namespace quillon
