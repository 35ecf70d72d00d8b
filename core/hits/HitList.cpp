/*
 * Turns record counts into the text of a count line. countLine tallies the hits by kind and words
 * each count that is not zero, with groupedCount writing the digits.
 */
#include "hits/HitList.h"

#include <QStringList>
#include <array>

namespace quillon {

QString groupedCount(size_t n) {
    const QString digits = QString::number(qulonglong(n));
    QString out;
    // A comma goes in wherever a multiple of three digits is left: 17503 gets one at i = 2, with
    // three to go. The i > 0 test keeps 503 from becoming ",503".
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += QLatin1Char(',');
        out += digits[i];
    }
    return out;
}

QString countLine(const std::vector<FoundRecord>& hits, const QString& tail) {
    // These slots, not the order of the hits, set the order of the words.
    std::array<size_t, 3> counts{};  // parts, pins, nails
    for (const FoundRecord& hit : hits) {
        switch (hit.kind) {
            case RecordKind::Part:
                ++counts[0];
                break;
            case RecordKind::Pin:
                ++counts[1];
                break;
            case RecordKind::Nail:
                ++counts[2];
                break;
        }
    }
    static const char* const kOne[] = {" part", " pin", " nail"};
    static const char* const kMany[] = {" parts", " pins", " nails"};
    QStringList parts;
    for (size_t k = 0; k < counts.size(); ++k)
        if (counts[k] > 0)
            parts << groupedCount(counts[k]) + QLatin1String(counts[k] == 1 ? kOne[k] : kMany[k]);
    // With no hits the result is the tail alone.
    return parts.join(QStringLiteral(", ")) + tail;
}

}  // namespace quillon
