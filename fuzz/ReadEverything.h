#pragma once
// Runs the nine queries and reads every value of the first rows of every result through every
// conversion, as a load and qlntool dump would; board errors are expected answers, anything else
// is a finding.
#include <algorithm>

#include "boardfile/BoardDatabase.h"
#include "boardfile/BoardError.h"

namespace quillon::fuzz {

inline void readEverything(const BoardDatabase& db, qsizetype maxRows) {
    for (const BoardQuery q : kAllBoardQueries) {
        try {
            const QueryResult r = db.run(q);
            for (int f = 0; f < r.fieldCount(); ++f) {
                (void)r.field(r.fieldName(f));
                (void)r.isNumberField(f);
                (void)r.isUnreadField(f);
                for (qsizetype i = 0; i < std::min(r.rowCount(), maxRows); ++i) {
                    (void)r.isNull(i, f);
                    try {
                        (void)r.toDouble(i, f);
                    } catch (const BoardError&) {
                    }
                    try {
                        (void)r.toScaled(i, f, 1e6);
                    } catch (const BoardError&) {
                    }
                    try {
                        (void)r.toInt16(i, f);
                    } catch (const BoardError&) {
                    }
                    try {
                        (void)r.toText(i, f);
                    } catch (const BoardError&) {
                    }
                    try {
                        (void)r.textToDouble(i, f);
                    } catch (const BoardError&) {
                    }
                    try {
                        (void)r.leadingInt16(i, f);
                    } catch (const BoardError&) {
                    }
                }
            }
        } catch (const BoardError&) {
        }
    }
}

}  // namespace quillon::fuzz
