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
    // gets the id it got then. The empty text is always id 0. A text met long before (a net on
    // pins far apart) is made again: finding it would read a string the cache no longer holds,
    // which cost a large board's load more than making the string (docs/board-reader.md).
    TextId add(QStringView text);
    const QString& operator[](TextId id) const { return blocks_[id / kBlock][id % kBlock]; }
    size_t size() const { return size_; }

    // A fingerprint of the text in upper case (QString::toUpper's), made as the text is added:
    // a search passes over the texts whose fingerprint differs from that of what it looks for
    // without reading them. Texts of equal upper case have equal fingerprints.
    uint32_t upperHash(TextId id) const { return upperHashes_[id]; }
    // The fingerprint of a text that is already upper case.
    static uint32_t upperHashOfUpper(QStringView upper);

private:
    void append(QString text, uint32_t upperHash);

    static constexpr size_t kRecent = 4096;  // a power of two
    // The texts, in blocks of kBlock made to that size: a board makes hundreds of thousands of
    // texts, and one array of them would be copied to fresh memory each time it grew.
    static constexpr size_t kBlock = 4096;
    std::vector<std::vector<QString>> blocks_;
    size_t size_ = 0;
    // By hash of the text: the id of the last text with that hash, and the whole hash, so that
    // a text is read only when the hashes match.
    struct Recent {
        uint32_t hash = 0;
        TextId id = 0;
    };
    std::vector<Recent> recent_;
    std::vector<uint32_t> upperHashes_;  // by id
};

}  // namespace quillon
