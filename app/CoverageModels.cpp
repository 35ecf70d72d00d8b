/*
 * Presents one shared, read-only report as a table whose shape depends on the list the model was
 * made for. Rows are not stored: a view's request goes through data() to text(), which reads the
 * report entry at that row. headings() gives both the header text and the column count, so a
 * column added there also needs its text in text() and, for a number, its place in isNumber().
 */
#include "CoverageModels.h"

#include "coverage/CoverageText.h"

namespace quillon {
namespace {

QStringList headings(CoverageList list) {
    switch (list) {
        case CoverageList::UnprobedNets:
            return {QStringLiteral("Net"), QStringLiteral("Pins")};
        case CoverageList::OrphanNails:
            return {QStringLiteral("Nail"), QStringLiteral("Net"), QStringLiteral("Face")};
        case CoverageList::ClosestPairs:
            return {QStringLiteral("Nail A"), QStringLiteral("Nail B"), QStringLiteral("Face"),
                    QStringLiteral("Distance (mil)")};
    }
    return {};
}

}  // namespace

CoverageListModel::CoverageListModel(CoverageList list, QObject* parent)
    : QAbstractTableModel(parent), list_(list) {}

// The swap happens between the two reset calls, so attached views drop their old indexes,
// selection and current entry instead of applying them to the new rows. A null report leaves the
// table with no rows.
void CoverageListModel::setReport(std::shared_ptr<const CoverageReport> report) {
    beginResetModel();
    report_ = std::move(report);
    endResetModel();
}

int CoverageListModel::rowCount(const QModelIndex& parent) const {
    // Entries of a table have no children, so a valid parent has no rows.
    if (parent.isValid() || !report_) return 0;
    return int(coverageEntries(*report_, list_));
}

int CoverageListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(headings(list_).size());
}

bool CoverageListModel::isNumber(int column) const {
    return (list_ == CoverageList::UnprobedNets && column == 1) ||
           (list_ == CoverageList::ClosestPairs && column == 3);
}

// Needs a report and a row within it; data() checks both before calling.
QString CoverageListModel::text(int row, int column) const {
    const CoverageReport& r = *report_;
    const auto at = size_t(row);
    switch (list_) {
        case CoverageList::UnprobedNets: {
            // The list holds indexes into the report's nets, not the nets themselves: if
            // unprobed[0] is 7, row 0 shows the name and pin count of net 7.
            const uint32_t net = r.unprobed[at];
            return column == 0 ? r.name(net).toString() : groupedNumber(qint64(r.nets[net].pins));
        }
        case CoverageList::OrphanNails: {
            const OrphanNail& n = r.orphanNails[at];
            return column == 0 ? n.nail : column == 1 ? n.net : faceName(n.face);
        }
        case CoverageList::ClosestPairs: {
            const ClosePair& p = r.closestPairs[at];
            return column == 0   ? p.a
                   : column == 1 ? p.b
                   : column == 2 ? faceName(p.pair.face)
                                 : milText(p.pair.distance);
        }
    }
    return {};
}

QVariant CoverageListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !report_ || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole) return text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole && isNumber(index.column()))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant CoverageListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    const QStringList h = headings(list_);
    return section >= 0 && section < h.size() ? QVariant(h[section]) : QVariant();
}

}  // namespace quillon
