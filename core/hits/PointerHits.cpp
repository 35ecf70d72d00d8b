/*
 * Converts what the pointer found, a click's pick or the nail detail's net, into a hit list with
 * its count line.
 */
#include "hits/PointerHits.h"

#include "interaction/NailDetail.h"

namespace quillon {

HitList pickHits(const PickResult& picked) {
    if (!picked.hit) return {};
    std::vector<FoundRecord> hits;
    // A negative index means that kind was not picked. Pin 4 with nail 2 and no part gives two
    // hits and "1 pin, 1 nail clicked".
    if (picked.pin >= 0) hits.push_back({picked.side, RecordKind::Pin, picked.pin});
    if (picked.nail >= 0) hits.push_back({picked.side, RecordKind::Nail, picked.nail});
    if (picked.part >= 0) hits.push_back({picked.side, RecordKind::Part, picked.part});
    QString title = countLine(hits, QStringLiteral(" clicked"));
    return {std::move(title), std::move(hits)};
}

HitList nailDetailHits(const BoardModel& model) {
    const std::optional<NailNet> net = nailNetOf(model);
    if (!net) return {};
    std::vector<FoundRecord> hits;
    hits.reserve(net->records.size());
    for (const NetRecord& r : net->records) hits.push_back({r.side, r.kind, int(r.index)});
    const Board& board = *model.board;
    const TextId netName = board.face(model.view.side()).nails.info(net->nail).netName;
    // The title must be made while hits still holds the records, before they are moved out below.
    QString title = countLine(hits, QStringLiteral(" on ") + board.text(netName));
    return {std::move(title), std::move(hits)};
}

}  // namespace quillon
