// Picking under the press point: the first pin and the first nail toggled, the first part
// selected, the read-outs, and what a pick must leave alone.
#include <gtest/gtest.h>

#include <cmath>

#include "BoardBuilder.h"
#include "interaction/Pick.h"
#include "model/BoardModel.h"
#include "model/ViewTransform.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// What a pick reads out, or none when it hit nothing.
std::optional<QString> readOut(const PickResult& picked) {
    if (!picked.hit) return std::nullopt;
    return picked.readOut;
}

// zoomScale 1300 with pinSize 130: h = 10 twips.
constexpr double kH = 10;

struct PickFixture {
    BoardModel model;
    PickFixture() {
        model.board.emplace();
        model.view.zoomScale = 1300;
        model.view.showingTop = true;
    }
    Board& board() { return *model.board; }
    const Settings& settings() const { return model.settings; }
    QString list(Side side, RecordKind kind) const { return model.marks.list(side, kind).text(); }
    // Fills any face left without records with the blank record of an empty result.
    void finish() {
        for (Face* f : {&board().top, &board().bottom}) {
            if (f->pins.empty()) f->pins.makePlaceholder();
            if (f->parts.empty()) f->parts.makePlaceholder();
            if (f->nails.empty()) f->nails.makePlaceholder();
        }
    }
};

}  // namespace

TEST(Pick, TheOpenSquareOfHalfSideH) {
    const struct {
        float px, py;
        bool hit;
    } cases[] = {
        {100, 200, true},             // the centre
        {110, 200, false},            // exactly h to the right: the square is open
        {90, 200, false},             // exactly h to the left
        {100, 210, false},            // exactly h below
        {100, 190, false},            // exactly h above
        {109.999f, 209.999f, true},   // just inside a corner
        {109.999f, 210.001f, false},  // inside in x, outside in y
    };
    for (const auto& c : cases) {
        PickFixture f;
        addPin(f.board(), Side::Top, 100, 200, f.settings().baseColor);
        f.finish();
        SCOPED_TRACE(testing::Message() << c.px << "," << c.py);
        EXPECT_EQ(readOut(ReportPinOrNailAt(f.model, c.px, c.py)).has_value(), c.hit);
        EXPECT_EQ(f.board().top.pins.color(0), c.hit ? 10 : 7);
    }
}

TEST(Pick, BoundsAreRoundedToSinglePrecisionBeforeTheyAreCompared) {
    PickFixture f;
    // x - h = 0.99999999 lies below 1 in double precision but rounds to 1 in single, so the
    // point 1 is not strictly inside.
    addPin(f.board(), Side::Top, 0.99999999 + kH, 5, f.settings().baseColor);
    f.finish();
    EXPECT_FALSE(readOut(ReportPinOrNailAt(f.model, 1.0f, 5.0f)));
    EXPECT_TRUE(readOut(ReportPinOrNailAt(f.model, 1.0001f, 5.0f)));
}

TEST(Pick, TheFirstPinAndTheFirstNailUnderThePoint) {
    PickFixture f;
    Board& b = f.board();
    addPin(b, Side::Top, 500, 500, 7, QStringLiteral("R9"), QStringLiteral("1"),
           QStringLiteral("X"));
    addPin(b, Side::Top, 100, 100, 7, QStringLiteral("U1"), QStringLiteral("A3"),
           QStringLiteral("GND"));
    addPin(b, Side::Top, 104, 100, 7, QStringLiteral("U2"), QStringLiteral("B1"),
           QStringLiteral("VCC"));
    addNail(b, Side::Top, 900, 900, 7, QStringLiteral("N1"));
    addNail(b, Side::Top, 102, 98, 7, QStringLiteral("N7"), QStringLiteral("GND"),
            QStringLiteral("P100"), QStringLiteral("C4"));
    addNail(b, Side::Top, 101, 101, 7, QStringLiteral("N8"));
    f.finish();

    // Two overlapping pins: the lower index; a pin and a nail: both, and the nail's read-out.
    EXPECT_EQ(readOut(ReportPinOrNailAt(f.model, 102, 100)),
              QStringLiteral("Nail:N7  Type:P100  Grid:C4  Net:GND"));
    EXPECT_EQ(b.top.pins.color(1), 10);
    EXPECT_EQ(b.top.pins.color(2), 7) << "only the first pin under the point";
    EXPECT_EQ(b.top.nails.color(1), 10);
    EXPECT_EQ(b.top.nails.color(2), 7) << "only the first nail under the point";
    EXPECT_EQ(f.list(Side::Top, RecordKind::Pin), QStringLiteral(" 1"));
    EXPECT_EQ(f.list(Side::Top, RecordKind::Nail), QStringLiteral(" 1"));

    // A pin alone: the pin's read-out, its name (not its number) after "Pin:".
    EXPECT_EQ(readOut(ReportPinOrNailAt(f.model, 500, 500)),
              QStringLiteral("Part:R9  Pin:1  Net:X"));
}

