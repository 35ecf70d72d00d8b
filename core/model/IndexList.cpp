#include "model/IndexList.h"

#include <QList>

#include "model/LeadingNumber.h"
#include "model/Rounding.h"

namespace quillon {

namespace {

// The decimal digits of a non-negative piece of at most nine digits (an entry as append writes
// it), read without a conversion through text; false for anything else.
bool plainDigits(QStringView piece, int& value) {
    if (piece.isEmpty() || piece.size() > 9) return false;
    int v = 0;
    for (const QChar c : piece) {
        if (c < u'0' || c > u'9') return false;
        v = v * 10 + (c.unicode() - u'0');
    }
    value = v;
    return true;
}

}  // namespace

void IndexList::append(int index) {
    // Written in place: a net search appends tens of thousands of entries.
    constexpr qsizetype kRoom = 12;  // a space, a sign and ten digits
    char16_t entry[kRoom];
    qsizetype end = kRoom;
    unsigned magnitude = index < 0 ? 0u - unsigned(index) : unsigned(index);
    do {
        entry[--end] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (index < 0) entry[--end] = u'-';
    entry[--end] = u' ';
    text_.append(QStringView(entry + end, kRoom - end));
}

void IndexList::remove(int index) {
    const QString digits = QString::number(index);
    QString kept;
    kept.reserve(text_.size());
    // Entries are " <digits>"; a piece that is not exactly our digits stays as it was written.
    qsizetype pos = 0;
    while (pos < text_.size()) {
        qsizetype next = text_.indexOf(QLatin1Char(' '), pos + 1);
        if (next < 0) next = text_.size();
        const QStringView entry = QStringView(text_).mid(pos, next - pos);
        const QStringView body = entry.startsWith(QLatin1Char(' ')) ? entry.mid(1) : entry;
        if (body != digits) kept += entry;
        pos = next;
    }
    text_ = kept;
}

std::vector<int> IndexList::read() const {
    std::vector<int> out;
    const QStringView trimmed = QStringView(text_).trimmed();
    if (trimmed.isEmpty()) return out;
    // Split at single spaces by hand: a net's lists hold tens of thousands of short entries.
    const char16_t* text = trimmed.utf16();
    const qsizetype size = trimmed.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i <= size; ++i) {
        if (i < size && text[i] != u' ') continue;
        const QStringView piece(text + start, i - start);
        int value = 0;
        if (!plainDigits(piece, value)) value = roundToInt32(leadingNumber(piece)).value_or(0);
        out.push_back(value);
        start = i + 1;
    }
    return out;
}

}  // namespace quillon
