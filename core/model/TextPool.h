#pragma once
// The texts of one board (names, parts, nets, nail types, grids), each kept once and named by a
// small number. Records hold those numbers instead of strings: a board of hundreds of thousands
// of pins repeats a few thousand texts, and a record of plain numbers is a third of the size.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace quillon {

using TextId = uint32_t;

class TextPool {
public:
    TextPool();

    // The id of the text; a text met a moment ago (the same part name, net or pin name again)
    // gets the id it got then. The empty text is always id 0.
    TextId add(QStringView text);
    const QString& operator[](TextId id) const { return texts_[id]; }
    size_t size() const { return texts_.size(); }

private:
    static constexpr size_t kRecent = 4096;  // a power of two
    std::vector<QString> texts_;
    std::vector<TextId> recent_;  // by hash of the text: the id of the last text with that hash
};

}  // namespace quillon
