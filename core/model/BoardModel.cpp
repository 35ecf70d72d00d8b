/*
 * Empties the pin, part and nail mark lists of both faces, and gives the label text of a face.
 */
#include "model/BoardModel.h"

namespace quillon {

void BoardModel::ResetMarkLists() {
    topPinMarks.clear();
    bottomPinMarks.clear();
    bottomPartMarks.clear();
    topPartMarks.clear();
    topNailMarks.clear();
    bottomNailMarks.clear();
}

QString faceLabel(Side side) {
    return side == Side::Top ? QStringLiteral("TOP") : QStringLiteral("Bottom");
}

}  // namespace quillon
