#pragma once
// Runs the nine queries and reads the values of the first rows of every result through the
// conversions that suit them, as a load and qlntool dump would; board errors are expected
// answers, anything else is a finding. (Under the address checks a thrown error costs a system
// call: conversions certain to fail are left out.)
#include <algorithm>

#include "boardfile/BoardDatabase.h"
#include "boardfile/BoardError.h"

namespace quillon::fuzz {

template <typename Read>
void attempt(const Read& read) {
    try {
        (void)read();
    } catch (const BoardError&) {
    }
}

inline void readEverything(const BoardDatabase& db, qsizetype maxRows) {
    for (const BoardQuery q : kAllBoardQueries) {
        try {
            const QueryResult r = db.run(q);
            for (int f = 0; f < r.fieldCount(); ++f) {
                (void)r.field(r.fieldName(f));
                (void)r.isUnreadField(f);
                const bool number = r.isNumberField(f);
                for (qsizetype i = 0; i < std::min(r.rowCount(), maxRows); ++i) {
                    attempt([&] { return r.toText(i, f); });
                    if (r.isNull(i, f)) continue;
                    attempt([&] { return r.toDouble(i, f); });
                    if (number) {
                        attempt([&] { return r.number(i, f); });
                        attempt([&] { return r.toScaled(i, f, 1e6); });
                        attempt([&] { return r.toInt16(i, f); });
                    } else {
                        attempt([&] { return r.textToDouble(i, f); });
                        attempt([&] { return r.leadingInt16(i, f); });
                    }
                }
            }
        } catch (const BoardError&) {
        }
    }
}

}  // namespace quillon::fuzz
