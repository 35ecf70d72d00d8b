// Tools > Fixture Coverage...: the report of the board shown, made when the window is opened and
// again when a load replaces the board while it is open; its entries go through the viewer.
#include "CoverageWindow.h"
#include "MainWindow.h"
#include "viewer/CoverageEntries.h"

namespace quillon {

namespace {

std::shared_ptr<const CoverageReport> reportOf(const BoardModel& model) {
    return std::make_shared<const CoverageReport>(
        fixtureCoverage(*model.board, model.view.unitScale));
}

}  // namespace

void MainWindow::showFixtureCoverage() {
    if (!viewer_.model().loaded()) return;
    if (!coverage_) {
        coverage_ = new CoverageWindow(this);
        connect(coverage_, &CoverageWindow::entryChosen, this,
                [this](CoverageList list, size_t entry) {
                    // The board shown is the report's; a load under way replaces it only when
                    // it is done, and a search meanwhile would search the board going away.
                    if (viewer_.loading() || !coverage_->report()) return;
                    goToCoverageEntry(viewer_, *coverage_->report(), list, entry);
                });
    }
    coverage_->setReport(reportOf(viewer_.model()), viewer_.boardPath(), true);
}

void MainWindow::boardReplaced() {
    if (coverage_ && coverage_->isVisible())
        coverage_->setReport(reportOf(viewer_.model()), viewer_.boardPath(), false);
}

}  // namespace quillon
