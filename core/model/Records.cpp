/*
 * Turns a face into the caption text shown for it.
 */
#include "model/Records.h"

namespace quillon {

QString faceLabel(Side side) {
    return side == Side::Top ? QStringLiteral("TOP") : QStringLiteral("Bottom");
}

}  // namespace quillon
