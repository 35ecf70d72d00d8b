#pragma once
// Boards built by hand for the search tests, in a model as a load leaves it: top face shown,
// records in their normal colours, no marks.
#include "BoardBuilder.h"
#include "model/BoardModel.h"

namespace quillon::test {

inline BoardModel modelOf(Board board) {
    BoardModel m;
    m.board = std::move(board);
    m.view.showingTop = true;
    m.view.zoomScale = 100;
    return m;
}

// Pins, parts and nails on both faces. Top pins: U7.1, U7.2, U8.2, U1.1, U1.2, J1.1 (Layer 0),
// U1.3, U1.5. Bottom pins: R1.1, R1.2, R2.1, R2.2, J1.1 (Layer 0). Parts: top U7, U8, U1, J1,
// .X; bottom R1, R2, J1. Nails: top N12, N5, N3; bottom N7.
inline Board searchBoard() {
    Board b;
    const auto pin = [&b](Side side, double x, const char* part, int16_t number, const char* net,
                          int16_t layer) {
        addPin(b, side, x, 10 * number, 7, QString::fromLatin1(part),
               QStringLiteral("P%1").arg(number), QString::fromLatin1(net), number, layer);
    };
    pin(Side::Top, 100, "U7", 1, "GND", 1);
    pin(Side::Top, 110, "U7", 2, "N1", 1);
    pin(Side::Top, 200, "U8", 2, "VCC", 1);
    pin(Side::Top, 300, "U1", 1, "GND", 1);
    pin(Side::Top, 310, "U1", 2, "N2", 1);
    pin(Side::Top, 400, "J1", 1, "GND", 0);
    pin(Side::Top, 320, "U1", 3, "N3", 1);
    pin(Side::Top, 330, "U1", 5, "N5", 1);
    pin(Side::Bottom, 500, "R1", 1, "GND", 2);
    pin(Side::Bottom, 510, "R1", 2, "N9", 2);
    pin(Side::Bottom, 600, "R2", 1, "N9", 2);
    pin(Side::Bottom, 610, "R2", 2, "VCC", 2);
    pin(Side::Bottom, 400, "J1", 1, "GND", 0);
    addPart(b, Side::Top, 90, 0, 120, 30, 8, QStringLiteral("U7"));
    addPart(b, Side::Top, 190, 0, 210, 30, 8, QStringLiteral("U8"));
    addPart(b, Side::Top, 290, 0, 340, 60, 8, QStringLiteral("U1"));
    addPart(b, Side::Top, 390, 0, 410, 20, 8, QStringLiteral("J1"));
    addPart(b, Side::Top, 700, 0, 720, 20, 8, QStringLiteral(".X"));
    addPart(b, Side::Bottom, 490, 0, 520, 30, 8, QStringLiteral("R1"));
    addPart(b, Side::Bottom, 590, 0, 620, 30, 8, QStringLiteral("R2"));
    addPart(b, Side::Bottom, 390, 0, 410, 20, 8, QStringLiteral("J1"));
    addNail(b, Side::Top, 100, 10, 7, QStringLiteral("N12"), QStringLiteral("GND"),
            QStringLiteral("P100"), QStringLiteral("A1"));
    addNail(b, Side::Top, 110, 20, 7, QStringLiteral("N5"), QStringLiteral("GND"),
            QStringLiteral("T1"), QStringLiteral("A3"));
    addNail(b, Side::Top, 120, 30, 7, QStringLiteral("N3"), QStringLiteral("N1"),
            QStringLiteral("P75"), QStringLiteral("B2"));
    addNail(b, Side::Bottom, 500, 10, 7, QStringLiteral("N7"), QStringLiteral("GND"),
            QStringLiteral("P50"), QStringLiteral("C4"));
    return b;
}

}  // namespace quillon::test
