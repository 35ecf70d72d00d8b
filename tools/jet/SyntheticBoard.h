#pragma once
#include <vector>

#include "jet/JetTable.h"

namespace quillon::jet {

struct SyntheticBoardOptions {
    int pins = 1000;
    int parts = 20;
    int nails = 100;
    unsigned seed = 1;
    bool withGroupColumn = true;  // layout gets its fourth column, Group
};

// A board with the tables layout, pin and Nail: a rectangular outline, parts on a grid on both
// faces (some through-hole, on both), their pins in arrays, nets joining pins across parts (GND
// and VCC joining many), and nails on pins of both faces. The same options give the same board.
std::vector<Table> syntheticBoard(const SyntheticBoardOptions& options);

}  // namespace quillon::jet
