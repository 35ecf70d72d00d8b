/*
 * Turns a row of a coverage list into a net or nail search on the viewer, supplying the answer so
 * that nobody is asked. The row count and the jump switch over the same lists, which keeps the
 * bounds check in step with the list being indexed.
 */
#include "viewer/CoverageEntries.h"

#include "search/NailNetSearch.h"
#include "viewer/Viewer.h"

namespace quillon {

size_t coverageEntries(const CoverageReport& report, CoverageList list) {
    switch (list) {
        case CoverageList::UnprobedNets:
            return report.unprobed.size();
        case CoverageList::OrphanNails:
            return report.orphanNails.size();
        case CoverageList::ClosestPairs:
            return report.closestPairs.size();
    }
    return 0;
}

void goToCoverageEntry(Viewer& viewer, const CoverageReport& report, CoverageList list,
                       size_t entry) {
    // With three entries, 0 to 2 pass; an empty list accepts none.
    if (entry >= coverageEntries(report, list)) return;
    switch (list) {
        case CoverageList::UnprobedNets:
            viewer.findNetAnswered(report.name(report.unprobed[entry]).toString());
            return;
        case CoverageList::OrphanNails:
            // Two vacant boxes start searchNails' count at 2, so the first hit ends it.
            viewer.findNailAnswered(
                {report.orphanNails[entry].nail, kVacantNailBox, kVacantNailBox});
            return;
        case CoverageList::ClosestPairs: {
            const ClosePair& p = report.closestPairs[entry];
            viewer.findNailAnswered({p.a, p.b, kVacantNailBox});
            return;
        }
    }
}

}  // namespace quillon
