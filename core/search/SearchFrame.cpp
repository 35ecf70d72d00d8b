#include "search/SearchFrame.h"

#include "model/ViewTransform.h"

namespace quillon {
namespace {

// The display position of a record, read after the view has changed.
std::pair<double, double> positionOf(const Board& board, const FoundRecord& found) {
    const Face& face = board.face(found.side);
    const auto i = static_cast<size_t>(found.index);
    switch (found.kind) {
        case RecordKind::Part: {
            const Box& box = face.parts.place(i);
            return {(box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2};
        }
        case RecordKind::Nail:
            return {face.nails.place(i).x, face.nails.place(i).y};
        case RecordKind::Pin:
            break;
    }
    return {face.pins.place(i).x, face.pins.place(i).y};
}

}  // namespace

void clearEarlierMarks(BoardModel& model) {
    model.marks.ClearPinAndNailMarks(*model.board, model.settings);
    model.marks.ClearPartMarks(*model.board, model.settings);
}

bool bringIntoView(BoardModel& model, const FoundRecord& found, float W, float H) {
    Board& board = *model.board;
    ViewState& view = model.view;
    const bool turn = found.side != view.side();
    if (turn) TurnBoard(board, view, W);
    // The quotient in double precision, handed over in single precision as a zoom factor is.
    const auto factor = static_cast<float>(double(model.settings.findZoomScale) / view.zoomScale);
    ZoomAbout(board, view, factor, 0, 0);
    const auto [hx, hy] = positionOf(board, found);
    PanCoordinates(board, view, static_cast<float>(double(W) / 2 - hx),
                   static_cast<float>(double(H) / 2 - hy));
    return turn;
}

}  // namespace quillon
