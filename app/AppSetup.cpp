#include "AppSetup.h"

#include <QApplication>
#include <QFont>

namespace quillon {

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Quillon"));
    // Liberation Sans has the metrics the layout was made for; Arimo is the same design.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
}

}  // namespace quillon
