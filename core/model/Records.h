#pragma once
// The records of a board. Every coordinate is in display units (twips of the board picture),
// converted once by the loader and rewritten in place by every view change.
#include <QString>
#include <cstdint>

#include "model/Palette.h"
#include "model/TextPool.h"

namespace quillon {

struct OutlinePoint {
    double x = 0;
    double y = 0;
    double r = 0;       // the row's r value as read, in board units; nothing draws it
    int16_t group = 0;  // neighbours of the same group are joined
};

// Where a pin or a nail is.
struct Point {
    double x = 0;
    double y = 0;
};

// A part's box: (x1, y1) and (x2, y2) are opposite corners, the upper-left first at load.
struct Box {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

// What a pin is, beside where it is and its colour.
struct PinInfo {
    int16_t pin = 0;
    int16_t layer = 0;  // 1 top, 2 bottom, 0 both faces
    TextId name = 0;
    TextId part = 0;
    TextId net = 0;
};

struct PartInfo {
    TextId name = 0;
};

struct NailInfo {
    TextId nail = 0;
    TextId type = 0;
    TextId grid = 0;
    TextId netName = 0;
};

enum class Side { Top, Bottom };

inline Side otherSide(Side side) {
    return side == Side::Top ? Side::Bottom : Side::Top;
}

// "TOP" or "Bottom", the caption that names the face shown.
QString faceLabel(Side side);

}  // namespace quillon
