// The searches and the keys as the viewer carries them out: the window asked, the marks made, the
// hit brought into view, the board redrawn.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>

#include "BoardBuilder.h"
#include "TestBoards.h"
#include "viewer/RecordingWindow.h"
#include "viewer/Viewer.h"

using namespace quillon;
using namespace quillon::test;

namespace {

using FindBoxes = std::array<QString, 3>;
// Chosen to divide evenly: a tenth is 90 by 60, the steps the arrow test expects, and the centre
// is (450, 300), where a hit should land.
constexpr float kW = 900, kH = 600;

// The window is declared before the viewer because the viewer is constructed with a reference to
// it; swapping the two would hand over an object not yet built.
struct Fixture {
    RecordingWindow window;
    Viewer viewer{window};
    QTemporaryDir dir;
    explicit Fixture(const BoardSpec& spec = exampleBoard()) {
        // Both sizes are set before the load, so the scale and centre that tests read right after
        // construction belong to a 900 by 600 picture.
        viewer.picture().setOuterSize(kW, kH);
        viewer.navigator().setOuterSize(kW / 6, kH / 6);
        viewer.LoadBoard(writeBoard(dir, QStringLiteral("b.qln"), spec));
        // Drops whatever the load reported, so a test sees just the messages of its own commands.
        window.messages.clear();
    }
    const BoardModel& model() const { return viewer.model(); }
    const Board& board() const { return *viewer.model().board; }
    QString list(Side side, RecordKind kind) const { return model().marks.list(side, kind).text(); }
    // Compares the stored name exactly, case included, and gives -1 when the face has no such
    // part. Callers cast the result to size_t, so the name asked for must exist.
    int indexOfPart(Side side, const QString& name) const {
        const PartRecords& parts = board().face(side).parts;
        for (size_t i = 0; i < parts.size(); ++i)
            if (board().text(parts.info(i).name) == name) return int(i);
        return -1;
    }
};

// Every stored coordinate, to tell whether the view moved.
std::vector<double> coordinates(const Board& b) {
    // Flattened in a fixed order: the outline, then pins, parts and nails of the top face, then of
    // the bottom. Two results compare equal only if no value changed, since pans, turns and zooms
    // rewrite the stored coordinates themselves.
    std::vector<double> out;
    for (const auto& p : b.outline) out.insert(out.end(), {p.x, p.y});
    for (const Side side : {Side::Top, Side::Bottom}) {
        for (const Point& p : b.face(side).pins.places()) out.insert(out.end(), {p.x, p.y});
        for (const Box& p : b.face(side).parts.places())
            out.insert(out.end(), {p.x1, p.y1, p.x2, p.y2});
        for (const Point& p : b.face(side).nails.places()) out.insert(out.end(), {p.x, p.y});
    }
    return out;
}

// The centring pan is handed over in single precision: a pan of some thousands of twips is
// rounded by a few ten-thousandths.
constexpr double kPanRounding = 1e-2;

}  // namespace

