// The fixture coverage steps of qlntool run: an entry of the coverage window's lists, chosen as
// the technician chooses it there, from the report of the board as it stands. The text after the
// step's name is the entry's place in its list, from 1.
#include "RunSteps.h"
#include "coverage/FixtureCoverage.h"
#include "viewer/CoverageEntries.h"

namespace quillon::qlntool {
namespace {

bool isPlace(QStringView text) {
    bool ok = false;
    return text.toUInt(&ok) > 0 && ok;
}

template <CoverageList list>
void goToEntry(RunContext& c, QStringView argument) {
    const BoardModel& model = c.viewer.model();
    if (!model.loaded()) return;
    const CoverageReport report = fixtureCoverage(*model.board, model.view.unitScale);
    goToCoverageEntry(c.viewer, report, list, argument.toUInt() - 1);
}

}  // namespace

const std::vector<StepKind>& coverageStepKinds() {
    static const std::vector<StepKind> kinds = {
        {"coverage-unprobed", isPlace, goToEntry<CoverageList::UnprobedNets>},
        {"coverage-orphan", isPlace, goToEntry<CoverageList::OrphanNails>},
        {"coverage-pair", isPlace, goToEntry<CoverageList::ClosestPairs>},
    };
    return kinds;
}

}  // namespace quillon::qlntool
