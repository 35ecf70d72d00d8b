/*
 * Stores texts in blocks under running ids, with a small direct-mapped cache of recent ones to
 * catch repeats. A text whose cache slot was taken by another is stored again under a new id, so
 * differing ids do not prove differing texts.
 */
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
        // Must fold and mix exactly as upperHashOfUpper does, or searches would pass over matching
        // texts.
        h = (h ^ (c >= u'a' && c <= u'z' ? char16_t(c - 32) : c)) * kFnvPrime;
    }
    return h;
}

}  // namespace

TextPool::TextPool() : recent_(kRecent, Recent{}) {
    append(QString(), kFnvOffset);  // the empty text
}

uint32_t TextPool::upperHashOfUpper(QStringView upper) {
    uint32_t h = kFnvOffset;
    for (const QChar c : upper) h = (h ^ c.unicode()) * kFnvPrime;
    return h;
}

TextId TextPool::add(QStringView text) {
    if (text.isEmpty()) return 0;
    const auto hash = static_cast<uint32_t>(qHash(text));
    Recent& slot = recent_[hash & (kRecent - 1)];
    // Id 0 marks an unused slot, as the empty text returned earlier.
    if (slot.id != 0 && slot.hash == hash && (*this)[slot.id] == text) return slot.id;
    // size_ is the id that the append below gives the text.
    slot = Recent{hash, static_cast<TextId>(size_)};
    append(text.toString(), upperHashOf(text));
    return slot.id;
}

void TextPool::append(QString text, uint32_t upperHash) {
    if (size_ % kBlock == 0) blocks_.emplace_back().reserve(kBlock);
    blocks_.back().push_back(std::move(text));
    upperHashes_.push_back(upperHash);
    ++size_;
}

}  // namespace quillon
