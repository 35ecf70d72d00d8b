#pragma once
// Tools > Fixture Coverage...: the report of the board shown in a modeless window owned by the
// main window. The summary line and the figures, then the three lists (unprobed nets, orphan
// nails, closest pairs of nails) over table models; an entry chosen (double-click, Enter) asks
// the main window to take the technician there, and each list can be saved as CSV.
#include <QDialog>
#include <array>
#include <memory>

#include "coverage/FixtureCoverage.h"
#include "viewer/CoverageEntries.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

namespace quillon {

class CoverageListModel;

class CoverageWindow : public QDialog {
    Q_OBJECT
public:
    explicit CoverageWindow(QWidget* owner);

    // Shows the report of the board in boardFile (which names the files the lists are saved
    // to). A window already open is refilled where it is; bringForward shows, raises and
    // activates it.
    void setReport(std::shared_ptr<const CoverageReport> report, const QString& boardFile,
                   bool bringForward);
    const CoverageReport* report() const { return report_.get(); }

    QLabel* summaryLabel() const { return summary_; }  // "1,234 of 1,300 nets probed (94.9 %)"
    QLabel* figuresLabel() const { return figures_; }
    QTabWidget* tabs() const { return tabs_; }
    QTableView* listView(CoverageList list) const { return views_[size_t(list)]; }
    QPushButton* exportButton(CoverageList list) const { return exports_[size_t(list)]; }

    // Saves the list as CSV, the file asked for in a save dialog.
    void exportList(CoverageList list);

signals:
    void entryChosen(CoverageList list, size_t entry);

private:
    QWidget* listPage(CoverageList list);
    void focusList(int tab);

    std::shared_ptr<const CoverageReport> report_;
    QString boardFile_;
    bool placed_ = false;
    QLabel* summary_ = nullptr;
    QLabel* figures_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::array<CoverageListModel*, 3> models_{};
    std::array<QTableView*, 3> views_{};
    std::array<QPushButton*, 3> exports_{};
};

}  // namespace quillon
