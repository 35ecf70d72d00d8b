#pragma once
// The page of Print to Fit: the outline and the part boxes of the face shown, scaled to fill the
// printable area of the paper and centred, under a title line that names the board file, the
// face, the date and the scale. The lines are the written page's own (PrintOutline and
// PrintParts), at the size that fits; part names are printed at their boxes when asked for.
#include <QDate>
#include <QRectF>
#include <QString>
#include <cstdint>

#include "export/FaceExtent.h"
#include "model/Records.h"

class QPainter;

namespace quillon {

struct PrintedBoard;

struct FitTitle {
    QString file;  // the board file's name
    Side face = Side::Top;
    QDate date;
    int32_t zoomScale = 250;  // display units per board unit, for the scale
};

// Where the page's parts go on a paint area of the given size, in twips of the paper.
struct FitLayout {
    QRectF title;    // the title line
    QRectF drawing;  // the room below it, which the lines fill
    float size = 0;  // the written print's size: paper twips per display unit
    double dx = 0;   // then moved by this much, in paper twips
    double dy = 0;
};
FitLayout fitLayout(const Extent& lines, double areaWidth, double areaHeight);

// Whether the page is best printed in landscape: its lines wider than high.
bool fitsLandscape(const PrintedBoard& board);

// "board.qln  ·  Top face  ·  2024-05-01  ·  2.54 board units per cm"
QString fitTitleText(const FitTitle& title, float size);

// Draws the page onto a painter whose origin is the corner of the printable area, at the
// device's resolution, as PrintPage does. The painter is left as it was.
void printFitPage(QPainter& painter, const PrintedBoard& board, const FitTitle& title,
                  bool partNames);

}  // namespace quillon
