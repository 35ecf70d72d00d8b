#pragma once
#include <QImage>

namespace quillon {

// The 900 x 133 logo strip, drawn from code so that it needs no image file.
QImage makeLogo();

}  // namespace quillon
