#pragma once
// What a printed page shows of the board: the outline and the part boxes of the face shown, in
// display coordinates (twips of the board picture) with the parts' current colours, so that
// picked and found parts stand out on paper as on the screen.
#include <QString>
#include <cstdint>
#include <vector>

#include "model/Palette.h"

namespace quillon {

struct BoardModel;

struct PrintedBoard {
    struct Point {
        double x = 0;
        double y = 0;
        int16_t group = 0;  // neighbours of the same group are joined
    };
    struct Box {
        double x1 = 0;  // (x1, y1) and (x2, y2) are opposite corners
        double y1 = 0;
        double x2 = 0;
        double y2 = 0;
        PaletteIndex color = 0;
    };
    std::vector<Point> outline;
    std::vector<Box> parts;
    std::vector<QString> partNames;  // index for index with parts, for a page that names them
};

// The one place that reads the model for printing. Empty when no board is loaded.
PrintedBoard printedBoardOf(const BoardModel& model);

}  // namespace quillon
