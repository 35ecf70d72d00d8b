// The read-out under the pointer: what a click would read out, found without changing any colour
// or list; and the layers the View menu hides, which neither a look-up nor a pick hits.
#include <gtest/gtest.h>

#include "BoardBuilder.h"
#include "interaction/Pick.h"
#include "model/BoardModel.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// zoomScale 1300 with pinSize 130: h = 10 twips. A part box with a pin inside and a pin with a
// nail on it; a pin alone outside the box.
BoardModel board() {
    BoardModel model;
    model.board.emplace();
    model.view.zoomScale = 1300;
    model.view.showingTop = true;
    Board& b = *model.board;
    addPin(b, Side::Top, 100, 100, 7, QStringLiteral("U1"), QStringLiteral("A3"),
           QStringLiteral("GND"));
    addPin(b, Side::Top, 500, 500, 11, QStringLiteral("R9"), QStringLiteral("1"),
           QStringLiteral("X"));
    addNail(b, Side::Top, 102, 98, 7, QStringLiteral("N7"), QStringLiteral("GND"),
            QStringLiteral("P100"), QStringLiteral("C4"));
    addPart(b, Side::Top, 50, 50, 300, 300, 8, QStringLiteral("U1"));
    for (Face* f : {&b.bottom}) {
        f->pins.makePlaceholder();
        f->parts.makePlaceholder();
        f->nails.makePlaceholder();
    }
    return model;
}

// What a left click reads out, as the pick tool makes it: the pin or nail, else the part.
PickResult clickReadOut(BoardModel model, float x, float y) {
    PickResult picked = ReportPinOrNailAt(model, x, y);
    if (!picked.hit) picked = ReportPartAt(model, x, y);
    return picked;
}

// Every colour and list of the model, to see that a look-up changed none.
struct Marked {
    std::vector<PaletteIndex> colours;
    QStringList lists;
    bool operator==(const Marked&) const = default;
};
Marked marked(const BoardModel& m) {
    Marked out;
    const Face& f = m.board->top;
    for (size_t i = 0; i < f.pins.size(); ++i) out.colours.push_back(f.pins.color(i));
    for (size_t i = 0; i < f.nails.size(); ++i) out.colours.push_back(f.nails.color(i));
    for (size_t i = 0; i < f.parts.size(); ++i) out.colours.push_back(f.parts.color(i));
    for (Side side : {Side::Top, Side::Bottom})
        for (RecordKind kind : {RecordKind::Pin, RecordKind::Nail, RecordKind::Part})
            out.lists << m.marks.list(side, kind).text();
    return out;
}

}  // namespace

TEST(LookUp, ReadsOutWhatAClickWouldWithoutMarkingAnything) {
    const struct {
        float x, y;
        const char* readOut;  // empty: nothing under the point
    } cases[] = {
        {101, 99, "Nail:N7  Type:P100  Grid:C4  Net:GND"},  // a pin and a nail: the nail's
        {500, 505, "Part:R9  Pin:1  Net:X"},                // a pin (in a find colour)
        {200, 250, "Part:U1"},                              // inside the box, off the pins
        {700, 700, ""},                                     // empty board
        {50, 150, ""},                                      // on the box's edge: outside
    };
    BoardModel model = board();
    // A picked pin reads out as a click on it would (which would unpick it).
    ReportPinOrNailAt(model, 500, 500);
    const Marked before = marked(model);
    for (const auto& c : cases) {
        const PickResult looked = lookUpAt(model, c.x, c.y);
        EXPECT_EQ(looked.readOut, QString::fromUtf8(c.readOut)) << c.x << "," << c.y;
        const PickResult clicked = clickReadOut(model, c.x, c.y);
        EXPECT_EQ(looked.hit, clicked.hit) << c.x << "," << c.y;
        EXPECT_EQ(looked.kind, clicked.kind) << c.x << "," << c.y;
        EXPECT_EQ(looked.readOut, clicked.readOut) << c.x << "," << c.y;
        EXPECT_EQ(marked(model), before) << "a look-up at " << c.x << "," << c.y;
    }
    EXPECT_FALSE(lookUpAt(BoardModel{}, 100, 100).hit) << "no board";
}

TEST(LookUp, HiddenLayersAreNeitherLookedUpNorPicked) {
    const struct {
        Layer hidden;
        float x, y;
        const char* readOut;
    } cases[] = {
        {Layer::Nails, 101, 99, "Part:U1  Pin:A3  Net:GND"},  // the pin under the nail
        {Layer::Pins, 500, 500, ""},
        {Layer::Pins, 101, 99, "Nail:N7  Type:P100  Grid:C4  Net:GND"},
        {Layer::Parts, 200, 250, ""},
        {Layer::Labels, 101, 99, "Nail:N7  Type:P100  Grid:C4  Net:GND"},  // picks as ever
    };
    for (const auto& c : cases) {
        BoardModel model = board();
        model.shown[c.hidden] = false;
        EXPECT_EQ(lookUpAt(model, c.x, c.y).readOut, QString::fromUtf8(c.readOut));
        const Marked before = marked(model);
        const PickResult picked = clickReadOut(model, c.x, c.y);
        EXPECT_EQ(picked.readOut, QString::fromUtf8(c.readOut));
        BoardModel clicked = model;
        ReportPinOrNailAt(clicked, c.x, c.y);
        ReportPartAt(clicked, c.x, c.y);
        if (*c.readOut == 0) {
            EXPECT_EQ(marked(clicked), before) << "nothing hit, nothing marked";
        }
    }
    // With pins and nails hidden, a click on them picks the part around them.
    BoardModel model = board();
    model.shown.pins = model.shown.nails = false;
    EXPECT_EQ(clickReadOut(model, 101, 99).readOut, QStringLiteral("Part:U1"));
}
