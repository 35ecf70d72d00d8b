#pragma once
// One field of a CSV line, as the lists that can be exported write it.
#include <QString>

namespace quillon {

// The text as it is, or quoted (quotes doubled) when it holds a comma, a quote, a line break or
// spaces at either end.
QString csvField(const QString& text);

}  // namespace quillon
