/*
 * Normalises typed text, prepares the matcher that compares it with pooled texts, and converts pin
 * numbers to and from text.
 */
#include "search/FindText.h"

namespace quillon {
QString normaliseFindInput(const QString& typed) {
    qsizetype first = 0, last = typed.size();
    while (first < last && typed[first] == u' ') ++first;
    while (last > first && typed[last - 1] == u' ') --last;
    return typed.mid(first, last - first).toUpper();
}

bool detail::equalsUpperPastAscii(QStringView stored, QStringView wanted) {
    // Upper-casing can change the length, so the whole text is converted before comparing: "ß"
    // becomes "SS".
    return stored.toString().toUpper() == wanted;
}

TextMatcher::TextMatcher(const TextPool& pool, std::vector<QString> wanted, StoredCase storedCase)
    : pool_(pool), wanted_(std::move(wanted)), exact_(storedCase == StoredCase::Exact) {
    // hashes_[k] must belong to wanted_[k], since lookups index both with the same k. The loop
    // reads the member because the parameter has been moved from.
    hashes_.reserve(wanted_.size());
    for (const QString& text : wanted_) hashes_.push_back(TextPool::upperHashOfUpper(text));
}

QString pinNumberText(int16_t pin) {
    return QString::number(pin);
}

bool parsePinNumber(QStringView text, int16_t& pin) {
    if (text == u"0") {
        pin = 0;
        return true;
    }
    const bool negative = text.startsWith(u'-');
    const QStringView digits = negative ? text.mid(1) : text;
    // At most the five digits of 32768; no leading zero.
    if (digits.isEmpty() || digits.size() > 5 || digits[0] == u'0') return false;
    // Five digits reach at most 99999, which fits an int. The range is checked after the sign is
    // applied, so "-32768" passes and "32768" fails; pin is written only on success.
    int value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9') return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (negative) value = -value;
    if (value < INT16_MIN || value > INT16_MAX) return false;
    pin = static_cast<int16_t>(value);
    return true;
}

}  // namespace quillon
