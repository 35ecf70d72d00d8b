#pragma once
// The records of a board. Every coordinate is in display units (twips of the board picture),
// converted once by the loader and rewritten in place by every view change.
//
// Each record keeps its coordinates and colour first, together in one cache line: a redraw
// reads only those, and walks hundreds of thousands of records per frame.
#include <QString>
#include <cstdint>
#include <vector>

#include "model/Palette.h"
#include "model/RunBounds.h"

namespace quillon {

struct OutlinePoint {
    double x = 0;
    double y = 0;
    double r = 0;       // the row's r value as read, in board units; nothing draws it
    int16_t group = 0;  // neighbours of the same group are joined
};

struct PinRecord {
    double x = 0;
    double y = 0;
    PaletteIndex color = 0;
    int16_t pin = 0;
    int16_t layer = 0;  // 1 top, 2 bottom, 0 both faces
    QString name;
    QString part;
    QString net;
};

struct PartRecord {
    double x1 = 0;  // (x1, y1) and (x2, y2) are opposite corners; upper-left first at load
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    PaletteIndex color = 0;
    QString name;
};

struct NailRecord {
    double x = 0;
    double y = 0;
    PaletteIndex color = 0;
    QString nail;
    QString type;
    QString grid;
    QString netName;
};

enum class Side { Top, Bottom };

// The seven record arrays of one loaded board. They exist only together: a board is loaded
// whole or not at all. An empty query result gives one blank record, never an empty array.
struct BoardArrays {
    std::vector<OutlinePoint> outline;
    std::vector<PinRecord> bottomPins;
    std::vector<PinRecord> topPins;
    std::vector<PartRecord> bottomParts;
    std::vector<PartRecord> topParts;
    std::vector<NailRecord> bottomNails;
    std::vector<NailRecord> topNails;
    // Bounds of runs of kRecordsPerRun records of the arrays above, made by the view transforms.
    std::vector<RunBounds> bottomPinRuns;
    std::vector<RunBounds> topPinRuns;
    std::vector<RunBounds> bottomPartRuns;
    std::vector<RunBounds> topPartRuns;
    std::vector<RunBounds> bottomNailRuns;
    std::vector<RunBounds> topNailRuns;
};

}  // namespace quillon
