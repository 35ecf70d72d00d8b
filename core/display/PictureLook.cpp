/*
 * Bundles a surface's back colour, fore colour and font, so that a look read from one surface can
 * be put on another.
 */
#include "display/PictureLook.h"

#include "display/DrawingSurface.h"

namespace quillon {

PictureLook boardPictureLook(QRgb windowText) {
    return {windowText, qRgb(255, 255, 0), sansSerifFont(12, true)};
}

PictureLook lookOf(const DrawingSurface& surface) {
    return {surface.backColor(), surface.foreColor(), surface.font()};
}

void setLook(DrawingSurface& surface, const PictureLook& look) {
    surface.setBackColor(look.backColor);
    surface.setForeColor(look.foreColor);
    surface.setFont(look.font);
}

QFont sansSerifFont(double points, bool bold) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void substituteSansSerif() {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
}

}  // namespace quillon
