/*
 * Gathers the bounds of a face's shapes, or of a printed page's lines, by adding point after point
 * to an Extent that starts out empty.
 */
#include "export/FaceExtent.h"

#include "display/BoardRenderer.h"
#include "model/BoardModel.h"
#include "print/PrintedBoard.h"

namespace quillon {

Extent faceExtent(const BoardModel& model) {
    Extent e;
    if (!model.loaded()) return e;
    const Board& board = *model.board;
    for (const OutlinePoint& p : board.outline) e.add(p.x, p.y);
    const Face& face = board.face(model.view.side());
    // A symbol reaches this far from its centre each way, so with a reach of 5 a pin at 100 covers
    // 95 to 105.
    const double s = BoardRenderer::symbolSize(model);
    if (!face.pins.isPlaceholder())
        for (const Point& p : face.pins.places()) e.add(p.x, p.y, s);
    if (!face.parts.isPlaceholder())
        for (const Box& b : face.parts.places()) {
            // Two opposite corners suffice, in either order.
            e.add(b.x1, b.y1);
            e.add(b.x2, b.y2);
        }
    if (!face.nails.isPlaceholder())
        for (const Point& p : face.nails.places()) e.add(p.x, p.y, s);
    return e;
}

Extent printedExtent(const PrintedBoard& board) {
    Extent e;
    for (const PrintedBoard::Point& p : board.outline) e.add(p.x, p.y);
    for (const PrintedBoard::Box& b : board.parts) {
        e.add(b.x1, b.y1);
        e.add(b.x2, b.y2);
    }
    return e;
}

}  // namespace quillon
