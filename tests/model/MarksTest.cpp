// The model's parts and the marks, the one writer of record colours after a load.
#include <gtest/gtest.h>

#include "BoardBuilder.h"
#include "model/BoardModel.h"

using namespace quillon;
using namespace quillon::test;

TEST(BoardModel, StartsUnloadedWithTheTuningConstants) {
    const BoardModel m;
    EXPECT_FALSE(m.loaded());
    EXPECT_EQ(m.view.zoomScale, 250);
    EXPECT_FALSE(m.view.showingTop);
    EXPECT_EQ(m.settings.pinSize, 130);
    EXPECT_EQ(m.settings.findZoomScale, 4000);
    EXPECT_EQ(m.settings.baseColor, 7);
    EXPECT_EQ(m.settings.pickColor, 10);
    EXPECT_EQ(m.settings.partBaseColor, 8);
    EXPECT_EQ(m.settings.partPickColor, 10);
    EXPECT_FLOAT_EQ(m.settings.partMargin, 1.1f);
    // The third find colour, 10, equals pickColor, so by colour alone such a mark looks the same
    // as a pick.
    EXPECT_EQ(m.settings.findColors, (std::array<PaletteIndex, 4>{12, 11, 10, 13}));
    for (const Side side : {Side::Top, Side::Bottom})
        for (const RecordKind kind : {RecordKind::Pin, RecordKind::Part, RecordKind::Nail})
            EXPECT_TRUE(m.marks.list(side, kind).isEmpty());
}

namespace {

// Three pins, parts and nails on each face, in their normal colours.
Board threeOfEach(const Settings& s) {
    // Records 0 to 2 exist on each face. Pins and nails start in baseColor and parts in
    // partBaseColor, 7 and 8 by default, so giving a part the wrong kind's normal colour back
    // shows up.
    Board b;
    for (const Side side : {Side::Top, Side::Bottom})
        for (int i = 0; i < 3; ++i) {
            addPin(b, side, i, i, s.baseColor);
            addPart(b, side, i, i, i + 1, i + 1, s.partBaseColor, QStringLiteral("P"));
            addNail(b, side, i, i, s.baseColor);
        }
    return b;
}

// Reads a colour by kind, so the loops below can treat pins, parts and nails alike.
PaletteIndex colorOf(const Board& b, Side side, RecordKind kind, size_t i) {
    const Face& f = b.face(side);
    switch (kind) {
        case RecordKind::Pin:
            return f.pins.color(i);
        case RecordKind::Part:
            return f.parts.color(i);
        case RecordKind::Nail:
            return f.nails.color(i);
    }
    return -1;
}

}  // namespace

TEST(Marks, MarkColoursAndListsUnmarkTakesEveryEntryOut) {
    const Settings s;
    Board b = threeOfEach(s);
    Marks marks;
    marks.mark(b, Side::Top, RecordKind::Pin, 1, 12);
    marks.mark(b, Side::Top, RecordKind::Pin, 2, 10);
    // Marking record 1 again adds a second entry instead of moving the first, and the later colour
    // wins: the list reads " 1 2 1" and record 1 goes from 12 to 10.
    marks.mark(b, Side::Top, RecordKind::Pin, 1, 10);
    EXPECT_EQ(marks.list(Side::Top, RecordKind::Pin).text(), QStringLiteral(" 1 2 1"));
    EXPECT_EQ(b.top.pins.color(1), 10);
    EXPECT_EQ(b.bottom.pins.color(1), s.baseColor) << "the other face is untouched";

    // One unmark takes both entries of record 1 out. If one stayed, the list would still name a
    // record that has its normal colour back.
    marks.unmark(b, Side::Top, RecordKind::Pin, 1, s);
    EXPECT_EQ(marks.list(Side::Top, RecordKind::Pin).text(), QStringLiteral(" 2"));
    EXPECT_EQ(b.top.pins.color(1), s.baseColor);
    EXPECT_EQ(b.top.pins.color(2), 10);

    marks.mark(b, Side::Bottom, RecordKind::Part, 0, s.partPickColor);
    marks.unmark(b, Side::Bottom, RecordKind::Part, 0, s);
    EXPECT_EQ(b.bottom.parts.color(0), s.partBaseColor) << "a part's normal colour is its own";
}

