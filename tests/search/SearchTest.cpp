// The four searches from the answer as typed to the marks, the status text and what is shown.
#include <gtest/gtest.h>

#include "SearchBoards.h"
#include "search/FindText.h"
#include "search/NailNetSearch.h"
#include "search/PinPartSearch.h"

using namespace quillon;
using namespace quillon::test;
using Show = SearchOutcome::Show;

namespace {

// The list as its text, which also shows order, repeats and the leading space: pin and nail hits
// read " 0 3", while a part found by name starts with its bare index.
QString listText(const BoardModel& m, Side side, RecordKind kind) {
    return m.marks.list(side, kind).text();
}

PaletteIndex pinColor(const BoardModel& m, Side side, size_t i) {
    return m.board->face(side).pins.color(i);
}
PaletteIndex partColor(const BoardModel& m, Side side, size_t i) {
    return m.board->face(side).parts.color(i);
}
PaletteIndex nailColor(const BoardModel& m, Side side, size_t i) {
    return m.board->face(side).nails.color(i);
}

// True when each pin, nail and part of both faces has its normal colour; parts have a normal
// colour of their own. Only colours are looked at, so a test that cares about the mark lists has
// to check them separately.
bool allNormal(const BoardModel& m) {
    for (const Side side : {Side::Top, Side::Bottom}) {
        const Face& f = m.board->face(side);
        for (size_t i = 0; i < f.pins.size(); ++i)
            if (f.pins.color(i) != m.settings.baseColor) return false;
        for (size_t i = 0; i < f.nails.size(); ++i)
            if (f.nails.color(i) != m.settings.baseColor) return false;
        for (size_t i = 0; i < f.parts.size(); ++i)
            if (f.parts.color(i) != m.settings.partBaseColor) return false;
    }
    return true;
}

}  // namespace

// Tabs survive because only spaces are trimmed. Upper-casing can lengthen the text: the sharp s
// becomes two letters, so six characters give seven.
TEST(FindInput, TrimsSpacesOnlyThenUpperCases) {
    EXPECT_EQ(normaliseFindInput(QStringLiteral("  u12 ")), QStringLiteral("U12"));
    EXPECT_EQ(normaliseFindInput(QStringLiteral("\tu12\t")), QStringLiteral("\tU12\t"));
    EXPECT_EQ(normaliseFindInput(QStringLiteral("   ")), QString());
    EXPECT_EQ(normaliseFindInput(QStringLiteral("stra\u00dfe")), QStringLiteral("STRASSE"));
}

