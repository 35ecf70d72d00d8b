#pragma once
// The texts a search compares: what the user typed, normalised, against the board's stored texts
// upper-cased the same way. Records hold ids of pooled texts: a text is told apart by the pool's
// fingerprint of its upper case before it is read, and plain ASCII is compared in place, without
// a copy.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

#include "model/TextPool.h"

namespace quillon {

// What the user typed, as a search compares it: spaces (U+0020 only) trimmed at both ends, then
// upper case.
QString normaliseFindInput(const QString& typed);

namespace detail {
bool equalsUpperPastAscii(QStringView stored, QStringView wanted);
}

// Whether the stored text, upper-cased as normaliseFindInput upper-cases, equals `wanted`.
// ASCII is upper-cased in place; a text past ASCII is left to Qt (its upper case may be longer).
inline bool equalsUpper(QStringView stored, QStringView wanted) {
    const char16_t* s = stored.utf16();
    const char16_t* w = wanted.utf16();
    const qsizetype n = stored.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        if (c >= 0x80) return detail::equalsUpperPastAscii(stored, wanted);
        // Every character before this one was ASCII and kept its place in the upper case.
        const char16_t upper = c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
        if (i >= wanted.size() || upper != w[i]) return false;
    }
    return n == wanted.size();
}

// How a stored text is compared with a wanted one: upper-cased first, or as it stands.
enum class StoredCase { Ignored, Exact };

// Which of a few wanted texts (already normalised) a pooled text equals, upper-cased (or exactly,
// case and all). Texts are told apart by the pool's fingerprints of their upper case first, so a
// search reads only the texts that may be equal; an id met again at once (the pins of one part)
// is not looked at again.
class TextMatcher {
public:
    static constexpr int kNone = -1;

    TextMatcher(const TextPool& pool, std::vector<QString> wanted,
                StoredCase storedCase = StoredCase::Ignored);

    // False when the text of id cannot equal any wanted text: its fingerprint differs from all
    // of theirs. Reads no text.
    bool mayMatch(TextId id) const {
        if (id >= pool_.size()) return false;
        const uint32_t hash = pool_.upperHash(id);
        for (const uint32_t wanted : hashes_)
            if (wanted == hash) return true;
        return false;
    }
    // Whether the text of id equals one of the wanted texts.
    bool matches(TextId id) {
        if (id != lastId_) {
            lastId_ = id;
            lastMatches_ = which(id) != kNone;
        }
        return lastMatches_;
    }
    // The index in `wanted` of the first text equal to the text of id, or kNone.
    int which(TextId id) const {
        if (id >= pool_.size()) return kNone;
        const uint32_t hash = pool_.upperHash(id);
        for (size_t k = 0; k < wanted_.size(); ++k)
            if (hashes_[k] == hash && equal(pool_[id], wanted_[k])) return static_cast<int>(k);
        return kNone;
    }

private:
    bool equal(const QString& stored, const QString& wanted) const {
        return exact_ ? stored == wanted : equalsUpper(stored, wanted);
    }

    const TextPool& pool_;
    std::vector<QString> wanted_;
    bool exact_;
    std::vector<uint32_t> hashes_;  // the fingerprints of wanted_
    TextId lastId_ = ~TextId{0};
    bool lastMatches_ = false;
};

// The decimal text of a pin number: a minus sign for negative numbers, no leading zeros.
QString pinNumberText(int16_t pin);

// The pin number whose decimal text is exactly `text` ("7", "-3", "0"; never "07", "-0", "+7"),
// or nothing.
bool parsePinNumber(QStringView text, int16_t& pin);

}  // namespace quillon
