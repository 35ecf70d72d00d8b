#include "model/IndexList.h"

#include <QList>

#include "model/LeadingNumber.h"
#include "model/Rounding.h"

namespace quillon {

void IndexList::append(int index) {
    text_ += QLatin1Char(' ');
    text_ += QString::number(index);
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
    const QString trimmed = text_.trimmed();
    if (trimmed.isEmpty()) return out;
    const auto pieces = QStringView(trimmed).split(QLatin1Char(' '));
    out.reserve(pieces.size());
    for (const QStringView piece : pieces) {
        const auto value = roundToInt32(leadingNumber(piece));
        out.push_back(value ? *value : 0);
    }
    return out;
}

}  // namespace quillon
