#pragma once
// Boards for the coverage tests, written by the Jet writer and loaded as the viewer loads them.
#include <QTemporaryDir>

#include "TestBoards.h"
#include "boardfile/BoardLoader.h"

namespace quillon::test {

// Worked by hand (inches): nets on both faces, a Layer 0 pin, a pin with no net, nets that
// differ in case only, nets with no nail, nails on no pin's net and on an empty NetName, nails
// 40, 60, 80 and 100 mil from their nearest and one 120 mil from everything.
//   nets: GND (2 pins; top and bottom nail), SIG_A (2 pins, one Layer 0; top nail),
//         gnd (1; bottom nail), SIG_B (1; two bottom nails), SIG_D (2), AAA (1), SIG_C (1)
inline BoardSpec handBoard() {
    BoardSpec s;
    s.layout = {{0, 0, 0, 1}, {4, 0, 0, 1}, {4, 3, 0, 1}, {0, 3, 0, 1}, {0, 0, 0, 1}};
    s.pins = {
        {1.0, 1.0, 1, 1, "1", "GND", "U1", "(T)"},   {1.1, 1.0, 2, 1, "2", "SIG_A", "U1", "(T)"},
        {1.2, 1.0, 3, 1, "3", "gnd", "U1", "(T)"},   {2.0, 2.0, 1, 2, "1", "GND", "R1", "(B)"},
        {2.1, 2.0, 2, 2, "2", "SIG_B", "R1", "(B)"}, {3.0, 1.0, 1, 0, "1", "SIG_A", "J1", "(T)"},
        {3.1, 1.0, 2, 1, "2", "", "J1", "(T)"},      {3.2, 1.0, 3, 2, "3", "SIG_C", "J1", "(T)"},
        {3.3, 1.0, 4, 1, "4", "SIG_D", "J1", "(T)"}, {3.4, 1.0, 5, 1, "5", "SIG_D", "J1", "(T)"},
        {3.5, 1.0, 6, 2, "6", "AAA", "J1", "(T)"}};
    s.nails = {{0.5, 2.5, "A1", "B5", "NC", "P100", "(B)"},  // bottom orphan, listed first
               {1.0, 1.0, "A2", "T1", "GND", "P100", "(T)"},
               {1.04, 1.0, "A3", "T2", "SIG_A", "P50", "(T)"},  // 40 mil from T1
               {2.5, 2.5, "A4", "T3", "NOPIN", "P100", "(T)"},  // on no pin's net
               {1.0, 1.12, "A5", "T4", "GND", "P100", "(T)"},   // 120 mil from T1, nearest
               {3.5, 0.5, "A6", "T5", "", "P100", "(T)"},       // empty NetName
               {2.0, 2.0, "B1", "B1", "GND", "P75", "(B)"},
               {2.1, 2.0, "B2", "B2", "SIG_B", "P75", "(B)"},
               {2.0, 2.06, "B3", "B3", "gnd", "P75", "(B)"},     // 60 mil from B1
               {2.1, 2.08, "B4", "B4", "SIG_B", "P75", "(B)"}};  // 80 mil from B2
    return s;
}

inline LoadedBoard loadSpec(const QTemporaryDir& dir, const BoardSpec& spec,
                            const QString& name = QStringLiteral("b.qln")) {
    return loadBoardFile(writeBoard(dir, name, spec), 9000, 6000, Settings{});
}

}  // namespace quillon::test