TEST(Marks, ClearsGiveBothFacesTheirNormalColoursBack) {
    const Settings s;
    // Each case pairs a clear, held as a member pointer, with the kinds it may touch. Kinds not
    // named in cleared must keep both their list and their colour.
    const struct {
        void (Marks::*clear)(Board&, const Settings&);
        std::vector<RecordKind> cleared;
    } cases[] = {
        {&Marks::ClearPinMarks, {RecordKind::Pin}},
        {&Marks::ClearNailMarks, {RecordKind::Nail}},
        {&Marks::ClearPartMarks, {RecordKind::Part}},
        {&Marks::ClearPinAndNailMarks, {RecordKind::Pin, RecordKind::Nail}},
    };
    for (const auto& c : cases) {
        Board b = threeOfEach(s);
        Marks marks;
        // Everything is marked before the clear, on both faces, so a clear that misses a face or
        // reaches into another kind is caught.
        for (const Side side : {Side::Top, Side::Bottom})
            for (const RecordKind kind : {RecordKind::Pin, RecordKind::Part, RecordKind::Nail}) {
                marks.mark(b, side, kind, 2, 13);
                marks.mark(b, side, kind, 2, 13);  // listed twice: cleared twice
            }
        (marks.*c.clear)(b, s);
        for (const Side side : {Side::Top, Side::Bottom})
            for (const RecordKind kind : {RecordKind::Pin, RecordKind::Part, RecordKind::Nail}) {
                const bool cleared =
                    std::find(c.cleared.begin(), c.cleared.end(), kind) != c.cleared.end();
                EXPECT_EQ(marks.list(side, kind).isEmpty(), cleared);
                // After ClearPinMarks, for example, pin 2 is back at 7 on both faces, while part 2
                // and nail 2 still show 13.
                EXPECT_EQ(colorOf(b, side, kind, 2),
                          cleared ? Marks::normalColor(kind, s) : PaletteIndex(13));
            }
    }
}

TEST(Marks, ResetMarkListsEmptiesListsAndKeepsColours) {
    const Settings s;
    Board b = threeOfEach(s);
    Marks marks;
    for (const Side side : {Side::Top, Side::Bottom})
        for (const RecordKind kind : {RecordKind::Pin, RecordKind::Part, RecordKind::Nail})
            marks.mark(b, side, kind, 1, 12);
    // The call is not given the board, so it can only forget the entries. The records stay in
    // colour 12, and a later clear would no longer find them in the lists.
    marks.ResetMarkLists();
    for (const Side side : {Side::Top, Side::Bottom})
        for (const RecordKind kind : {RecordKind::Pin, RecordKind::Part, RecordKind::Nail}) {
            EXPECT_TRUE(marks.list(side, kind).isEmpty());
            EXPECT_EQ(colorOf(b, side, kind, 1), 12);
        }
}

TEST(Marks, AnIndexThatIsNoRecordIsPassedOver) {
    const Settings s;
    Board b = threeOfEach(s);
    Marks marks;
    // The face has nails 0 to 2, so 7 lies past the end and -1 before the start. Neither the marks
    // nor the clear that follows may write through such an index.
    marks.mark(b, Side::Top, RecordKind::Nail, 7, 12);
    marks.mark(b, Side::Top, RecordKind::Nail, -1, 12);
    marks.ClearNailMarks(b, s);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(b.top.nails.color(i), s.baseColor);
}

// Nothing but the marks can write a colour once the records are made: the record sets hand out
// their colours read-only, and their one writer is private to the marks.
static_assert(!std::is_assignable_v<decltype(std::declval<PinRecords&>().color(0)), PaletteIndex>);
// The reference is const even when taken from a mutable PinRecords, so neither an element nor the
// vector's size can be changed through it.
static_assert(std::is_same_v<decltype(std::declval<PinRecords&>().colors()),
                             const std::vector<PaletteIndex>&>);

TEST(Marks, TogglePickPicksWhatIsNotPickedAndUnpicksWhatIs) {
    const Settings s;
    Board b = threeOfEach(s);
    Marks marks;
    // The result tells what the toggle did: true when the record is now picked, false when it is
    // now unpicked. Unpicking restores the normal colour and empties the list again.
    EXPECT_TRUE(marks.togglePick(b, Side::Top, RecordKind::Nail, 1, s));
    EXPECT_EQ(b.top.nails.color(1), s.pickColor);
    EXPECT_EQ(marks.list(Side::Top, RecordKind::Nail).text(), QStringLiteral(" 1"));
    EXPECT_FALSE(marks.togglePick(b, Side::Top, RecordKind::Nail, 1, s));
    EXPECT_EQ(b.top.nails.color(1), s.baseColor);
    EXPECT_TRUE(marks.list(Side::Top, RecordKind::Nail).isEmpty());

    // A search's colour is not the pick colour: picked, and listed a second time.
    marks.mark(b, Side::Bottom, RecordKind::Pin, 2, s.findColors[0]);
    // Pin 2 is already listed, but in colour 12 and not in pickColor, 10. The colour decides and
    // not the list, so this toggle picks the pin.
    EXPECT_TRUE(marks.togglePick(b, Side::Bottom, RecordKind::Pin, 2, s));
    EXPECT_EQ(marks.list(Side::Bottom, RecordKind::Pin).text(), QStringLiteral(" 2 2"));
    EXPECT_EQ(b.bottom.pins.color(2), s.pickColor);
}
