#pragma once
// What the hits panel lists: the records the last search, pick or nail detail found, in the order
// found, and the count line above them ("17,503 pins, 212 nails on GND").
#include <QString>
#include <vector>

#include "search/FoundRecord.h"

namespace quillon {

struct HitList {
    QString title;  // the count line, or what a search that found nothing says
    std::vector<FoundRecord> hits;
    bool operator==(const HitList&) const = default;
};

// "17,503": a count with a comma between each group of three digits, whatever the locale.
QString groupedCount(size_t n);

// How many parts, pins and nails `hits` holds, the kinds it has none of left out ("1 part,
// 14 pins"), followed by tail (" of U1", " on GND").
QString countLine(const std::vector<FoundRecord>& hits, const QString& tail);

}  // namespace quillon
