#pragma once
// The names of a board a find box can complete as the user types: part names, nets, pins as
// "PART.PIN" (the pin search's part and pin number) and nail names, matched by prefix, case
// aside. Made once per load; what is searched stays what the user typed.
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
    explicit NameIndex(const Board& board);

    // Up to `limit` names of the kind that begin with what was typed, both upper-cased as a
    // search upper-cases (spaces at either end of the typed text left out), each distinct name
    // once, in natural order (U2 before U10). None for an empty text.
    QStringList suggestions(NameKind kind, QStringView typed, int limit = kMaxSuggestions) const;

private:
    // Distinct texts, by their upper case and then by themselves.
    struct Names {
        std::vector<QString> keys;  // upper case
        std::vector<QString> texts;
    };
    // A part that pins name, with its distinct pin numbers in increasing order.
    struct PinPart {
        QString key;
        QString text;
        std::vector<int16_t> pins;
    };

    // The part's pins whose number's text begins with pinPrefix, as "PART.PIN", until out holds
    // limit names.
    static void addPins(const PinPart& part, QStringView pinPrefix, int limit, QStringList& out);

    Names parts_, nets_, nails_;
    std::vector<PinPart> pinParts_;  // by key, then text
};

}  // namespace quillon