TEST(FindCommands, PromptsShowTheFirstTopFaceRecords) {
    Fixture f;
    f.viewer.FindPart();
    f.viewer.FindNet();
    // One answer for each of the two three-box searches that follow. Boxes left empty are an
    // answer, unlike std::nullopt, which stands for the close box.
    f.window.findAnswers = {QStringList{QString(), QString(), QString()},
                            QStringList{QString(), QString(), QString()}};
    f.viewer.FindPin();
    f.viewer.FindNail();
    ASSERT_EQ(f.window.prompts.size(), 4u);
    const QString part = f.board().text(f.board().top.parts.info(0).name);
    EXPECT_EQ(f.window.prompts[0].title, QStringLiteral("Find Componet(Part)"));
    // The part example is read from the board's first top part, so this holds whatever that part
    // is called; the part.pinNumber example is spelled out and must match the board.
    EXPECT_EQ(f.window.prompts[0].prompt,
              QStringLiteral("Please Input the Componet(Part) Name e.g. :") + part +
                  QStringLiteral("\r\nOr you can input part.pinNumber e.g.:U1.1"));
    EXPECT_EQ(f.window.prompts[1].title, QStringLiteral("Find Net"));
    EXPECT_EQ(f.window.prompts[1].prompt, QStringLiteral("Please Input the Net Name e.g. :GND"));
    EXPECT_EQ(f.window.prompts[2].title, QStringLiteral("Find Pin"));
    EXPECT_EQ(f.window.prompts[2].prompt,
              QStringLiteral("Please Input PartName and Pin Number e.g. :U1.1"));
    // The pin boxes open empty, while the nail boxes further down open with "$" in each.
    EXPECT_EQ(f.window.prompts[2].boxes, FindBoxes{});
    EXPECT_EQ(f.window.prompts[3].title, QStringLiteral("Find Nail"));
    EXPECT_EQ(f.window.prompts[3].prompt, QStringLiteral("Please Input Nail Name e.g. :N1"));
    EXPECT_EQ(f.window.prompts[3].boxes,
              (FindBoxes{QStringLiteral("$"), QStringLiteral("$"), QStringLiteral("$")}));
}

TEST(FindCommands, AFaceWithoutRecordsGivesEmptyExamples) {
    BoardSpec spec = exampleBoard();
    // Every pin and nail now lies on the bottom face. The part example is expected to come out
    // empty too, though only pins and nails are replaced, so the top part list must empty along
    // with the pins.
    spec.pins = {{5, 3, 1, 2, "1", "GND", "R1", "(B)"}};
    spec.nails = {{5, 3, "B2", "N2", "GND", "P75", "(B)"}};
    Fixture f(spec);
    f.viewer.FindPart();
    f.viewer.FindNet();
    f.viewer.FindNail();
    ASSERT_EQ(f.window.prompts.size(), 3u);
    EXPECT_EQ(f.window.prompts[0].prompt,
              QStringLiteral("Please Input the Componet(Part) Name e.g. :\r\n"
                             "Or you can input part.pinNumber e.g.:"));
    EXPECT_EQ(f.window.prompts[1].prompt, QStringLiteral("Please Input the Net Name e.g. :"));
    EXPECT_EQ(f.window.prompts[2].prompt, QStringLiteral("Please Input Nail Name e.g. :"));
}

TEST(FindCommands, AHitOnTheHiddenFaceTurnsZoomsAndCentres) {
    Fixture f;
    f.viewer.ZoomInStep();  // whatever the scale was before
    const int updates = f.window.surfaceUpdates;
    // Spaces around the name and lower case must both be accepted: " r1 " has to find R1.
    f.window.answers = {QStringLiteral(" r1 ")};
    f.viewer.FindPart();
    EXPECT_FALSE(f.model().view.showingTop);
    EXPECT_EQ(f.window.face, QStringLiteral("Bottom"));
    EXPECT_EQ(f.model().view.zoomScale, f.model().settings.findZoomScale);
    const int part = f.indexOfPart(Side::Bottom, QStringLiteral("R1"));
    // A reference into the board after the search. The view is applied to the stored coordinates,
    // so the middle of this box can be compared directly with the middle of the picture, (450,
    // 300).
    const Box& box = f.board().bottom.parts.place(size_t(part));
    const double cx = (box.x1 + box.x2) / 2, cy = (box.y1 + box.y2) / 2;
    EXPECT_NEAR(cx, kW / 2, kPanRounding);
    EXPECT_NEAR(cy, kH / 2, kPanRounding);
    // The whole list is the one index as text, so an extra marked part on this face would fail
    // here.
    EXPECT_EQ(f.list(Side::Bottom, RecordKind::Part), QString::number(part));
    EXPECT_GT(f.window.surfaceUpdates, updates);

    // A pin on the face shown: no turn, centred at the same scale.
    f.window.findAnswers = {QStringList{QStringLiteral("R1.2"), QString(), QString()}};
    f.viewer.FindPin();
    EXPECT_FALSE(f.model().view.showingTop);
    EXPECT_EQ(f.window.status, QStringLiteral("Part:R1 Number:2 Name:2  Net:N1"));
    size_t pin = 0;
    // The loop has no bound of its own: it relies on the example board having pin 2 of R1 on the
    // bottom face.
    while (f.board().text(f.board().bottom.pins.info(pin).part) != QStringLiteral("R1") ||
           f.board().bottom.pins.info(pin).pin != 2)
        ++pin;
    EXPECT_NEAR(f.board().bottom.pins.place(pin).x, kW / 2, kPanRounding);
    EXPECT_NEAR(f.board().bottom.pins.place(pin).y, kH / 2, kPanRounding);
    EXPECT_EQ(f.model().view.zoomScale, 4000);

    // A nail on the top face turns back.
    f.window.findAnswers = {QStringList{QStringLiteral("n1"), QStringLiteral("$"), QString()}};
    f.viewer.FindNail();
    EXPECT_TRUE(f.model().view.showingTop);
    EXPECT_EQ(f.window.face, QStringLiteral("TOP"));
    EXPECT_EQ(f.window.status, QStringLiteral("Nail:N1 Net:GND Type:P100  Grid:A1"));
    EXPECT_NEAR(f.board().top.nails.place(0).x, kW / 2, kPanRounding);
}

