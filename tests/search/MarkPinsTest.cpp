/*
 * Checks how a typed list of pins is matched, marked and coloured. A table of searches on the
 * shared two-face board feeds one parameterised test, which compares the returned first hit, the
 * mark lists and the colours with the row, then counts changed pins to catch unlisted ones.
 * Separate tests cover clearing the marks, the spelling of stored names and the blank record of an
 * empty face. Each test builds its own model, so marks do not carry over from one to another.
 */
#include <gtest/gtest.h>

#include "SearchBoards.h"
#include "search/MarkPins.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// A record and the palette colour it must have after the search. The index counts from 0 within
// its own face and record kind.
struct Colored {
    Side side;
    int index;
    PaletteIndex color;
};

// The first pin hit as "T k" or "B k" (pin k of the top or the bottom face); empty without one.
QString firstHit(const std::optional<FoundRecord>& found) {
    if (!found) return QString();
    // A failed expectation does not return, so the text is still built and the caller's comparison
    // reports as well.
    EXPECT_EQ(found->kind, RecordKind::Pin);
    return (found->side == Side::Top ? QStringLiteral("T ") : QStringLiteral("B ")) +
           QString::number(found->index);
}

struct Case {
    const char* name;
    const char* pinList;
    const char* result;   // the first pin hit, as firstHit writes it
    // Indices stand in the order of the hits, each with a space before it. A part is listed once
    // per hit pin: two hits on part 0 give " 0 0".
    const char* topPins;  // the pin mark lists as their texts
    const char* bottomPins;
    const char* topParts;  // the parts of hit pins are listed too, so a clear finds them
    const char* bottomParts;
    // May also name a pin that must keep its colour 7, as the row for J1.1 does for the bottom
    // face.
    std::vector<Colored> pins;   // pins whose colour changed
    std::vector<Colored> parts;  // parts whose colour changed
};

// Top hits are expected in 10. Bottom colours follow the running count: 11, 10, 13, 12 for counts
// 1 to 4, and top hits and empty tokens raise that count too. So R2.2 after U8.2 is the second hit
// and gets 10. A part keeps the colour of its last hit pin: R1, hit in 11 and then 10, ends in 10.
const Case kCases[] = {
    {"one token: the first matching pin, top face first",
     "U1.1",
     "T 3",
     " 3",
     "",
     " 2",
     "",
     {{Side::Top, 3, 10}},
     {{Side::Top, 2, 10}}},
    {"a bare part name uses up its token with the first pin",
     "U7",
     "T 0",
     " 0",
     "",
     " 0",
     "",
     {{Side::Top, 0, 10}},
     {{Side::Top, 0, 10}}},
    {"a part's pins listed first use up the other token's count",
     "U7 U8.2",
     "T 0",
     " 0 1",
     "",
     " 0 0",
     "",
     {{Side::Top, 0, 10}, {Side::Top, 1, 10}},
     {{Side::Top, 0, 10}}},
    {"an empty middle token counts as found: two hits end the scan",
     "U1.1  U1.2",
     "T 3",
     " 3 4",
     "",
     " 2 2",
     "",
     {{Side::Top, 3, 10}, {Side::Top, 4, 10}},
     {{Side::Top, 2, 10}}},
    {"bottom-face hits take the entry of the running count",
     "R1.1 R1.2 R2.1",
     "B 0",
     "",
     " 0 1 2",
     "",
     " 0 0 1",
     {{Side::Bottom, 0, 11}, {Side::Bottom, 1, 10}, {Side::Bottom, 2, 13}},
     {{Side::Bottom, 0, 10}, {Side::Bottom, 1, 13}}},
    {"the fourth hit wraps to entry 0",
     "R1.1 R1.2 R2.1 R2.2",
     "B 0",
     "",
     " 0 1 2 3",
     "",
     " 0 0 1 1",
     {{Side::Bottom, 0, 11}, {Side::Bottom, 1, 10}, {Side::Bottom, 2, 13}, {Side::Bottom, 3, 12}},
     {{Side::Bottom, 0, 10}, {Side::Bottom, 1, 12}}},
    {"empty tokens raise the count of the bottom face too",
     "R1.1  R2.1",
     "B 0",
     "",
     " 0 2",
     "",
     " 0 1",
     {{Side::Bottom, 0, 10}, {Side::Bottom, 2, 13}},
     {{Side::Bottom, 0, 10}, {Side::Bottom, 1, 13}}},
    {"a Layer 0 pin is found on the top face",
     "J1.1",
     "T 5",
     " 5",
     "",
     " 3",
     "",
     {{Side::Top, 5, 10}, {Side::Bottom, 4, 7}},
     {{Side::Top, 3, 10}, {Side::Bottom, 2, 8}}},
    {"top hits, then bottom hits",
     "R2.2 U8.2",
     "T 2",
     " 2",
     " 3",
     " 1",
     " 1",
     {{Side::Top, 2, 10}, {Side::Bottom, 3, 10}},
     {{Side::Top, 1, 10}, {Side::Bottom, 1, 10}}},
    {"nothing matches: the scan runs to the end", "X9.1", "", "", "", "", "", {}, {}},
    {"leading zeros name no pin", "U1.01", "", "", "", "", "", {}, {}},
    {"a name and its number must both match", "U8.1", "", "", "", "", "", {}, {}},
    {"spaces only", "   ", "", "", "", "", "", {}, {}},
};

class MarkPinsCases : public ::testing::TestWithParam<Case> {};

