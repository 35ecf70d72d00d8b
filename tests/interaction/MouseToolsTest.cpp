// The mouse tools against a stand-in for the viewer that records the operations they call, with
// a real board model for the picks and a real picture for the rubber band.
#include <gtest/gtest.h>

#include <QStringList>

#include "BoardBuilder.h"
#include "PixelProbe.h"
#include "interaction/MouseTools.h"
#include "interaction/Pick.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// Set as the surface's fore colour, so the band's pixels can be told from the green circle and the
// black ground.
constexpr QRgb kYellow = 0xFFFFFF00;

// Records every operation as text; picks run for real on a small board: a pin at (1000, 1000),
// a nail at (2000, 1000), a part box around (3000, 1000). h = 10 twips.
class RecordingHost : public ToolHost {
public:
    // Operations in call order, kept until take() empties it. A test that leaves entries behind
    // finds them at the front of its next check.
    QStringList calls;
    bool rightMouse = false;
    BoardModel m;
    DrawingSurface surface;

    RecordingHost() {
        setUpSurface(surface, 593, 409);  // 8895 x 6135 twips
        surface.setForeColor(kYellow);
        m.board.emplace();
        m.view.showingTop = true;
        m.view.zoomScale = 1300;
        Board& b = *m.board;
        addPin(b, Side::Top, 1000, 1000, 7);
        addNail(b, Side::Top, 2000, 1000, 7, QStringLiteral("N1"));
        addPart(b, Side::Top, 2900, 900, 3100, 1100, 8, QStringLiteral("U1"));
        // The top face has one record of each kind; the bottom has none, so each of its arrays
        // gets the blank record of an empty result.
        for (Face* f : {&b.bottom}) {
            f->pins.makePlaceholder();
            f->parts.makePlaceholder();
            f->nails.makePlaceholder();
        }
    }

    const BoardModel& model() const override { return m; }
    DrawingSurface& picture() override { return surface; }
    void pictureChanged() override { calls << QStringLiteral("shown"); }
    bool rightMouseEnabled() const override { return rightMouse; }
    // A pan redraws by itself, so each one leaves two entries, "PanBy" and then "Redraw". A
    // further "Redraw" in an expected list was asked for by the tools.
    void PanBy(float dx, float dy) override {
        calls << QStringLiteral("PanBy %1,%2").arg(dx).arg(dy);
        Redraw();
    }
    // Unlike PanBy this does not redraw, so a "Redraw" after a zoom comes from the tools. Nine
    // significant digits are enough to tell any two floats apart, which is why 17.79 reads
    // 17.7900009.
    bool ZoomAbout(float factor, float cx, float cy) override {
        calls
            << QStringLiteral("ZoomAbout %1 %2,%3").arg(double(factor), 0, 'g', 9).arg(cx).arg(cy);
        return true;
    }
    // Drops the background and clears the surface but paints no board, which is enough to see that
    // a redraw ends the band.
    void Redraw() override {
        calls << QStringLiteral("Redraw");
        surface.setPicture(std::nullopt);
        surface.Cls();
    }
    // The qualified name is needed: inside the class the member hides the free function of the
    // same name. The pick's result is dropped and nothing is returned, so the tools can learn of a
    // hit only from the model.
    void ReportPinOrNailAt(float px, float py) override {
        calls << QStringLiteral("ReportPinOrNailAt %1,%2").arg(px).arg(py);
        (void)quillon::ReportPinOrNailAt(m, px, py);
    }
    void ReportPartAt(float px, float py) override {
        calls << QStringLiteral("ReportPartAt %1,%2").arg(px).arg(py);
        (void)quillon::ReportPartAt(m, px, py);
    }
    // Needs a board, which the constructor puts in place.
    void ClearNailMarks() override {
        calls << QStringLiteral("ClearNailMarks");
        m.marks.ClearNailMarks(*m.board, m.settings);
    }
    void ShowNailDetail() override { calls << QStringLiteral("ShowNailDetail"); }

    // Hands over the log and empties it, so each check sees only the calls made since the one
    // before.
    QStringList take() {
        QStringList out = calls;
        calls.clear();
        return out;
    }
};

struct Tools {
    RecordingHost host;
    // Declared after host because members are built in order and the tools are given a host that
    // must already exist.
    MouseTools tools{host};

    // As a hand makes them: the pointer moves to the point with no button, then presses.
    void click(int button, float x, float y) {
        tools.MouseMove(0, x, y);
        tools.MouseDown(button, x, y);
        tools.MouseUp(button, x, y);
    }
    // One move with the button held, then a release at the same point: a left drag pans once, a
    // right drag draws one band.
    void drag(int button, float x1, float y1, float x2, float y2) {
        tools.MouseMove(0, x1, y1);
        tools.MouseDown(button, x1, y1);
        tools.MouseMove(button, x2, y2);
        tools.MouseUp(button, x2, y2);
    }
};

}  // namespace