TEST(FindCommands, ACancelledInputBoxChangesNothing) {
    Fixture f;
    // A search that succeeds first, so there is a read-out, a mark and a moved view to lose; on a
    // freshly loaded board the checks below would prove little.
    f.window.findAnswers = {QStringList{QStringLiteral("U1.2"), QString(), QString()}};
    f.viewer.FindPin();
    const QString status = f.window.status;
    const auto before = coordinates(f.board());
    const QString marks = f.list(Side::Top, RecordKind::Pin);
    const int updates = f.window.surfaceUpdates;
    f.viewer.FindNet();   // cancelled: the empty answer
    f.viewer.FindPart();  // likewise
    // An answer of nothing but spaces counts as cancelled, just like an empty one.
    f.window.answers = {QStringLiteral("   ")};
    f.viewer.FindNet();
    EXPECT_EQ(f.window.status, status);
    EXPECT_EQ(coordinates(f.board()), before);
    EXPECT_EQ(f.list(Side::Top, RecordKind::Pin), marks);
    EXPECT_EQ(f.window.surfaceUpdates, updates);
}

TEST(FindCommands, TheCloseBoxClearsAndRedrawsWithoutMoving) {
    Fixture f;
    f.window.answers = {QStringLiteral("U1.1")};
    f.viewer.FindPart();
    const QString status = f.window.status;
    const auto before = coordinates(f.board());
    const int updates = f.window.surfaceUpdates;
    // Both three-box searches get the same treatment. The first pass clears the marks of U1.1; the
    // second starts with none and must still redraw, which gives the updates + 2 below.
    for (const bool pins : {true, false}) {
        f.window.findAnswers = {std::nullopt};
        pins ? f.viewer.FindPin() : f.viewer.FindNail();
        for (const Side side : {Side::Top, Side::Bottom})
            for (const RecordKind kind : {RecordKind::Pin, RecordKind::Part, RecordKind::Nail})
                EXPECT_EQ(f.list(side, kind), QString());
        // 7 is the colour of an unmarked pin, so the highlight must go from the pin itself as well
        // as from the lists.
        EXPECT_EQ(f.board().top.pins.color(0), 7);
    }
    EXPECT_EQ(coordinates(f.board()), before);
    EXPECT_EQ(f.window.status, status);
    EXPECT_EQ(f.window.surfaceUpdates, updates + 2);
}

