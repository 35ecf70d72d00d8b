/*
 * Turns a typed pin or part answer into marks on the board and a SearchOutcome that tells the
 * caller what to show. Both searches normalise the text, clear the earlier marks and only then
 * mark, since clearing later would wipe the new hits. The part search hands its pin numbers to
 * MarkPins and then looks up the part box itself, so the box it reports does not depend on any pin
 * being found.
 */
#include "search/PinPartSearch.h"

#include "search/FindText.h"
#include "search/MarkPins.h"

namespace quillon {
namespace {

// The read-out of a found pin; the two faces space it differently.
QString pinStatus(const Board& board, Side side, int index) {
    const PinInfo& pin = board.face(side).pins.info(size_t(index));
    const QString number =
        side == Side::Top ? QStringLiteral("  Number:") : QStringLiteral(" Number:");
    const QString net = side == Side::Top ? QStringLiteral(" Net:") : QStringLiteral("  Net:");
    return QStringLiteral("Part:") + board.text(pin.part) + number + pinNumberText(pin.pin) +
           QStringLiteral(" Name:") + board.text(pin.name) + net + board.text(pin.net);
}

// The first part box of the face whose name, upper-cased, is `name`.
int findPartBox(const Board& board, Side side, const QString& name) {
    // The name must already be normalised, because only the stored side is upper-cased here. The
    // lowest index wins among equal names.
    const PartRecords& parts = board.face(side).parts;
    if (parts.isPlaceholder()) return -1;
    TextMatcher matcher(board.texts, {name});
    for (size_t i = 0; i < parts.size(); ++i)
        if (matcher.matches(parts.info(i).name)) return static_cast<int>(i);
    return -1;
}

}  // namespace

SearchOutcome searchPins(BoardModel& model, const FindBoxes& typed) {
    // An empty middle box leaves two spaces in a row, an empty token that MarkPins counts as
    // found: "U1.3", "", "U2.4" stops after two hits. Three empty boxes still clear the earlier
    // marks.
    const QString list = normaliseFindInput(typed[0]) + u' ' + normaliseFindInput(typed[1]) + u' ' +
                         normaliseFindInput(typed[2]);
    clearEarlierMarks(model);
    const std::optional<FoundRecord> first = MarkPins(model, list);
    if (!first) return {SearchOutcome::Show::Redraw, std::nullopt, {}};
    return {SearchOutcome::Show::Centre, pinStatus(*model.board, first->side, first->index),
            *first};
}

SearchOutcome searchPart(BoardModel& model, const QString& typed) {
    QString name = normaliseFindInput(typed);
    // Leaving before the clear keeps the earlier marks.
    if (name.isEmpty()) return {};
    clearEarlierMarks(model);
    if (partAnswerNamesPins(name)) {
        const QStringList pieces = name.split(u'.');
        name = pieces.first();
        QString list;
        // "U1.3.5" becomes " U1.3 U1.5"; MarkPins trims the leading space.
        for (qsizetype i = 1; i < pieces.size(); ++i) list += u' ' + name + u'.' + pieces[i];
        MarkPins(model, list);
    }
    Board& board = *model.board;
    for (const Side side : {Side::Top, Side::Bottom}) {
        const int box = findPartBox(board, side, name);
        if (box < 0) continue;
        model.marks.markAlone(board, side, RecordKind::Part, box, model.settings.partPickColor);
        return {SearchOutcome::Show::Centre, std::nullopt, {side, RecordKind::Part, box}};
    }
    return {SearchOutcome::Show::Redraw, std::nullopt, {}};
}

}  // namespace quillon