// The first click marks the pin, so no part is looked for. The second finds no pin or nail at
// (3000, 1000) and goes on to the part.
TEST(MouseTools, ALeftClickPicksAPinOrNailThenAPartOnlyWhenNoMarkChanged) {
    Tools t;
    t.click(kLeftButton, 1000, 1000);  // the pin
    EXPECT_EQ(t.host.take(), (QStringList{"ReportPinOrNailAt 1000,1000", "Redraw"}));
    t.click(kLeftButton, 3000, 1000);  // inside the part, away from pins and nails
    EXPECT_EQ(t.host.take(),
              (QStringList{"ReportPinOrNailAt 3000,1000", "ReportPartAt 3000,1000", "Redraw"}));
    // The part was added in colour 8; 10 shows that the pick marked it.
    EXPECT_EQ(t.host.m.board->top.parts.color(0), 10);
}

TEST(MouseTools, AReleaseOneUnitAwayOnlyRedrawsAfterThePanOfTheMove) {
    Tools t;
    t.drag(kLeftButton, 1000, 1000, 1001, 1000);
    // The first "Redraw" belongs to the pan, the second to the release.
    EXPECT_EQ(t.host.take(), (QStringList{"PanBy 1,0", "Redraw", "Redraw"}));
    // Still the pin's own colour: the release was not taken for a click.
    EXPECT_EQ(t.host.m.board->top.pins.color(0), 7);
}

TEST(MouseTools, ALeftDragPansByEveryMoveFromTheLastPosition) {
    Tools t;
    t.tools.MouseMove(0, 100, 100);
    t.tools.MouseDown(kLeftButton, 100, 100);
    t.tools.MouseMove(kLeftButton, 130, 90);
    t.tools.MouseMove(kLeftButton, 150, 150);
    // Each step counts from the move before, not from the press: 150 - 130 = 20 and 150 - 90 = 60,
    // where the press would give 50 and 50.
    EXPECT_EQ(t.host.take(), (QStringList{"PanBy 30,-10", "Redraw", "PanBy 20,60", "Redraw"}));
}

TEST(MouseTools, ADoubleClickPicksOnceThenZoomsAboutThePointer) {
    const struct {
        int button;
        const char* zoom;
        QStringList afterFirst;
    } cases[] = {
        {kLeftButton, "ZoomAbout 2 1000,1000", {"ReportPinOrNailAt 1000,1000", "Redraw"}},
        {kRightButton, "ZoomAbout 0.5 1000,1000", {"Redraw"}},  // the box unticked
    };
    for (const auto& c : cases) {
        Tools t;
        t.click(c.button, 1000, 1000);
        EXPECT_EQ(t.host.take(), c.afterFirst);
        // Takes no position, so the zoom's centre is the pointer position the tools remember. No
        // second press comes before the release that follows.
        t.tools.DblClick();
        EXPECT_TRUE(t.tools.gesture().doubleClicked);
        t.tools.MouseUp(c.button, 1000, 1000);  // the second release does not pick
        EXPECT_EQ(t.host.take(), (QStringList{c.zoom, "Redraw"}));
        EXPECT_FALSE(t.tools.gesture().doubleClicked);
    }
}

TEST(MouseTools, ARightDragZoomsToTheBoxOfTheBand) {
    Tools t;
    // 8,895 x 6,135 twips, the box 500 x 250: s = min(17.79, 24.54).
    t.drag(kRightButton, 100, 100, 600, 350);
    // The pan brings the box's upper left corner to the origin, so a zoom about 0,0 keeps it
    // there. The width then fills the picture, 500 x 17.79 = 8895, and the height, 4447.5, fits
    // within 6135.
    EXPECT_EQ(t.host.take(), (QStringList{"shown", "PanBy -100,-100", "Redraw",
                                          "ZoomAbout 17.7900009 0,0", "Redraw"}));
    // Either way round.
    t.drag(kRightButton, 600, 350, 100, 100);
    // The pan still goes by the smaller x and y, not by the point of the press.
    EXPECT_EQ(t.host.take(), (QStringList{"shown", "PanBy -100,-100", "Redraw",
                                          "ZoomAbout 17.7900009 0,0", "Redraw"}));
}

TEST(MouseTools, ABandOnThePressRowOrColumnZoomsNothing) {
    for (const auto& end : {std::pair{600.f, 100.f}, std::pair{100.f, 350.f}}) {
        Tools t;
        // With no pointer event before it, this zooms by 0.5 about 0,0 and asks for no redraw.
        t.tools.DblClick();  // a double-click before keeps its mark: the release ends early
        t.drag(kRightButton, 100, 100, end.first, end.second);
        // "shown" comes from the move that drew the band; the release adds neither a zoom nor a
        // redraw.
        EXPECT_EQ(t.host.take(), (QStringList{"ZoomAbout 0.5 0,0", "shown"}));
        EXPECT_TRUE(t.tools.gesture().doubleClicked);
        EXPECT_TRUE(t.host.surface.hasOverlay()) << "the band stays until the next redraw";
    }
}

