#include "model/TextPool.h"

#include <QHashFunctions>

namespace quillon {

namespace {

// FNV-1a over UTF-16 code units.
constexpr uint32_t kFnvOffset = 2166136261u;
constexpr uint32_t kFnvPrime = 16777619u;

uint32_t upperHashOf(QStringView text) {
    uint32_t h = kFnvOffset;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        // Past ASCII the upper case may differ in length (ß is SS): Qt makes it.
        if (c >= 0x80) return TextPool::upperHashOfUpper(text.toString().toUpper());
        h = (h ^ (c >= u'a' && c <= u'z' ? char16_t(c - 32) : c)) * kFnvPrime;
    }
    return h;
}

}  // namespace

TextPool::TextPool() : texts_(1), recent_(kRecent, 0), upperHashes_(1, kFnvOffset) {}

uint32_t TextPool::upperHashOfUpper(QStringView upper) {
    uint32_t h = kFnvOffset;
    for (const QChar c : upper) h = (h ^ c.unicode()) * kFnvPrime;
    return h;
}

TextId TextPool::add(QStringView text) {
    if (text.isEmpty()) return 0;
    TextId& slot = recent_[qHash(text) & (kRecent - 1)];
    if (slot != 0 && texts_[slot] == text) return slot;
    slot = static_cast<TextId>(texts_.size());
    texts_.push_back(text.toString());
    upperHashes_.push_back(upperHashOf(text));
    return slot;
}

}  // namespace quillon