TEST(FindCommands, ANetIsMarkedOnBothFacesAndTheBoardFittedUnturned) {
    Fixture f;
    // Taken straight after the load, when the board is fitted, as the scale the net search must
    // come back to.
    const int32_t fit = f.model().view.zoomScale;
    f.window.answers = {QStringLiteral("U1")};
    f.viewer.FindPart();
    // Asserted so that the later comparison with the fitted scale means something: the net search
    // has to leave 4000 to reach it.
    ASSERT_EQ(f.model().view.zoomScale, 4000);
    f.window.answers = {QStringLiteral("n1")};
    f.viewer.FindNet();
    EXPECT_EQ(f.window.status, QStringLiteral("Net:N1"));
    EXPECT_EQ(f.model().view.zoomScale, fit);
    EXPECT_TRUE(f.model().view.showingTop);
    EXPECT_NEAR(f.model().view.centerX, kW / 2, kPanRounding);
    // J1.1 (Layer 0) on both pin lists, R1.2 on the bottom one.
    EXPECT_EQ(f.list(Side::Top, RecordKind::Pin).count(u' '), 1);
    // Spaces count entries here, not gaps between them: one listed pin gives 1, two give 2.
    EXPECT_EQ(f.list(Side::Bottom, RecordKind::Pin).count(u' '), 2);
    EXPECT_EQ(f.list(Side::Top, RecordKind::Part), QString());

    // Esc: every highlight of both faces taken away, and the board redrawn.
    const int updates = f.window.surfaceUpdates;
    f.viewer.KeyDown(Key::Escape);
    EXPECT_GT(f.window.surfaceUpdates, updates);
    for (const Side side : {Side::Top, Side::Bottom}) {
        const Face& face = f.board().face(side);
        // The colours without highlight are 7 for pins and nails and 8 for parts. The loops visit
        // every record of both faces, so a mark left on the hidden face is caught too.
        for (size_t i = 0; i < face.pins.size(); ++i) EXPECT_EQ(face.pins.color(i), 7);
        for (size_t i = 0; i < face.nails.size(); ++i) EXPECT_EQ(face.nails.color(i), 7);
        for (size_t i = 0; i < face.parts.size(); ++i) EXPECT_EQ(face.parts.color(i), 8);
    }
}

TEST(Keys, BeforeALoadNothingActs) {
    RecordingWindow window;
    Viewer viewer(window);
    viewer.picture().setOuterSize(kW, kH);
    // Walks the key values from 0 up to KeypadMinus. A key added after that one in the enum would
    // not be tried here.
    for (int k = 0; k <= int(Key::KeypadMinus); ++k) viewer.KeyDown(Key(k));
    EXPECT_FALSE(window.navigatorShown);
    EXPECT_TRUE(window.prompts.empty());
    EXPECT_EQ(window.surfaceUpdates, 0);
    EXPECT_FALSE(viewer.model().loaded());
}

TEST(Keys, ArrowsPanByATenthOfThePicture) {
    struct Case {
        Key key;
        double dx, dy;
    };
    // The board moves opposite to the arrow: Left shifts it right by 900 / 10 = 90, Down shifts y
    // by -600 / 10 = -60.
    for (const Case c : {Case{Key::Left, 90, 0}, Case{Key::Up, 0, 60}, Case{Key::Right, -90, 0},
                         Case{Key::Down, 0, -60}}) {
        // A new board for each key, so that one pan does not add to the next.
        Fixture f;
        // A copy, not a reference: the pan changes the stored point in place, and a reference
        // would follow it.
        const Point before = f.board().top.pins.place(0);
        const int updates = f.window.surfaceUpdates;
        f.viewer.KeyDown(c.key);
        EXPECT_DOUBLE_EQ(f.board().top.pins.place(0).x, before.x + c.dx);
        EXPECT_DOUBLE_EQ(f.board().top.pins.place(0).y, before.y + c.dy);
        EXPECT_EQ(f.window.surfaceUpdates, updates + 1);
    }
}

