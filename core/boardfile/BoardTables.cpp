/*
 * Finds a column by a linear scan, so of equal names the first wins.
 */
#include "boardfile/BoardTables.h"

namespace quillon {

int BoardTable::find(QStringView column) const {
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(column, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

}  // namespace quillon
