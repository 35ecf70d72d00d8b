#pragma once
// A small direct-mapped cache of texts. Board tables repeat the same few texts (part names, nets,
// pin names) hundreds of thousands of times; handing out a shared QString for a text seen before
// saves an allocation and its memory for every repeat.
#include <QHashFunctions>
#include <QString>
#include <array>

namespace quillon {

class TextCache {
public:
    QString get(QStringView text) {
        QString& slot = slots_[qHash(text) & (kSlots - 1)];
        if (slot != text) slot = text.toString();
        return slot;
    }

private:
    static constexpr size_t kSlots = 4096;
    std::array<QString, kSlots> slots_;
};

}  // namespace quillon