TEST(Pick, ToggleAndTheListsItLeaves) {
    struct Mark {
        int index;
        PaletteIndex color;
    };
    const struct {
        const char* name;
        std::vector<Mark> before;  // what searches and picks left, in order
        PaletteIndex colorAfterFirst;
        const char* afterFirst;  // the top pin list after one click on pin 1
        PaletteIndex colorAfterSecond;
        const char* afterSecond;  // and after a second click
    } cases[] = {
        {"a pin in its normal colour, clicked twice", {}, 10, " 1", 7, ""},
        {"a pin a search coloured 12", {{1, 12}}, 10, " 1 1", 7, ""},
        {"pin 1 picked, the list 1 12 1", {{1, 10}, {12, 11}, {1, 10}}, 7, " 12", 10, " 12 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PickFixture f;
        for (int i = 0; i < 13; ++i) addPin(f.board(), Side::Top, 1000 + 100 * i, 50, 7);
        f.finish();
        for (const Mark& m : c.before)
            f.model.marks.mark(f.board(), Side::Top, RecordKind::Pin, m.index, m.color);
        EXPECT_TRUE(readOut(ReportPinOrNailAt(f.model, 1100, 50)));
        EXPECT_EQ(f.board().top.pins.color(1), c.colorAfterFirst);
        EXPECT_EQ(f.list(Side::Top, RecordKind::Pin), QString::fromLatin1(c.afterFirst));
        EXPECT_TRUE(readOut(ReportPinOrNailAt(f.model, 1100, 50)));
        EXPECT_EQ(f.board().top.pins.color(1), c.colorAfterSecond);
        EXPECT_EQ(f.list(Side::Top, RecordKind::Pin), QString::fromLatin1(c.afterSecond));
    }
}

TEST(Pick, NothingUnderThePointChangesNothing) {
    PickFixture f;
    addPin(f.board(), Side::Top, 100, 100, 7);
    addPart(f.board(), Side::Top, 50, 50, 150, 150, 8, QStringLiteral("U1"));
    addNail(f.board(), Side::Top, 120, 100, 7);
    f.finish();
    f.model.marks.mark(f.board(), Side::Bottom, RecordKind::Part, 0, 10);
    const Board before = f.board();
    EXPECT_FALSE(readOut(ReportPinOrNailAt(f.model, 3000, 3000)));
    EXPECT_FALSE(readOut(ReportPartAt(f.model, 3000, 3000)));
    EXPECT_EQ(f.board().top.pins.colors(), before.top.pins.colors());
    EXPECT_EQ(f.board().top.nails.colors(), before.top.nails.colors());
    EXPECT_EQ(f.board().bottom.parts.colors(), before.bottom.parts.colors())
        << "a part pick that hits nothing clears no part mark";
    EXPECT_EQ(f.list(Side::Bottom, RecordKind::Part), QStringLiteral(" 0"));
}

TEST(Pick, APartPickClearsThePartMarksOfBothFacesAndSelectsOnePart) {
    PickFixture f;
    Board& b = f.board();
    addPart(b, Side::Top, 0, 0, 100, 100, 8, QStringLiteral("C1"));
    // After a turn the corners may have swapped roles: (x1, y1) is the lower right.
    addPart(b, Side::Top, 400, 300, 200, 100, 8, QStringLiteral("U7"));
    addPart(b, Side::Top, 150, 50, 450, 350, 8, QStringLiteral("U8"));  // overlaps U7
    addPart(b, Side::Bottom, 0, 0, 100, 100, 8, QStringLiteral("B1"));
    f.finish();
    f.model.marks.mark(b, Side::Bottom, RecordKind::Part, 0, 12);
    f.model.marks.mark(b, Side::Top, RecordKind::Part, 0, 10);

    EXPECT_EQ(readOut(ReportPartAt(f.model, 300, 200)), QStringLiteral("Part:U7"));
    EXPECT_EQ(b.top.parts.color(1), 10);
    EXPECT_EQ(b.top.parts.color(2), 8) << "only the first part under the point";
    EXPECT_EQ(b.top.parts.color(0), 8);
    EXPECT_EQ(b.bottom.parts.color(0), 8);
    EXPECT_EQ(f.list(Side::Top, RecordKind::Part), QStringLiteral(" 1"));
    EXPECT_EQ(f.list(Side::Bottom, RecordKind::Part), QString());

    // No toggle: the same part again stays selected.
    EXPECT_EQ(readOut(ReportPartAt(f.model, 300, 200)), QStringLiteral("Part:U7"));
    EXPECT_EQ(b.top.parts.color(1), 10);
    EXPECT_EQ(f.list(Side::Top, RecordKind::Part), QStringLiteral(" 1"));

    // A point on an edge is outside.
    EXPECT_FALSE(readOut(ReportPartAt(f.model, 100, 50)));
    EXPECT_FALSE(readOut(ReportPartAt(f.model, 50, 0)));
}

TEST(Pick, TheFaceShownOnly) {
    PickFixture f;
    addPin(f.board(), Side::Top, 100, 100, 7, QStringLiteral("T1"));
    addPin(f.board(), Side::Bottom, 100, 100, 7, QStringLiteral("B1"));
    f.finish();
    f.model.view.showingTop = false;  // after a turn
    EXPECT_EQ(readOut(ReportPinOrNailAt(f.model, 100, 100)),
              QStringLiteral("Part:B1  Pin:3  Net:"));
    EXPECT_EQ(f.board().top.pins.color(0), 7);
    EXPECT_EQ(f.board().bottom.pins.color(0), 10);
    EXPECT_EQ(f.list(Side::Bottom, RecordKind::Pin), QStringLiteral(" 0"));
    EXPECT_EQ(f.list(Side::Top, RecordKind::Pin), QString());
}

TEST(Pick, TheBlankRecordOfAnEmptyResultIsNeverHit) {
    PickFixture f;
    f.finish();  // every set is the blank record at (0, 0)
    EXPECT_FALSE(readOut(ReportPinOrNailAt(f.model, 0, 0)));
    EXPECT_FALSE(readOut(ReportPartAt(f.model, 0, 0)));
    for (const RecordKind kind : {RecordKind::Pin, RecordKind::Part, RecordKind::Nail})
        EXPECT_TRUE(f.model.marks.list(Side::Top, kind).isEmpty());
    EXPECT_EQ(f.board().top.pins.color(0), 0);

    // Nor before any board is loaded.
    BoardModel empty;
    EXPECT_FALSE(readOut(ReportPinOrNailAt(empty, 0, 0)));
    EXPECT_FALSE(readOut(ReportPartAt(empty, 0, 0)));
}

TEST(Pick, PassingOverRunsOutOfReachFindsWhatTestingEveryRecordFinds) {
    // Pins and nails in runs of 64 whose bounds the view transforms made, and the same records
    // without bounds; points near records, on the bounds of the square, and far away.
    PickFixture f;
    uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return double(seed >> 8) / double(1u << 24);
    };
    for (int i = 0; i < 2000; ++i) {
        // Clusters, as boards store their records part by part.
        const double cx = 1000 + (i / 64) * 300 + next() * 200, cy = 500 + next() * 4000;
        addPin(f.board(), Side::Top, cx, cy, 7);
        if (i % 5 == 0) addNail(f.board(), Side::Top, cx + 3, cy - 2, 7);
    }
    addPin(f.board(), Side::Top, std::nan(""), 100, 7);
    addPin(f.board(), Side::Top, 1e300, -1e300, 7);
    f.finish();
    panCoordinates(f.board(), f.model.view, 0.25f, -0.5f);
    BoardModel bare = f.model;
    bare.board->top.pins.runs().clear();
    bare.board->top.nails.runs().clear();
    ASSERT_FALSE(f.board().top.pins.runs().empty());

    const PinRecords& pins = f.board().top.pins;
    const double h = pickTolerance(f.model);
    int hits = 0;
    for (int k = 0; k < 20000; ++k) {
        const Point& p = pins.place(size_t(next() * 2000));
        const auto px = static_cast<float>(p.x + (next() * 2 - 1) * h * 1.5);
        const auto py = static_cast<float>(p.y + (next() * 2 - 1) * h * 1.5);
        const auto pin = firstUnder(pins, px, py, h);
        EXPECT_EQ(pin, firstUnder(bare.board->top.pins, px, py, h)) << px << "," << py;
        EXPECT_EQ(firstUnder(f.board().top.nails, px, py, h),
                  firstUnder(bare.board->top.nails, px, py, h));
        hits += pin.has_value();
    }
    // On the open square's edge exactly, and far away.
    for (size_t i = 0; i < 200; ++i) {
        const Point& p = pins.place(i);
        for (const auto& [px, py] :
             {std::pair{static_cast<float>(p.x + h), static_cast<float>(p.y)},
              std::pair{static_cast<float>(p.x), static_cast<float>(p.y - h)},
              std::pair{-1e30f, 5.0f}}) {
            EXPECT_EQ(firstUnder(pins, px, py, h), firstUnder(bare.board->top.pins, px, py, h));
        }
    }
    EXPECT_GT(hits, 5000) << "the points were near enough to hit often";
}

TEST(Pick, ARunIsPassedOverOnlyWhenNoneOfItsRecordsCanBeUnderThePoint) {
    // The run's bounds hold the single-precision 1,000,000, but the pin lies at 999,999.97:
    // 999,999.97 - h rounds to 999,990 below the point, 1,000,000 - h to 999,990.0625, the point.
    PickFixture f;
    addPin(f.board(), Side::Top, 1e6 - 0.03, 500, 7);
    f.finish();
    panCoordinates(f.board(), f.model.view, 0, 0);
    ASSERT_EQ(f.board().top.pins.runs().size(), 1u);
    EXPECT_EQ(f.board().top.pins.runs()[0].minX, 1e6f);
    EXPECT_EQ(firstUnder(f.board().top.pins, 999990.0625f, 500, 9.95875), 0u);
}
