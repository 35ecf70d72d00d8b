#include "search/NailNetSearch.h"

#include "search/FindText.h"

namespace quillon {
namespace {

QString nailStatus(const Board& board, Side side, int index) {
    const NailInfo& nail = board.face(side).nails.info(size_t(index));
    return QStringLiteral("Nail:") + board.text(nail.nail) + QStringLiteral(" Net:") +
           board.text(nail.netName) + QStringLiteral(" Type:") + board.text(nail.type) +
           QStringLiteral("  Grid:") + board.text(nail.grid);
}

// Marks every record of the set whose text (picked by `textOf`) the matcher knows; returns how
// many it marked.
template <class Set, class TextOf>
size_t markMatching(BoardModel& model, Side side, RecordKind kind, const Set& set,
                    TextMatcher& matcher, TextOf textOf) {
    if (set.isPlaceholder()) return 0;
    Board& board = *model.board;
    const auto& infos = set.infos();
    size_t marked = 0;
    for (size_t k = 0; k < infos.size(); ++k) {
        if (matcher.mayMatch(textOf(infos[k])) && matcher.matches(textOf(infos[k]))) {
            model.marks.mark(board, side, kind, static_cast<int>(k), model.settings.pickColor);
            ++marked;
        }
    }
    return marked;
}

// Marks every pin and nail of both faces on the net the matcher knows; returns how many.
size_t markNet(BoardModel& model, TextMatcher matcher) {
    Board& board = *model.board;
    const auto pinNet = [](const PinInfo& p) { return p.net; };
    const auto nailNet = [](const NailInfo& n) { return n.netName; };
    return markMatching(model, Side::Top, RecordKind::Pin, board.top.pins, matcher, pinNet) +
           markMatching(model, Side::Bottom, RecordKind::Pin, board.bottom.pins, matcher, pinNet) +
           markMatching(model, Side::Top, RecordKind::Nail, board.top.nails, matcher, nailNet) +
           markMatching(model, Side::Bottom, RecordKind::Nail, board.bottom.nails, matcher,
                        nailNet);
}

}  // namespace

SearchOutcome searchNails(BoardModel& model, const FindBoxes& typed) {
    std::vector<QString> names;
    int h = 0;
    for (const QString& box : typed) {
        names.push_back(normaliseFindInput(box));
        if (names.back().isEmpty() || names.back() == kVacantNailBox) ++h;
    }
    clearEarlierMarks(model);
    Board& board = *model.board;
    // The vacant texts are compared like the others.
    TextMatcher matcher(board.texts, std::move(names));
    std::optional<FoundRecord> first;
    for (int pass = 0; pass < 3 && h < 3; ++pass) {
        for (const Side side : {Side::Top, Side::Bottom}) {
            const NailRecords& nails = board.face(side).nails;
            if (nails.isPlaceholder()) continue;
            for (size_t k = 0; k < nails.size() && h < 3; ++k) {
                if (!matcher.matches(nails.info(k).nail)) continue;
                ++h;
                const int index = static_cast<int>(k);
                model.marks.mark(board, side, RecordKind::Nail, index,
                                 model.settings.findColors[static_cast<size_t>(h % 4)]);
                if (!first) first = FoundRecord{side, RecordKind::Nail, index};
            }
        }
    }
    if (!first) return {SearchOutcome::Show::Redraw, std::nullopt, {}};
    return {SearchOutcome::Show::Centre, nailStatus(board, first->side, first->index), *first};
}

SearchOutcome searchNet(BoardModel& model, const QString& typed) {
    const QString net = normaliseFindInput(typed);
    if (net.isEmpty()) return {};
    clearEarlierMarks(model);
    const TextPool& texts = model.board->texts;
    // Nets that differ in case are different nets (the nail detail keeps them apart): the net
    // stored exactly as the normalised text is the one found. Only when no pin or nail carries
    // it is a net stored in another case taken instead.
    if (markNet(model, TextMatcher(texts, {net}, StoredCase::Exact)) == 0)
        markNet(model, TextMatcher(texts, {net}));
    return {SearchOutcome::Show::Fit, QStringLiteral("Net:") + net, {}};
}

}  // namespace quillon
