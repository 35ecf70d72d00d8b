#include "print/PrintedBoard.h"

#include "model/BoardModel.h"

namespace quillon {

PrintedBoard printedBoardOf(const BoardModel& model) {
    PrintedBoard page;
    if (!model.loaded()) return page;
    const Board& board = *model.board;
    page.outline.reserve(board.outline.size());
    for (const OutlinePoint& p : board.outline) page.outline.push_back({p.x, p.y, p.group});
    // The blank record of a face without parts is printed no more than it is drawn.
    const PartRecords& parts = board.face(model.view.side()).parts;
    if (parts.isPlaceholder()) return page;
    page.parts.reserve(parts.size());
    page.partNames.reserve(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        const Box& b = parts.place(i);
        page.parts.push_back({b.x1, b.y1, b.x2, b.y2, parts.color(i)});
        page.partNames.push_back(board.text(parts.info(i).name));
    }
    return page;
}

}  // namespace quillon