TEST(Keys, ATenthOfAnOddWidthInSinglePrecision) {
    RecordingWindow window;
    Viewer viewer(window);
    viewer.picture().setOuterSize(8895, 6135);
    // The f suffix keeps the halves: 8895 / 6.f is 1482.5, while integer division would give 1482.
    viewer.navigator().setOuterSize(8895 / 6.f, 6135 / 6.f);
    QTemporaryDir dir;
    viewer.LoadBoard(writeBoard(dir, QStringLiteral("b.qln"), exampleBoard()));
    const double x = viewer.model().board->outline[0].x;
    viewer.KeyDown(Key::Left);
    // 8895 / 10 = 889.5 is exact in single precision, so the step can be compared tightly; one cut
    // to whole units would move the outline by 889 and fail.
    EXPECT_DOUBLE_EQ(viewer.model().board->outline[0].x, x + 889.5);
}

TEST(Keys, ZoomTurnRotateFitAndTheNavigator) {
    Fixture f;
    const int32_t fit = f.model().view.zoomScale;
    f.viewer.KeyDown(Key::Equal);
    EXPECT_EQ(f.model().view.zoomScale, fit * 2);
    f.viewer.KeyDown(Key::Minus);
    EXPECT_EQ(f.model().view.zoomScale, fit);
    const auto before = coordinates(f.board());
    const int updates = f.window.surfaceUpdates;
    // The keypad's plus and minus do nothing, unlike Equal and Minus above: no coordinate changes
    // and no redraw is made.
    f.viewer.KeyDown(Key::KeypadPlus);
    f.viewer.KeyDown(Key::KeypadMinus);
    EXPECT_EQ(coordinates(f.board()), before);
    EXPECT_EQ(f.window.surfaceUpdates, updates);

    // F3 shows or hides the navigator and redraws nothing.
    ASSERT_TRUE(f.window.navigatorShown);
    f.viewer.KeyDown(Key::F3);
    EXPECT_FALSE(f.window.navigatorShown);
    f.viewer.KeyDown(Key::F3);
    EXPECT_TRUE(f.window.navigatorShown);
    EXPECT_EQ(f.window.surfaceUpdates, updates);

    f.viewer.KeyDown(Key::Space);
    EXPECT_EQ(f.window.face, QStringLiteral("Bottom"));
    // Zoomed in first so that the fit made by R shows in the scale. The Equal before Z serves the
    // same purpose.
    f.viewer.KeyDown(Key::Equal);
    // Copied after the turn and the zoom, so the comparison below concerns the R key alone.
    const Point turned = f.board().top.pins.place(0);
    f.viewer.KeyDown(Key::R);  // a quarter turn, then fitted
    EXPECT_EQ(f.model().view.zoomScale, fit);
    EXPECT_NE(f.board().top.pins.place(0).x, turned.x);
    EXPECT_NEAR(f.model().view.centerX, kW / 2, kPanRounding);
    f.viewer.KeyDown(Key::Equal);
    f.viewer.KeyDown(Key::Z);
    EXPECT_EQ(f.model().view.zoomScale, fit);
}

TEST(Keys, LettersStartTheSearches) {
    Fixture f;
    f.viewer.KeyDown(Key::C);
    f.viewer.KeyDown(Key::N);
    f.viewer.KeyDown(Key::P);
    f.viewer.KeyDown(Key::A);
    // Exactly one prompt for each key, recorded even though no answer was supplied. Their order
    // ties C to parts, N to nets, P to pins and A to nails.
    ASSERT_EQ(f.window.prompts.size(), 4u);
    EXPECT_EQ(f.window.prompts[0].title, QStringLiteral("Find Componet(Part)"));
    EXPECT_EQ(f.window.prompts[1].title, QStringLiteral("Find Net"));
    EXPECT_EQ(f.window.prompts[2].title, QStringLiteral("Find Pin"));
    EXPECT_EQ(f.window.prompts[3].title, QStringLiteral("Find Nail"));
}
