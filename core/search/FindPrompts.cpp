/*
 * Builds the prompt texts of the searches, each closed by a sample read from the board. A lambda
 * picks which text id of a record to show and example looks it up in the board; pinExample joins
 * two fields instead. The board is only read.
 */
#include "search/FindPrompts.h"

#include "search/FindText.h"

namespace quillon {
namespace {

// "U1.3" from the first top-face pin.
QString pinExample(const Board& board) {
    const PinRecords& pins = board.top.pins;
    // A placeholder is tested apart from an empty set because its blank record would otherwise be
    // offered as an example. Returning here also keeps a lone "." out of the prompt.
    if (pins.isPlaceholder() || pins.empty()) return {};
    const PinInfo& pin = pins.info(0);
    return board.text(pin.part) + u'.' + pinNumberText(pin.pin);
}

template <class Set, class TextOf>
QString example(const Board& board, const Set& set, TextOf textOf) {
    if (set.isPlaceholder() || set.empty()) return {};
    return board.text(textOf(set.info(0)));
}

}  // namespace

// The two examples are filled independently: a top face with parts but no pins still names a part
// and leaves the second example blank.
QString findPartPrompt(const Board& board) {
    return QStringLiteral("Please Input the Componet(Part) Name e.g. :") +
           example(board, board.top.parts, [](const PartInfo& p) { return p.name; }) +
           QStringLiteral("\r\nOr you can input part.pinNumber e.g.:") + pinExample(board);
}

QString findNetPrompt(const Board& board) {
    return QStringLiteral("Please Input the Net Name e.g. :") +
           example(board, board.top.pins, [](const PinInfo& p) { return p.net; });
}

QString findPinPrompt(const Board& board) {
    return QStringLiteral("Please Input PartName and Pin Number e.g. :") + pinExample(board);
}

QString findNailPrompt(const Board& board) {
    return QStringLiteral("Please Input Nail Name e.g. :") +
           example(board, board.top.nails, [](const NailInfo& n) { return n.nail; });
}

}  // namespace quillon