TEST_P(MarkPinsCases, MarkAndListTheHits) {
    const Case& c = GetParam();
    BoardModel m = modelOf(searchBoard());
    // Copied before the search runs, because MarkPins recolours the model's board in place.
    const Board before = *m.board;
    EXPECT_EQ(firstHit(MarkPins(m, QString::fromLatin1(c.pinList))), QString::fromLatin1(c.result));
    const Marks& marks = m.marks;
    EXPECT_EQ(marks.list(Side::Top, RecordKind::Pin).text(), QString::fromLatin1(c.topPins));
    EXPECT_EQ(marks.list(Side::Bottom, RecordKind::Pin).text(), QString::fromLatin1(c.bottomPins));
    EXPECT_EQ(marks.list(Side::Top, RecordKind::Part).text(), QString::fromLatin1(c.topParts));
    EXPECT_EQ(marks.list(Side::Bottom, RecordKind::Part).text(),
              QString::fromLatin1(c.bottomParts));
    // The pin loop covers both faces through the side stored in the entry.
    for (const Colored& p : c.pins)
        EXPECT_EQ(m.board->face(p.side).pins.color(size_t(p.index)), p.color) << "pin " << p.index;
    for (const Colored& p : c.parts)
        EXPECT_EQ(m.board->face(p.side).parts.color(size_t(p.index)), p.color)
            << "part " << p.index;
    // Nothing else changed colour, and no nail.
    size_t changed = 0;
    for (const Side side : {Side::Top, Side::Bottom}) {
        const Face& now = m.board->face(side);
        const Face& was = before.face(side);
        for (size_t i = 0; i < now.pins.size(); ++i)
            changed += now.pins.color(i) != was.pins.color(i);
        for (size_t i = 0; i < now.nails.size(); ++i)
            EXPECT_EQ(now.nails.color(i), was.nails.color(i));
    }
    // Entries with colour 7 are left out, since those pins start at 7 and must not have changed:
    // the J1.1 row lists two pins but expects one change. As the listed pins were checked above,
    // an equal count means that no other pin changed. This needs a row to list a pin once at most.
    size_t expected = 0;
    for (const Colored& p : c.pins) expected += p.color != 7;
    EXPECT_EQ(changed, expected);
}

// Tests are named by row index because the row names hold spaces and punctuation, which gtest does
// not accept in test names. Inserting a row renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Table, MarkPinsCases, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return "case" + std::to_string(param.index); });

TEST(MarkPins, EveryClearGivesTheHitPinsAndTheirPartsTheirNormalColour) {
    BoardModel m = modelOf(searchBoard());
    // Hits one pin on each face, top 3 and bottom 1, so the clears have work on both. ASSERT stops
    // the test if nothing was marked, as the colour checks below would then pass without proving
    // anything.
    ASSERT_EQ(firstHit(MarkPins(m, u"U1.1 R1.2")), QStringLiteral("T 3"));
    m.marks.ClearPinAndNailMarks(*m.board, m.settings);
    // Hit pins and their parts are in separate mark lists, so the parts need a clear of their own.
    m.marks.ClearPartMarks(*m.board, m.settings);
    for (const Side side : {Side::Top, Side::Bottom}) {
        const Face& f = m.board->face(side);
        for (size_t i = 0; i < f.pins.size(); ++i) EXPECT_EQ(f.pins.color(i), 7);
        for (size_t i = 0; i < f.parts.size(); ++i) EXPECT_EQ(f.parts.color(i), 8);
    }
}

TEST(MarkPins, StoredNamesAreComparedUpperCased) {
    Board b;
    // The number 4 and the text "1" differ on purpose: U12.4 must match by the number.
    addPin(b, Side::Top, 0, 0, 7, QStringLiteral("u12"), QStringLiteral("1"), QString(), 4);
    addPin(b, Side::Top, 0, 0, 7, QStringLiteral("Ab.c"), QStringLiteral("1"), QString(), -3);
    addPart(b, Side::Top, 0, 0, 1, 1, 8, QStringLiteral("u12"));
    b.bottom.pins.makePlaceholder();
    BoardModel m = modelOf(std::move(b));
    EXPECT_EQ(firstHit(MarkPins(m, u"U12.4")), QStringLiteral("T 0"));
    EXPECT_EQ(m.board->top.parts.color(0), 10);  // the pin's part, by its own stored spelling
    // Takes the first search's pin marks away before the next search on the same model.
    m.marks.ClearPinMarks(*m.board, m.settings);
    // A part name with a "." of its own, and a negative pin number.
    EXPECT_EQ(firstHit(MarkPins(m, u"AB.C.-3")), QStringLiteral("T 1"));
    m.marks.ClearPinMarks(*m.board, m.settings);
    // Without a number the whole text has to match as a part name, so the dot inside it must not
    // be taken as the start of a pin number.
    EXPECT_EQ(firstHit(MarkPins(m, u"AB.C")), QStringLiteral("T 1"));
}

TEST(MarkPins, TheBlankRecordOfAnEmptyFaceIsNeverHit) {
    Board b;
    b.top.pins.makePlaceholder();  // part "" and pin 0: ".0" would name it
    b.top.parts.makePlaceholder();
    // A real pin with the same empty part name and number 0 as the blank record. The top face is
    // searched first, so a hit on the blank record would give "T 0" instead of "B 0".
    addPin(b, Side::Bottom, 0, 0, 7, QString(), QStringLiteral("1"), QString(), 0, 2);
    BoardModel m = modelOf(std::move(b));
    EXPECT_EQ(firstHit(MarkPins(m, u".0")), QStringLiteral("B 0"));
    EXPECT_EQ(m.marks.list(Side::Top, RecordKind::Pin).text(), QString());
}

}  // namespace
