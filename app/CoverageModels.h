#pragma once
// The lists of the fixture coverage window as table models over one report: the unprobed nets,
// the orphan nails and the closest pairs of nails, a row an entry, in the report's order.
#include <QAbstractTableModel>
#include <memory>

#include "coverage/FixtureCoverage.h"
#include "viewer/CoverageEntries.h"

namespace quillon {

class CoverageListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    CoverageListModel(CoverageList list, QObject* parent);

    CoverageList list() const { return list_; }
    // The report shown, none before the first; the rows are made again.
    void setReport(std::shared_ptr<const CoverageReport> report);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString text(int row, int column) const;
    bool isNumber(int column) const;

    CoverageList list_;
    std::shared_ptr<const CoverageReport> report_;
};

}  // namespace quillon
