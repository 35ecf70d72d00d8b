#pragma once
// What an entry of the fixture coverage window's lists does: it takes the technician there
// through the viewer's written searches, with the answer given instead of asked for. The window
// and `qlntool run` both go through here.
#include <cstddef>

#include "coverage/FixtureCoverage.h"

namespace quillon {

class Viewer;

enum class CoverageList { UnprobedNets, OrphanNails, ClosestPairs };

// The number of entries of the list.
size_t coverageEntries(const CoverageReport& report, CoverageList list);

// Find Net on an unprobed net; Find Nail on an orphan nail, or on the two nails of a close pair
// (the boxes left vacant hold "$", as the dialog starts). Nothing for an entry past the list's
// end. The searches are the written ones: they normalise the names as they normalise what is
// typed (a name in lower case finds what its upper case finds), and Find Nail finds nails by
// name, top face first.
void goToCoverageEntry(Viewer& viewer, const CoverageReport& report, CoverageList list,
                       size_t entry);

}  // namespace quillon
