#pragma once
#include <QFont>

namespace quillon {

// The dialogs' font: the default dialog font the legend and the About box were laid out in,
// "MS Sans Serif" 8 point, which the application stands in with Liberation Sans (AppSetup.h). The
// desktop's own font is wider: the longest legend line would not fit its label.
inline QFont dialogFont() {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8);
    return f;
}

}  // namespace quillon
