#pragma once
#include <QStringView>

namespace quillon {

// The number at the start of a text, as the board file's group column and the mark lists are
// read: leading blanks skipped, an optional sign, digits with one decimal point and an optional
// exponent. A text that does not begin with a number reads as 0 ("12abc" is 12, "abc" is 0).
double leadingNumber(QStringView text);

}  // namespace quillon
