/*
 * Gathers the records that share a net with the marked nail, then words them. nailNetOf takes the
 * first entry of the shown face's nail list and collects matches from both faces as side, kind and
 * index; nailDetailOf turns those into text. Both only read the model, and the indices hold only
 * while the board's records stay as they are. NailNetTool marks the nail before it asks for the
 * detail.
 */
#include "interaction/NailDetail.h"

namespace quillon {
namespace {

// Whether the text named by id equals net; equal ids name equal texts.
bool onNet(const Board& board, TextId id, TextId netId, const QString& net) {
    // The id test spares a text comparison; when the ids differ, the texts decide.
    return id == netId || board.text(id) == net;
}

template <class Set, class NetOf>
void addOnNet(const Board& board, Side side, RecordKind kind, const Set& set, NetOf netOf,
              TextId netId, std::vector<NetRecord>& records) {
    if (set.isPlaceholder()) return;
    const QString& net = board.text(netId);
    const auto& infos = set.infos();
    for (size_t i = 0; i < infos.size(); ++i)
        if (onNet(board, netOf(infos[i]), netId, net)) records.push_back({side, kind, i});
}

}  // namespace

std::optional<NailNet> nailNetOf(const BoardModel& model) {
    if (!model.loaded()) return std::nullopt;
    const Board& board = *model.board;
    const Side side = model.view.side();
    const std::vector<int> listed = model.marks.list(side, RecordKind::Nail).read();
    if (listed.empty()) return std::nullopt;
    const NailRecords& nails = board.face(side).nails;
    const int k = listed.front();
    // The list holds plain ints, so an entry outside the set gives no result instead of a bad
    // index: with 5 nails, -1 and 5 are both refused.
    if (k < 0 || size_t(k) >= nails.size()) return std::nullopt;
    const TextId net = nails.info(size_t(k)).netName;

    NailNet found{size_t(k), {}};
    const auto pinNet = [](const PinInfo& p) { return p.net; };
    const auto nailNet = [](const NailInfo& n) { return n.netName; };
    // The order of these four calls is the order of the detail's lines. The marked nail matches
    // its own net id, so it is listed too.
    addOnNet(board, Side::Top, RecordKind::Pin, board.top.pins, pinNet, net, found.records);
    addOnNet(board, Side::Bottom, RecordKind::Pin, board.bottom.pins, pinNet, net, found.records);
    addOnNet(board, Side::Top, RecordKind::Nail, board.top.nails, nailNet, net, found.records);
    addOnNet(board, Side::Bottom, RecordKind::Nail, board.bottom.nails, nailNet, net,
             found.records);
    return found;
}

std::optional<NailDetail> nailDetailOf(const BoardModel& model) {
    const std::optional<NailNet> net = nailNetOf(model);
    if (!net) return std::nullopt;
    const Board& board = *model.board;
    // net->nail is an index on the shown face, so it must be read from the same side nailNetOf
    // used.
    const NailInfo& clicked = board.face(model.view.side()).nails.info(net->nail);

    NailDetail detail;
    detail.nail = QStringLiteral("Nail:") + board.text(clicked.nail);
    detail.net = QStringLiteral("Net:") + board.text(clicked.netName);
    detail.lines.reserve(qsizetype(net->records.size()));
    for (const NetRecord& r : net->records) {
        const Face& face = board.face(r.side);
        if (r.kind == RecordKind::Pin) {
            const PinInfo& p = face.pins.info(r.index);
            detail.lines.append(board.text(p.part) + QLatin1Char('.') + board.text(p.name));
        } else {
            detail.lines.append(board.text(face.nails.info(r.index).nail));
        }
    }
    return detail;
}

}  // namespace quillon
