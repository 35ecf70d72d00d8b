#include "search/SearchFrame.h"

#include "model/ViewTransform.h"

namespace quillon {
namespace {

// The display position of a record once the steps have moved it: a part by the centre of its
// box, each corner moved first.
std::pair<double, double> positionAfter(const Board& board, const FoundRecord& found,
                                        const ViewSteps& steps) {
    const Face& face = board.face(found.side);
    const auto i = static_cast<size_t>(found.index);
    if (found.kind == RecordKind::Part) {
        Box box = face.parts.place(i);
        steps.apply(box.x1, box.y1);
        steps.apply(box.x2, box.y2);
        return {(box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2};
    }
    Point at = found.kind == RecordKind::Nail ? face.nails.place(i) : face.pins.place(i);
    steps.apply(at.x, at.y);
    return {at.x, at.y};
}

}  // namespace

void clearEarlierMarks(BoardModel& model) {
    model.marks.ClearPinAndNailMarks(*model.board, model.settings);
    model.marks.ClearPartMarks(*model.board, model.settings);
}

bool bringIntoView(BoardModel& model, const FoundRecord& found, float W, float H) {
    // Turn if the record lies on the face not shown, zoom to findZoomScale about the top-left
    // corner (the quotient handed over in single precision, as a zoom factor is), then pan the
    // record to the middle: three steps, made in one walk over the records.
    ViewSteps steps;
    steps.turn = found.side != model.view.side();
    steps.W = W;
    planZoom(steps, model.view,
             static_cast<float>(double(model.settings.findZoomScale) / model.view.zoomScale), 0, 0);
    const auto [hx, hy] = positionAfter(*model.board, found, steps);
    steps.dx = static_cast<float>(double(W) / 2 - hx);
    steps.dy = static_cast<float>(double(H) / 2 - hy);
    applyViewSteps(*model.board, model.view, steps);
    return steps.turn;
}

}  // namespace quillon
