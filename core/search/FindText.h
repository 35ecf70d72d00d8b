#pragma once
// The texts a search compares: what the user typed, normalised, against the board's stored texts
// upper-cased the same way. Stored texts are pooled, so each distinct text is compared once per
// search however many records carry it, and plain ASCII is compared in place without a copy.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

#include "model/TextPool.h"

namespace quillon {

// What the user typed, as a search compares it: spaces (U+0020 only) trimmed at both ends, then
// upper case.
QString normaliseFindInput(const QString& typed);

// Whether the stored text, upper-cased as normaliseFindInput upper-cases, equals `wanted`.
// ASCII is upper-cased in place; a text past ASCII is left to Qt (its upper case may be longer).
bool equalsUpper(QStringView stored, QStringView wanted);

// Which of a few wanted texts (already normalised) a pooled text equals, upper-cased: each
// distinct text id is compared once and remembered for the rest of the search.
class TextMatcher {
public:
    static constexpr int kNone = -1;

    TextMatcher(const TextPool& pool, std::vector<QString> wanted);

    // The index in `wanted` of the first text equal to the text of id, or kNone.
    int match(TextId id) {
        if (id >= memo_.size()) return kNone;
        int32_t& known = memo_[id];
        if (known == kUnknown) known = compare(id);
        return known;
    }
    const std::vector<QString>& wanted() const { return wanted_; }

private:
    static constexpr int32_t kUnknown = -2;
    int compare(TextId id) const;

    const TextPool& pool_;
    std::vector<QString> wanted_;
    std::vector<int32_t> memo_;  // by text id: kUnknown, kNone or an index into wanted_
};

// The decimal text of a pin number: a minus sign for negative numbers, no leading zeros.
QString pinNumberText(int16_t pin);

// The pin number whose decimal text is exactly `text` ("7", "-3", "0"; never "07", "-0", "+7"),
// or nothing.
bool parsePinNumber(QStringView text, int16_t& pin);

}  // namespace quillon
