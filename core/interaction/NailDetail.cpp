/*
 * Turns the first marked nail of the face shown into the texts of its detail. The mark list gives
 * an index, the index a nail record, and that record's net selects matching pins and nails on both
 * faces. The model is only read, and no board or no usable mark gives no detail.
 */
#include "interaction/NailDetail.h"

namespace quillon {
namespace {

// Whether the text named by id equals net; equal ids name equal texts.
bool onNet(const Board& board, TextId id, TextId netId, const QString& net) {
    // The id test spares a text comparison; differing ids still match when their texts are equal.
    return id == netId || board.text(id) == net;
}

void addPins(const Board& board, const PinRecords& pins, TextId netId, const QString& net,
             QStringList& lines) {
    if (pins.isPlaceholder()) return;
    for (const PinInfo& p : pins.infos())
        if (onNet(board, p.net, netId, net))
            lines.append(board.text(p.part) + QLatin1Char('.') + board.text(p.name));
}

void addNails(const Board& board, const NailRecords& nails, TextId netId, const QString& net,
              QStringList& lines) {
    if (nails.isPlaceholder()) return;
    for (const NailInfo& n : nails.infos())
        if (onNet(board, n.netName, netId, net)) lines.append(board.text(n.nail));
}

}  // namespace

std::optional<NailDetail> nailDetailOf(const BoardModel& model) {
    if (!model.loaded()) return std::nullopt;
    const Board& board = *model.board;
    const Side side = model.view.side();
    // Marks are appended, so the front is the earliest still listed: " 7 12" reads as 7, 12 and
    // picks 7.
    const std::vector<int> listed = model.marks.list(side, RecordKind::Nail).read();
    if (listed.empty()) return std::nullopt;
    const NailRecords& nails = board.face(side).nails;
    const int k = listed.front();
    // The list is only text, so its number is checked before it indexes a record.
    if (k < 0 || size_t(k) >= nails.size()) return std::nullopt;
    const NailInfo& clicked = nails.info(size_t(k));
    const QString& net = board.text(clicked.netName);

    NailDetail detail;
    detail.nail = QStringLiteral("Nail:") + board.text(clicked.nail);
    detail.net = QStringLiteral("Net:") + net;
    addPins(board, board.top.pins, clicked.netName, net, detail.lines);
    addPins(board, board.bottom.pins, clicked.netName, net, detail.lines);
    // The clicked nail matches its own net, so it is listed too.
    addNails(board, board.top.nails, clicked.netName, net, detail.lines);
    addNails(board, board.bottom.nails, clicked.netName, net, detail.lines);
    return detail;
}

}  // namespace quillon
