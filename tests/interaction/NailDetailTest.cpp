// The lines of the nail detail window: every pin and nail of the board on the clicked nail's net.
#include <gtest/gtest.h>

#include "BoardBuilder.h"
#include "interaction/NailDetail.h"
#include "model/BoardModel.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// A board with pins and nails on both faces, nets differing in case, a pin of both faces (Layer
// 0, so in both pin arrays), a net without pins, and nails and pins with no net.
BoardModel netBoard() {
    BoardModel m;
    m.board.emplace();
    m.view.showingTop = true;
    Board& b = *m.board;
    const auto pin = [&](Side side, const char* part, const char* name, const char* net,
                         int16_t layer) {
        addPin(b, side, 0, 0, 7, QString::fromLatin1(part), QString::fromLatin1(name),
               QString::fromLatin1(net), 1, layer);
    };
    pin(Side::Top, "U1", "5", "GND", 1);
    pin(Side::Top, "U1", "6", "gnd", 1);
    pin(Side::Top, "J1", "1", "GND", 0);
    pin(Side::Top, "U1", "7", "", 1);
    pin(Side::Bottom, "R3", "2", "GND", 2);
    pin(Side::Bottom, "J1", "1", "GND", 0);
    const auto nail = [&](Side side, const char* name, const char* net) {
        addNail(b, side, 0, 0, 7, QString::fromLatin1(name), QString::fromLatin1(net));
    };
    nail(Side::Top, "N1", "GND");
    nail(Side::Top, "N2", "VREF");
    nail(Side::Top, "N3", "");
    nail(Side::Bottom, "N9", "GND");
    nail(Side::Bottom, "N10", "VREF");
    for (Face* f : {&b.top, &b.bottom}) f->parts.makePlaceholder();
    return m;
}

}  // namespace

TEST(NailDetail, ListsTheNetOfTheMarkedNailFromBothFaces) {
    const struct {
        Side side;
        int nail;
        const char* labNail;
        const char* labNet;
        QStringList lines;
    } cases[] = {
        // Top pins, bottom pins, top nails, bottom nails; the Layer 0 pin twice; "gnd" is
        // another net.
        {Side::Top, 0, "Nail:N1", "Net:GND", {"U1.5", "J1.1", "R3.2", "J1.1", "N1", "N9"}},
        // A net without pins: only its nails, the clicked one among them.
        {Side::Top, 1, "Nail:N2", "Net:VREF", {"N2", "N10"}},
        // No net: every pin and nail without a net.
        {Side::Top, 2, "Nail:N3", "Net:", {"U1.7", "N3"}},
        // The face shown gives the nail list read.
        {Side::Bottom, 1, "Nail:N10", "Net:VREF", {"N2", "N10"}},
    };
    for (const auto& c : cases) {
        BoardModel m = netBoard();
        m.view.showingTop = c.side == Side::Top;
        m.marks.mark(*m.board, c.side, RecordKind::Nail, c.nail, 10);
        const auto detail = nailDetailOf(m);
        ASSERT_TRUE(detail) << c.labNail;
        EXPECT_EQ(detail->nail, QString::fromLatin1(c.labNail));
        EXPECT_EQ(detail->net, QString::fromLatin1(c.labNet));
        EXPECT_EQ(detail->lines, c.lines) << c.labNail;
    }
}

TEST(NailDetail, NothingWhileNoNailIsMarkedOnTheFaceShown) {
    BoardModel m = netBoard();
    EXPECT_FALSE(nailDetailOf(m));
    m.marks.mark(*m.board, Side::Bottom, RecordKind::Nail, 0, 10);
    EXPECT_FALSE(nailDetailOf(m)) << "a nail marked on the other face only";
    EXPECT_FALSE(nailDetailOf(BoardModel{})) << "no board";
}

TEST(NailDetail, TheBlankRecordOfAnEmptyResultIsNotListed) {
    BoardModel m = netBoard();
    m.board->bottom.pins.makePlaceholder();  // no bottom pin: one blank record, net ""
    m.marks.mark(*m.board, Side::Top, RecordKind::Nail, 2, 10);
    EXPECT_EQ(nailDetailOf(m)->lines, (QStringList{"U1.7", "N3"}));
}
