#pragma once
// Draws one face of the loaded board into the board picture: outline, pins, part boxes, nails and
// their labels, then the navigator. No scene and no cache: every Redraw draws everything again
// straight from the records, whose coordinates are already twips of the picture.
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

#include "display/DrawingSurface.h"
#include "model/BoardModel.h"

namespace quillon {

class BoardRenderer {
public:
    // Clears the board picture and draws the face that the view shows, then the navigator over
    // its background. Never changes the model. Does nothing before a board is loaded. The layers
    // that model.shown hides (pins, part boxes, nails, labels) are left out.
    void Redraw(const BoardModel& model, bool showPartNames, DrawingSurface& picture,
                DrawingSurface& navigator, const std::optional<QImage>& navigatorImage);
    // Redraw's part in the board picture, without the navigator: the background picture
    // dropped, the picture cleared and the four layers drawn. Exported pictures are drawn so.
    void drawBoard(const BoardModel& model, bool showPartNames, DrawingSurface& picture);

    // The four layers, in the order Redraw draws them.
    static void DrawOutline(const std::vector<OutlinePoint>& outline, DrawingSurface& picture);
    void DrawPins(const BoardModel& model, DrawingSurface& picture);
    static void DrawParts(const BoardModel& model, DrawingSurface& picture, bool showPartNames);
    static void DrawNails(const BoardModel& model, DrawingSurface& picture);

    // Radius of a pin circle and half-diagonal of a nail diamond: zoomScale / pinSize, worked out
    // in double precision and handed over in single.
    static float symbolSize(const BoardModel& model);

private:
    QString label_;  // reused for "part.name", so labelling a pin allocates nothing once warm
};

}  // namespace quillon