// Each wanted text is already in upper case, as normaliseFindInput returns it, and the stored one
// is in whatever case the board has. The "U12" and "U1" pairs run both ways, so a prefix on either
// side is not taken as equal.
TEST(FindInput, StoredTextsCompareUpperCased) {
    struct Case {
        QString stored, wanted;
        bool equal;
    };
    const Case cases[] = {
        {QStringLiteral("u12"), QStringLiteral("U12"), true},
        {QStringLiteral("U12"), QStringLiteral("U12"), true},
        {QStringLiteral("U12"), QStringLiteral("U1"), false},
        {QStringLiteral("U1"), QStringLiteral("U12"), false},
        {QString(), QString(), true},
        {QStringLiteral("gnd"), QStringLiteral("GNE"), false},
        // Past ASCII, Qt's upper case: longer than the stored text, or a letter of its own.
        {QStringLiteral("stra\u00dfe"), QStringLiteral("STRASSE"), true},
        {QStringLiteral("\u00e9t\u00e9"), QStringLiteral("\u00c9T\u00c9"), true},
        {QStringLiteral("\u00e9t\u00e9"), QStringLiteral("ETE"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(equalsUpper(c.stored, c.wanted), c.equal) << c.stored.toStdString();
}

TEST(FindInput, PinNumbersHaveOneDecimalText) {
    // Starts at a value that no case expects, so a parse that succeeds without writing the number
    // would show.
    int16_t pin = 99;
    EXPECT_TRUE(parsePinNumber(u"7", pin));
    EXPECT_EQ(pin, 7);
    EXPECT_TRUE(parsePinNumber(u"-32768", pin));
    EXPECT_EQ(pin, -32768);
    EXPECT_TRUE(parsePinNumber(u"0", pin));
    EXPECT_EQ(pin, 0);
    // One text for each number means that "07" and "-0" are refused rather than read as 7 and 0,
    // which is why U1.01 names no pin. 32768 is one past the largest int16_t, just as -32768 above
    // is the smallest.
    for (const char16_t* text : {u"07", u"-0", u"+7", u"", u"-", u"32768", u"1a", u" 1", u"123456"})
        EXPECT_FALSE(parsePinNumber(text, pin)) << QString::fromUtf16(text).toStdString();
}

TEST(FindPin, ReadsOutTheFirstHitAndCentresIt) {
    BoardModel m = modelOf(searchBoard());
    // The three boxes of the dialog are one search. The leading space and the lower case are
    // normalised away, and U1.1 is the fourth top pin, index 3.
    const SearchOutcome top = searchPins(m, {QStringLiteral(" u1.1"), QString(), QString()});
    EXPECT_EQ(top.show, Show::Centre);
    EXPECT_EQ(top.found.side, Side::Top);
    EXPECT_EQ(top.found.kind, RecordKind::Pin);
    EXPECT_EQ(top.found.index, 3);
    EXPECT_EQ(top.status, QStringLiteral("Part:U1  Number:1 Name:P1 Net:GND"));

    // The bottom face spaces its read-out the other way round; earlier marks are gone.
    const SearchOutcome bottom =
        searchPins(m, {QStringLiteral("r1.2"), QString(), QStringLiteral("R2.1")});
    EXPECT_EQ(bottom.found.side, Side::Bottom);
    EXPECT_EQ(bottom.found.index, 1);
    EXPECT_EQ(bottom.status, QStringLiteral("Part:R1 Number:2 Name:P2  Net:N9"));
    // Top pin 3 and its part, top part 2, were coloured by the first search. They are normal again
    // because a new search clears the old marks before it sets its own.
    EXPECT_EQ(pinColor(m, Side::Top, 3), 7);
    EXPECT_EQ(partColor(m, Side::Top, 2), 8);
    EXPECT_EQ(listText(m, Side::Bottom, RecordKind::Pin), QStringLiteral(" 1 2"));
    EXPECT_EQ(pinColor(m, Side::Bottom, 1), 10);  // the empty box counted: j = 2, then 3
    EXPECT_EQ(pinColor(m, Side::Bottom, 2), 13);
}

TEST(FindPin, NoHitOrAClosedDialogClearsAndRedraws) {
    BoardModel m = modelOf(searchBoard());
    searchPins(m, {QStringLiteral("U1.1"), QString(), QString()});
    // Three empty boxes, which is also what a closed dialog gives. The marks of U1.1 are still
    // removed, so the view needs a redraw although there is nothing to centre on.
    const SearchOutcome none = searchPins(m, {});
    EXPECT_EQ(none.show, Show::Redraw);
    EXPECT_FALSE(none.status.has_value());
    EXPECT_TRUE(allNormal(m));
    // Checked apart from the colours: an index left in the list would outlive the highlight it
    // stands for.
    EXPECT_TRUE(m.marks.list(Side::Top, RecordKind::Part).isEmpty());
}

TEST(FindPart, PinNumbersAfterThePartMarkThosePinsToo) {
    BoardModel m = modelOf(searchBoard());
    const SearchOutcome r = searchPart(m, QStringLiteral(" u1.3.5 "));
    EXPECT_EQ(r.show, Show::Centre);
    EXPECT_EQ(r.found.side, Side::Top);
    EXPECT_EQ(r.found.kind, RecordKind::Part);
    EXPECT_EQ(r.found.index, 2);
    EXPECT_FALSE(r.status.has_value());  // the part search writes no status text
    // Pins 3 and 5 of U1 are at indices 6 and 7, because J1.1 sits between U1.2 and U1.3 in the
    // top records. The pins are found by part and number, not by counting on from the part's first
    // pin.
    EXPECT_EQ(listText(m, Side::Top, RecordKind::Pin), QStringLiteral(" 6 7"));
    EXPECT_EQ(pinColor(m, Side::Top, 6), 10);
    EXPECT_EQ(pinColor(m, Side::Top, 7), 10);
    // The part list is the bare index of the part found.
    EXPECT_EQ(listText(m, Side::Top, RecordKind::Part), QStringLiteral("2"));
    EXPECT_EQ(partColor(m, Side::Top, 2), m.settings.partPickColor);
}

TEST(FindPart, NamesAndWhereTheyAreFound) {
    struct Case {
        const char* typed;
        // The side and index below are compared only when this is Centre; in the "U9.1" row, which
        // finds nothing, they are fillers.
        Show show;
        Side side;
        int index;
        const char* topPins;
    };
    const Case cases[] = {
        {"U1.", Show::Centre, Side::Top, 2, ""},  // the token "U1." matches no pin
        {".X", Show::Centre, Side::Top, 4, ""},   // a leading "." is part of the name
        {"J1", Show::Centre, Side::Top, 3, ""},   // on both faces: the top one
        {"r2", Show::Centre, Side::Bottom, 1, ""},  {"U9.1", Show::Redraw, Side::Top, 0, ""},
        {"U7.2", Show::Centre, Side::Top, 0, " 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A fresh model for each row, so that the lists hold the marks of this answer alone.
        BoardModel m = modelOf(searchBoard());
        const SearchOutcome r = searchPart(m, QString::fromLatin1(c.typed));
        EXPECT_EQ(r.show, c.show);
        if (c.show == Show::Centre) {
            EXPECT_EQ(r.found.side, c.side);
            EXPECT_EQ(r.found.index, c.index);
            EXPECT_EQ(listText(m, c.side, RecordKind::Part), QString::number(c.index));
        }
        EXPECT_EQ(listText(m, Side::Top, RecordKind::Pin), QString::fromLatin1(c.topPins));
    }
}

TEST(FindPart, AnEmptyAnswerChangesNothing) {
    BoardModel m = modelOf(searchBoard());
    // Leaves marks behind first. On an unmarked board, an answer that changes nothing could not be
    // told from one that clears everything.
    searchPart(m, QStringLiteral("U1.1"));
    const Marks marks = m.marks;
    for (const QString& typed : {QString(), QStringLiteral("   ")}) {
        // This differs from the pin search, where empty boxes clear the earlier marks. An answer
        // of spaces is trimmed to nothing and counts as empty too.
        EXPECT_EQ(searchPart(m, typed).show, Show::Nothing);
        EXPECT_EQ(searchNet(m, typed).show, Show::Nothing);
    }
    for (const Side side : {Side::Top, Side::Bottom})
        for (const RecordKind kind : {RecordKind::Pin, RecordKind::Part, RecordKind::Nail})
            EXPECT_EQ(m.marks.list(side, kind), marks.list(side, kind));
    EXPECT_EQ(pinColor(m, Side::Top, 3), 10);
}

TEST(FindPart, PinsMarkedBeforeAMissingPartStayMarked) {
    Board b = searchBoard();
    // Appended after the eight top pins of searchBoard(), so its index is 8.
    addPin(b, Side::Top, 800, 0, 7, QStringLiteral("Q5"), QStringLiteral("1"), QString(), 1);
    BoardModel m = modelOf(std::move(b));  // Q5 has a pin but no part box
    // The missing part leaves nothing to centre on, but pin 8 has been marked, so the answer is
    // Redraw rather than Nothing.
    EXPECT_EQ(searchPart(m, QStringLiteral("Q5.1")).show, Show::Redraw);
    EXPECT_EQ(listText(m, Side::Top, RecordKind::Pin), QStringLiteral(" 8"));
}

TEST(FindPart, TheFoundPartsListKeepsOtherHighlightedPartsListed) {
    // Two boxes whose names differ in case only: the pin's own part takes the pin colour, the
    // first box named like the answer the part colour; both stay listed for the next clear.
    Board b;
    addPin(b, Side::Top, 0, 0, 7, QStringLiteral("u1"), QStringLiteral("1"), QString(), 1);
    addPart(b, Side::Top, 0, 0, 1, 1, 8, QStringLiteral("U1"));
    addPart(b, Side::Top, 0, 0, 1, 1, 8, QStringLiteral("u1"));
    BoardModel m = modelOf(std::move(b));
    EXPECT_EQ(searchPart(m, QStringLiteral("U1.1")).found.index, 0);
    // The list starts with the bare index of the box found by name, 0, and keeps " 1" for the box
    // coloured through the pin. Without that second entry the clear below would leave box 1
    // highlighted.
    EXPECT_EQ(listText(m, Side::Top, RecordKind::Part), QStringLiteral("0 1"));
    clearEarlierMarks(m);
    EXPECT_TRUE(allNormal(m));
}

TEST(FindPinAndPart, EscapeAfterAPinSearchLeavesNoPartHighlighted) {
    BoardModel m = modelOf(searchBoard());
    searchPins(m, {QStringLiteral("U1.1"), QStringLiteral("R1.2"), QString()});
    // These two make sure that parts on both faces were coloured to begin with; otherwise the
    // check after the clear would pass on a search that marked no part.
    ASSERT_EQ(partColor(m, Side::Top, 2), 10);
    ASSERT_EQ(partColor(m, Side::Bottom, 0), 10);
    clearEarlierMarks(m);
    EXPECT_TRUE(allNormal(m));
}

TEST(FindNail, OneNameWithTwoVacantBoxesTakesTheLastColour) {
    Board b = searchBoard();
    addNail(b, Side::Top, 130, 40, 7, QStringLiteral("N12"));  // the same name again
    BoardModel m = modelOf(std::move(b));
    const SearchOutcome r =
        searchNails(m, {QStringLiteral("n12"), QStringLiteral("$"), QStringLiteral(" $ ")});
    EXPECT_EQ(r.show, Show::Centre);
    EXPECT_EQ(r.found.kind, RecordKind::Nail);
    EXPECT_EQ(r.found.index, 0);
    EXPECT_EQ(listText(m, Side::Top, RecordKind::Nail), QStringLiteral(" 0"));
    EXPECT_EQ(nailColor(m, Side::Top, 0), 13);
    EXPECT_EQ(nailColor(m, Side::Top, 3), 7);
    EXPECT_EQ(r.status, QStringLiteral("Nail:N12 Net:GND Type:P100  Grid:A1"));
}

TEST(FindNail, ThreeNamesTakeTheirColoursInScanOrder) {
    BoardModel m = modelOf(searchBoard());
    // Typed in the reverse of the board's order. Colours and the nail to centre on follow the
    // scan, top face first, so N12 from the last box gets the first colour and is the one shown.
    const SearchOutcome r =
        searchNails(m, {QStringLiteral("N7"), QStringLiteral("N5"), QStringLiteral("N12")});
    EXPECT_EQ(nailColor(m, Side::Top, 0), 11);     // N12, met first
    EXPECT_EQ(nailColor(m, Side::Top, 1), 10);     // N5
    EXPECT_EQ(nailColor(m, Side::Bottom, 0), 13);  // N7, on the bottom face
    EXPECT_EQ(listText(m, Side::Top, RecordKind::Nail), QStringLiteral(" 0 1"));
    EXPECT_EQ(listText(m, Side::Bottom, RecordKind::Nail), QStringLiteral(" 0"));
    EXPECT_EQ(r.found.side, Side::Top);
    EXPECT_EQ(r.found.index, 0);
}

TEST(FindNail, AMissingNameLetsTheNextPassHitTheSameNailAgain) {
    BoardModel m = modelOf(searchBoard());
    // The vacant box counts as one, N5 as the second with colour 10. NOPE keeps the count short of
    // three, so the nails are scanned again and N5 is hit as the third, with colour 13. The list
    // holds one entry for each hit, hence " 1 1".
    const SearchOutcome r =
        searchNails(m, {QStringLiteral("N5"), QStringLiteral("NOPE"), QStringLiteral("$")});
    EXPECT_EQ(listText(m, Side::Top, RecordKind::Nail), QStringLiteral(" 1 1"));
    EXPECT_EQ(nailColor(m, Side::Top, 1), 13);  // 10 in the first pass, 13 in the second
    EXPECT_EQ(r.status, QStringLiteral("Nail:N5 Net:GND Type:T1  Grid:A3"));
    EXPECT_EQ(r.found.index, 1);
    // Two missing names: three passes, one hit each.
    searchNails(m, {QStringLiteral("N3"), QStringLiteral("X1"), QStringLiteral("X2")});
    EXPECT_EQ(listText(m, Side::Top, RecordKind::Nail), QStringLiteral(" 2 2 2"));
    EXPECT_EQ(nailColor(m, Side::Top, 2), 13);
}

TEST(FindNail, TextAfterTheDollarIsANameAndVacantBoxesFindNothing) {
    Board b = searchBoard();
    addNail(b, Side::Bottom, 0, 0, 7, QStringLiteral("$N12"));
    BoardModel m = modelOf(std::move(b));
    const SearchOutcome r =
        searchNails(m, {QStringLiteral("$N12"), QStringLiteral("$"), QStringLiteral("$")});
    EXPECT_EQ(r.found.side, Side::Bottom);
    EXPECT_EQ(r.found.index, 1);
    EXPECT_EQ(nailColor(m, Side::Bottom, 1), 13);

    // Empty boxes and "$" boxes are both vacant. The first round also has the marks of "$N12" to
    // remove, so allNormal shows that a search for nothing still clears.
    for (const FindBoxes& vacant :
         {FindBoxes{}, FindBoxes{QStringLiteral("$"), QStringLiteral("$"), QStringLiteral("$")}}) {
        const SearchOutcome none = searchNails(m, vacant);
        EXPECT_EQ(none.show, Show::Redraw);
        EXPECT_FALSE(none.status.has_value());
        EXPECT_TRUE(allNormal(m));
    }
}

TEST(FindNail, TheBlankRecordOfAnEmptyFaceIsNeverHit) {
    Board b = searchBoard();
    b.top.nails.makePlaceholder();  // its name is empty, like an empty box
    BoardModel m = modelOf(std::move(b));
    // The two empty boxes are the point here: their text equals the empty name of the top face's
    // blank record. A hit on it would put " 0" in the top list and ask for centring on a nail that
    // does not exist.
    const SearchOutcome r = searchNails(m, {QStringLiteral("N99"), QString(), QString()});
    EXPECT_EQ(r.show, Show::Redraw);
    EXPECT_EQ(listText(m, Side::Top, RecordKind::Nail), QString());
}

TEST(FindNet, MarksEveryMemberOfBothFacesAndFits) {
    BoardModel m = modelOf(searchBoard());
    // Leaves the part U8 highlighted, so that the checks at the end can show the net search
    // removing it.
    searchPart(m, QStringLiteral("U8"));
    const SearchOutcome r = searchNet(m, QStringLiteral("gnd "));
    EXPECT_EQ(r.show, Show::Fit);
    EXPECT_EQ(r.status, QStringLiteral("Net:GND"));
    // The Layer 0 pin J1.1 is on both lists.
    EXPECT_EQ(listText(m, Side::Top, RecordKind::Pin), QStringLiteral(" 0 3 5"));
    EXPECT_EQ(listText(m, Side::Bottom, RecordKind::Pin), QStringLiteral(" 0 4"));
    EXPECT_EQ(listText(m, Side::Top, RecordKind::Nail), QStringLiteral(" 0 1"));
    EXPECT_EQ(listText(m, Side::Bottom, RecordKind::Nail), QStringLiteral(" 0"));
    EXPECT_EQ(pinColor(m, Side::Bottom, 4), m.settings.pickColor);
    EXPECT_EQ(nailColor(m, Side::Bottom, 0), m.settings.pickColor);
    // No part is coloured, and the part of the earlier search is back to normal.
    for (size_t i = 0; i < m.board->top.parts.size(); ++i) EXPECT_EQ(partColor(m, Side::Top, i), 8);
    EXPECT_TRUE(m.marks.list(Side::Top, RecordKind::Part).isEmpty());
}

TEST(FindNet, ANetThatNothingCarriesStillReadsOutAndFits) {
    BoardModel m = modelOf(searchBoard());
    // The status repeats the normalised answer and not the text of a record, so it can be written
    // without a single hit.
    const SearchOutcome r = searchNet(m, QStringLiteral("nope"));
    EXPECT_EQ(r.show, Show::Fit);
    EXPECT_EQ(r.status, QStringLiteral("Net:NOPE"));
    EXPECT_TRUE(allNormal(m));
}

TEST(FindNet, NetsStoredInLowerCaseAreFound) {
    Board b;
    addPin(b, Side::Top, 0, 0, 7, QStringLiteral("U1"), QStringLiteral("1"), QStringLiteral("gnd"));
    addNail(b, Side::Bottom, 0, 0, 7, QStringLiteral("n1"), QStringLiteral("Gnd"));
    BoardModel m = modelOf(std::move(b));
    // The net status shows the answer in upper case, whereas the nail status further down shows
    // the name and net as they are stored, "n1" and "Gnd". A field without text leaves its label
    // in place.
    EXPECT_EQ(searchNet(m, QStringLiteral("GND")).status, QStringLiteral("Net:GND"));
    EXPECT_EQ(listText(m, Side::Top, RecordKind::Pin), QStringLiteral(" 0"));
    EXPECT_EQ(listText(m, Side::Bottom, RecordKind::Nail), QStringLiteral(" 0"));
    EXPECT_EQ(
        searchNails(m, {QStringLiteral("N1"), QStringLiteral("$"), QStringLiteral("$")}).status,
        QStringLiteral("Nail:n1 Net:Gnd Type:  Grid:"));
}

// "GND" and "gnd" are two nets, as the nail detail keeps them: the net stored as the answer reads
// (upper case) is found alone, and a net stored in another case only when no pin or nail on
// either face carries that one.
TEST(FindNet, NetsThatDifferInCaseOnlyStayApart) {
    Board b;
    addPin(b, Side::Top, 0, 0, 7, QStringLiteral("U1"), QStringLiteral("1"), QStringLiteral("GND"));
    addPin(b, Side::Top, 100, 0, 7, QStringLiteral("U1"), QStringLiteral("2"),
           QStringLiteral("gnd"));
    addPin(b, Side::Bottom, 0, 0, 7, QStringLiteral("U2"), QStringLiteral("1"),
           QStringLiteral("Gnd"));
    addNail(b, Side::Top, 0, 0, 7, QStringLiteral("N1"), QStringLiteral("gnd"));
    addNail(b, Side::Bottom, 0, 0, 7, QStringLiteral("N2"), QStringLiteral("GND"));
    BoardModel m = modelOf(std::move(b));
    // All three answers are normalised to "GND", so they must give the same marks. Typing " Gnd "
    // does not reach the bottom pin stored as "Gnd". The model is reused on purpose of comparison:
    // the lists stay at one entry because each search clears the one before.
    for (const QString& typed :
         {QStringLiteral("gnd"), QStringLiteral(" Gnd "), QStringLiteral("GND")}) {
        EXPECT_EQ(searchNet(m, typed).status, QStringLiteral("Net:GND"));
        EXPECT_EQ(listText(m, Side::Top, RecordKind::Pin), QStringLiteral(" 0"))
            << typed.toStdString();
        EXPECT_EQ(pinColor(m, Side::Top, 1), m.settings.baseColor);
        EXPECT_EQ(listText(m, Side::Bottom, RecordKind::Pin), QString());
        EXPECT_EQ(listText(m, Side::Top, RecordKind::Nail), QString());
        EXPECT_EQ(listText(m, Side::Bottom, RecordKind::Nail), QStringLiteral(" 0"));
    }

    // Carried by a nail alone, the exact net still keeps the other cases out.
    Board n;
    addPin(n, Side::Top, 0, 0, 7, QStringLiteral("U1"), QStringLiteral("1"), QStringLiteral("vcc"));
    addNail(n, Side::Bottom, 0, 0, 7, QStringLiteral("N1"), QStringLiteral("VCC"));
    // The exact match is on the bottom nail and the lower-case one on the top pin, so the choice
    // of spelling is made for the whole board and not for each face or kind of record.
    BoardModel nailOnly = modelOf(std::move(n));
    searchNet(nailOnly, QStringLiteral("vcc"));
    EXPECT_EQ(listText(nailOnly, Side::Top, RecordKind::Pin), QString());
    EXPECT_EQ(listText(nailOnly, Side::Bottom, RecordKind::Nail), QStringLiteral(" 0"));

    // With no "GND" at all, every case of it is found.
    Board l;
    addPin(l, Side::Top, 0, 0, 7, QStringLiteral("U1"), QStringLiteral("1"), QStringLiteral("gnd"));
    addPin(l, Side::Top, 100, 0, 7, QStringLiteral("U1"), QStringLiteral("2"),
           QStringLiteral("Gnd"));
    BoardModel lower = modelOf(std::move(l));
    searchNet(lower, QStringLiteral("GND"));
    EXPECT_EQ(listText(lower, Side::Top, RecordKind::Pin), QStringLiteral(" 0 1"));
}
