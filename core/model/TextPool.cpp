#include "model/TextPool.h"

#include <QHashFunctions>

namespace quillon {

TextPool::TextPool() : texts_(1), recent_(kRecent, 0) {}

TextId TextPool::add(QStringView text) {
    if (text.isEmpty()) return 0;
    TextId& slot = recent_[qHash(text) & (kRecent - 1)];
    if (slot != 0 && texts_[slot] == text) return slot;
    slot = static_cast<TextId>(texts_.size());
    texts_.push_back(text.toString());
    return slot;
}

}  // namespace quillon
