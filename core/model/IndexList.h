#pragma once
// A list of record indices kept as text: every entry is a space followed by the index in
// decimal digits, so the empty text is the empty list. Kept as text because the mark lists are
// built by appending and read back by splitting, and callers rely on that exact form.
#include <QString>
#include <vector>

namespace quillon {

class IndexList {
public:
    IndexList() = default;
    explicit IndexList(QString text) : text_(std::move(text)) {}

    // Appends " " and the decimal digits of index.
    void append(int index);
    // Takes out every entry whose index equals index, space and digits together.
    void remove(int index);
    // Trims spaces at both ends, splits at single spaces and reads each piece's leading number,
    // rounded to the nearest whole number, halves to even. The empty text gives no entries.
    std::vector<int> read() const;

    void clear() { text_.clear(); }
    bool isEmpty() const { return text_.isEmpty(); }
    const QString& text() const { return text_; }
    bool operator==(const IndexList&) const = default;

private:
    QString text_;
};

}  // namespace quillon
