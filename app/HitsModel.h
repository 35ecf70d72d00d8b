#pragma once
// The hits panel's table: a model over the viewer's list of hits, a row a hit, its cells read
// from the board when the view asks for them (no widget and no text kept per row).
#include <QAbstractTableModel>

#include "viewer/Viewer.h"

namespace quillon {

class HitsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    HitsModel(const Viewer& viewer, QObject* parent);

    // The viewer's list changed: every row is read again. Until then the model keeps the number
    // of rows it had.
    void listChanged();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const Viewer& viewer_;
    int rows_ = 0;
};

}  // namespace quillon
