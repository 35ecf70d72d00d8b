#pragma once
// The one board model of the viewer: the loaded records and the whole state of the view.
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "model/IndexList.h"
#include "model/Records.h"

namespace quillon {

struct BoardModel {
    // The seven arrays; nullopt until the first successful load, so nothing can walk them then.
    std::optional<BoardArrays> arrays;

    std::optional<QImage> navigatorImage;  // outline at navigator scale, top face, no frame
    double centerX = 0;                     // display centre of the board's extent
    double centerY = 0;
    double boardWidth = 0;   // board units that the picture spans at the last load's fit
    double boardHeight = 0;
    float lastX = 0;  // pointer at the last move over the picture
    float lastY = 0;
    float pressX = 0;  // pointer when a button last went down
    float pressY = 0;
    bool showingTop = false;
    int32_t zoomScale = 250;  // display units per board unit
    int16_t pinSize = 130;    // radius of a drawn pin = zoomScale / pinSize
    float partMargin = 1.1f;  // part-box margin in pin radii
    int32_t findZoomScale = 4000;
    PaletteIndex baseColor = 7;
    PaletteIndex pickColor = 10;
    std::array<PaletteIndex, 4> findColors = {12, 11, 10, 13};
    PaletteIndex partBaseColor = 8;
    PaletteIndex partPickColor = 10;
    std::optional<QImage> savedImage;  // picture at button down, for the rubber band
    int16_t pressButton = 0;           // 1 left, 2 right
    bool dragging = false;
    bool doubleClicked = false;
    IndexList topPinMarks;
    IndexList bottomPinMarks;
    IndexList topPartMarks;
    IndexList bottomPartMarks;
    IndexList topNailMarks;
    IndexList bottomNailMarks;
    QString commandLine;

    bool loaded() const { return arrays.has_value(); }
    Side side() const { return showingTop ? Side::Top : Side::Bottom; }

    // Empties the six mark lists; no record changes colour.
    void ResetMarkLists();
};

// "TOP" or "Bottom", the caption that names the face shown.
QString faceLabel(Side side);

}  // namespace quillon
