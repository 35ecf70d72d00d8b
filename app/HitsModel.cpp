/*
 * Presents the viewer's hits as a read-only table without copying them: data() looks each cell up
 * when the view asks. Just the row count is kept here, and it changes only in listChanged().
 */
#include "HitsModel.h"

#include "hits/HitTable.h"

namespace quillon {

HitsModel::HitsModel(const Viewer& viewer, QObject* parent)
    : QAbstractTableModel(parent), viewer_(viewer) {}

void HitsModel::listChanged() {
    beginResetModel();
    // The count has to change between the begin and end of the reset. Without a board it is 0, so
    // data() returns before it dereferences one.
    rows_ = viewer_.model().loaded() ? int(viewer_.hits().hits.size()) : 0;
    endResetModel();
}

int HitsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : rows_;
}

int HitsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kHitColumnCount;
}

QVariant HitsModel::data(const QModelIndex& index, int role) const {
    // The list may have changed a moment before the model is told: rows past it are empty.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_ ||
        size_t(index.row()) >= viewer_.hits().hits.size())
        return {};
    return hitCell(*viewer_.model().board, viewer_.hits().hits[size_t(index.row())],
                   static_cast<HitColumn>(index.column()));
}

QVariant HitsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers and other roles go to the base class.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= kHitColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return hitColumnTitle(static_cast<HitColumn>(section));
}

}  // namespace quillon
