#pragma once
// Runs the nine queries and reads every value of every result through every conversion, as a
// load and qlntool dump would; board errors are expected answers, anything else is a finding.
#include "boardfile/BoardDatabase.h"
#include "boardfile/BoardError.h"

namespace quillon::fuzz {

inline void readEverything(const BoardDatabase& db) {
    for (const BoardQuery q : kAllBoardQueries) {
        try {
            const QueryResult r = db.run(q);
            for (int f = 0; f < r.fieldCount(); ++f) {
                (void)r.field(r.fieldName(f));
                for (qsizetype i = 0; i < r.rowCount(); ++i) {
                    (void)r.isNull(i, f);
                    try {
                        (void)r.toDouble(i, f);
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
