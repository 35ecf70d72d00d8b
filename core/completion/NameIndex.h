#pragma once
// The names of a board a find box can complete as the user types: part names, nets, pins as
// "PART.PIN" (the pin search's part and pin number) and nail names, matched by prefix, case
// aside. Made once per load, in a walk over the records' text ids that reads no text and sorts
// nothing: a look-up passes over the distinct texts (a few hundred thousand at most, each mostly
// told apart at its first character) and orders only what it offers. What is searched stays what
// the user typed.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <vector>

#include "model/Board.h"

namespace quillon {

enum class NameKind { Part, Net, Pin, Nail };

// How many suggestions a box shows at most.
inline constexpr int kMaxSuggestions = 50;

class NameIndex {
public:
    // Reads the board's texts at every look-up: it lives no longer than the board.
    explicit NameIndex(const Board& board);

    // The first `limit` names of the kind, in natural order (U2 before U10) and each once, that
    // begin with what was typed, both upper-cased as a search upper-cases (spaces at either end
    // of the typed text left out). None for an empty text.
    QStringList suggestions(NameKind kind, QStringView typed, int limit = kMaxSuggestions) const;

private:
    QStringList pinSuggestions(const QString& prefix, int limit) const;

    const Board& board_;
    std::vector<TextId> parts_, nets_, nails_;  // each distinct text id once
    // The parts that pins name, each distinct text id once, and their pins' numbers (as met,
    // repeats included): those of part k from pinsFrom_[k] to pinsFrom_[k + 1].
    std::vector<TextId> pinParts_;
    std::vector<uint32_t> pinsFrom_;
    std::vector<int16_t> pins_;
};

// Natural order, case aside: runs of digits compare by their value (U2 before U10), everything
// else by its upper case; texts equal so are told apart as they stand.
bool naturalLess(QStringView a, QStringView b);

}  // namespace quillon