TEST(MouseTools, TheBandIsDrawnOverThePictureOfThePressAndNeverIntoIt) {
    Tools t;
    DrawingSurface& pic = t.host.surface;
    pic.Circle(3000, 3000, 300, 0xFF00FF00);
    // A deep copy, taken before the press, to compare with once bands have been drawn.
    const QImage board = pic.Image().copy();
    t.tools.MouseMove(0, 1500, 1500);
    t.tools.MouseDown(kRightButton, 1500, 1500);
    t.tools.MouseMove(kRightButton, 4500, 3000);
    // The move before reached pixel (300, 200); nothing of that band may remain beside this one.
    t.tools.MouseMove(kRightButton, 3000, 4500);
    EXPECT_EQ(pic.image(), board) << "the board image itself is unchanged";
    EXPECT_TRUE(t.tools.gesture().dragging);
    // One band only, the last: its outline from (100, 100) to (200, 300) pixels.
    std::set<Pixel> band;
    for (int x = 100; x <= 200; ++x) band.insert({x, 100}), band.insert({x, 300});
    for (int y = 100; y <= 300; ++y) band.insert({100, y}), band.insert({200, y});
    // composed() includes the overlay, image() does not, so the band shows here and not in the
    // comparison above.
    EXPECT_EQ(pixelsOf(pic.composed(), kYellow), band);
    t.tools.MouseUp(kRightButton, 3000, 4500);
    EXPECT_FALSE(pic.hasOverlay());
    EXPECT_FALSE(pic.picture().has_value()) << "the redraw takes the background away";
}

TEST(MouseTools, LeftAndRightHeldTogetherNeitherPanNorDrawABand) {
    Tools t;
    t.tools.MouseMove(0, 100, 100);
    t.tools.MouseDown(kLeftButton, 100, 100);
    t.tools.MouseDown(kRightButton, 100, 100);
    // The button argument is a set of bits, so both buttons can be held in one move.
    t.tools.MouseMove(kLeftButton | kRightButton, 400, 400);
    t.tools.MouseMove(kMiddleButton, 500, 400);
    EXPECT_TRUE(t.host.take().isEmpty());
    EXPECT_FALSE(t.tools.gesture().dragging);
    // The position is followed even when a move does nothing, so a later pan would not jump.
    EXPECT_EQ(t.tools.gesture().lastX, 500);
}

TEST(MouseTools, ARightOrMiddleClickListsTheNetOfANailWhenTheBoxIsTicked) {
    for (const int button : {kRightButton, kMiddleButton}) {
        SCOPED_TRACE(button);
        Tools t;
        t.click(button, 2000, 1000);  // unticked: only a redraw
        EXPECT_EQ(t.host.take(), QStringList{"Redraw"});

        t.host.rightMouse = true;
        // Colour 12 in place of the nail's own 7, so the check below can see the mark go.
        t.host.m.marks.mark(*t.host.m.board, Side::Top, RecordKind::Nail, 0, 12);  // a search's
        t.click(button, 5000, 5000);  // no nail there: the nail marks go, nothing more
        EXPECT_EQ(t.host.take(), (QStringList{"ClearNailMarks", "ReportPinOrNailAt 5000,5000"}));
        EXPECT_EQ(t.host.m.board->top.nails.color(0), 7);

        t.click(button, 2000, 1000);  // the nail: marked alone, its net listed
        EXPECT_EQ(t.host.take(), (QStringList{"ClearNailMarks", "ReportPinOrNailAt 2000,1000",
                                              "ShowNailDetail", "Redraw"}));
        // The list holds record 0 once, so the earlier mark has not been left beside the new one.
        EXPECT_EQ(t.host.m.marks.list(Side::Top, RecordKind::Nail).text(), QStringLiteral(" 0"));
    }
}

// One Tools serves all the steps, because the angle left over is carried from one to the next. A
// full notch is 120: 60 + 60 zooms once, and 240 gives the root of two twice, a factor of 2. After
// 90, the -30 drops what was saved, so -30 - 90 = -120 zooms out; had the 90 been kept, the sum
// would be -30 and nothing would happen.
TEST(MouseTools, TheWheelZoomsAboutThePointerByTheSquareRootOfTwoANotch) {
    Tools t;
    const struct {
        int angle;
        QStringList calls;
    } steps[] = {
        {120, {"ZoomAbout 1.41421354 700,800", "Redraw"}},
        {-120, {"ZoomAbout 0.707106769 700,800", "Redraw"}},
        {240, {"ZoomAbout 2 700,800", "Redraw"}},
        {60, {}},  // half a notch of a fine wheel: waits
        {60, {"ZoomAbout 1.41421354 700,800", "Redraw"}},
        {90, {}},
        {-30, {}},  // the other way: starts afresh
        {-90, {"ZoomAbout 0.707106769 700,800", "Redraw"}},
        {0, {}},
    };
    for (const auto& s : steps) {
        t.tools.MouseWheel(700, 800, s.angle);
        EXPECT_EQ(t.host.take(), s.calls) << s.angle;
    }
}
