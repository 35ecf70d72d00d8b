#pragma once
// How the board picture looks, as the main window sets it up: behind the drawing the colour of
// window text (black), labels in yellow in "MS Sans Serif" 12 point bold. qlntool's pictures
// and the exported pictures take the same, so that they show the board as the window does.
#include <QColor>
#include <QFont>

namespace quillon {

class DrawingSurface;

struct PictureLook {
    QRgb backColor = 0xFF000000;
    QRgb foreColor = 0xFFFFFF00;
    QFont font;
};

// The board picture's look, with the back colour given (the desktop's colour of window text).
PictureLook boardPictureLook(QRgb windowText);
// The look a surface has now.
PictureLook lookOf(const DrawingSurface& surface);
void setLook(DrawingSurface& surface, const PictureLook& look);

// "MS Sans Serif" at a point size, bold or not. The face stands in for it with Liberation Sans
// (or Arimo, the same design), whose metrics the window's layout was made for.
QFont sansSerifFont(double points, bool bold);
void substituteSansSerif();

}  // namespace quillon
