// The mouse tools against a recording sink for their results, with a real board model for the
// picks and the view changes and a real picture for the rubber band.
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>

#include "BoardBuilder.h"
#include "PixelProbe.h"
#include "interaction/MouseTools.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// Set as the surface's fore colour, so the band's pixels can be told from the green circle and the
// black ground.
constexpr QRgb kYellow = 0xFFFFFF00;

// Records what the tools hand on, each redraw with the view it draws (the board's centre, which
// starts at 0,0, and the scale); the picks and view changes run for real on a small board: a pin
// at (1000, 1000), a nail at (2000, 1000), a part box around (3000, 1000). h = 10 twips.
class RecordingSink : public ToolSink {
public:
    QStringList calls;
    BoardModel m;
    DrawingSurface surface;

    RecordingSink() {
        setUpSurface(surface, 593, 409);  // 8895 x 6135 twips
        surface.setForeColor(kYellow);
        m.board.emplace();
        m.view.showingTop = true;
        m.view.zoomScale = 1300;
        Board& b = *m.board;
        addPin(b, Side::Top, 1000, 1000, 7);
        addNail(b, Side::Top, 2000, 1000, 7, QStringLiteral("N1"));
        addPart(b, Side::Top, 2900, 900, 3100, 1100, 8, QStringLiteral("U1"));
        for (Face* f : {&b.bottom}) {
            f->pins.makePlaceholder();
            f->parts.makePlaceholder();
            f->nails.makePlaceholder();
        }
    }

    void showReadOut(const QString& text) override { calls << QStringLiteral("status ") + text; }
    void showNailDetail(const NailDetail& d) override {
        calls << QStringLiteral("NailDetail %1 %2 %3").arg(d.nail, d.net, d.lines.join(u','));
    }
    void redraw() override {
        calls << QStringLiteral("Redraw %1,%2 x%3")
                     .arg(m.view.centerX, 0, 'g', 9)
                     .arg(m.view.centerY, 0, 'g', 9)
                     .arg(m.view.zoomScale);
        surface.setPicture(std::nullopt);
        surface.Cls();
    }
    void pictureChanged() override { calls << QStringLiteral("shown"); }

    // Hands over the log and empties it, so each check sees only the calls made since the one
    // before.
    QStringList take() {
        QStringList out = calls;
        calls.clear();
        return out;
    }
};

struct Tools {
    RecordingSink sink;
    MouseTools tools{ToolContext{sink.m, sink.surface, sink}};

    // As a hand makes them: the pointer moves to the point with no button, then presses.
    void click(int button, float x, float y) {
        tools.MouseMove(0, x, y);
        tools.MouseDown(button, x, y);
        tools.MouseUp(button, x, y);
    }
    void drag(int button, float x1, float y1, float x2, float y2) {
        tools.MouseMove(0, x1, y1);
        tools.MouseDown(button, x1, y1);
        tools.MouseMove(button, x2, y2);
        tools.MouseUp(button, x2, y2);
    }
    QString list(RecordKind kind) const { return sink.m.marks.list(Side::Top, kind).text(); }
};

const QString kPinReadOut = QStringLiteral("status Part:U1  Pin:3  Net:");
const QString kNailReadOut = QStringLiteral("status Nail:N1  Type:  Grid:  Net:");

}  // namespace

TEST(MouseTools, ALeftClickPicksAPinOrNailThenAPartOnlyWhenNoMarkChanged) {
    Tools t;
    t.click(kLeftButton, 1000, 1000);  // the pin
    EXPECT_EQ(t.sink.take(), (QStringList{kPinReadOut, "Redraw 0,0 x1300"}));
    EXPECT_EQ(t.list(RecordKind::Pin), QStringLiteral(" 0"));
    t.click(kLeftButton, 3000, 1000);  // inside the part, away from pins and nails
    EXPECT_EQ(t.sink.take(), (QStringList{"status Part:U1", "Redraw 0,0 x1300"}));
    EXPECT_EQ(t.sink.m.board->top.parts.color(0), 10);
    EXPECT_EQ(t.list(RecordKind::Pin), QStringLiteral(" 0")) << "no pin there";
    t.click(kLeftButton, 1000, 1000);  // the pin again: unpicked, and the part stays selected
    EXPECT_EQ(t.sink.take(), (QStringList{kPinReadOut, "Redraw 0,0 x1300"}));
    EXPECT_EQ(t.list(RecordKind::Pin), QString());
    EXPECT_EQ(t.list(RecordKind::Part), QStringLiteral(" 0"));
}

// A pin picked before and a nail not, both under the pointer: the click unpicks the one and
// picks the other, so the pin and nail lists read " 0" joined before and after. Something was
// hit all the same, and the part under them is left alone.
TEST(MouseTools, ALeftClickThatUnpicksAPinAndPicksANailPicksNoPart) {
    Tools t;
    Board& b = *t.sink.m.board;
    addPin(b, Side::Top, 3000, 1000, 7);                         // pin 1
    addNail(b, Side::Top, 3000, 1000, 7, QStringLiteral("N2"));  // nail 1
    t.sink.m.marks.togglePick(b, Side::Top, RecordKind::Pin, 1, t.sink.m.settings);
    ASSERT_EQ(t.list(RecordKind::Pin), QStringLiteral(" 1"));
    t.click(kLeftButton, 3000, 1000);
    EXPECT_EQ(t.list(RecordKind::Pin), QString());
    EXPECT_EQ(t.list(RecordKind::Nail), QStringLiteral(" 1"));
    EXPECT_EQ(t.sink.take(),
              (QStringList{"status Nail:N2  Type:  Grid:  Net:", "Redraw 0,0 x1300"}));
    EXPECT_EQ(t.list(RecordKind::Part), QString());
    EXPECT_EQ(b.top.parts.color(0), 8);
}

TEST(MouseTools, AReleaseOneUnitAwayOnlyRedrawsAfterThePanOfTheMove) {
    Tools t;
    t.drag(kLeftButton, 1000, 1000, 1001, 1000);
    EXPECT_EQ(t.sink.take(), (QStringList{"Redraw 1,0 x1300", "Redraw 1,0 x1300"}));
    EXPECT_EQ(t.sink.m.board->top.pins.color(0), 7);
}

TEST(MouseTools, ALeftDragPansByEveryMoveFromTheLastPosition) {
    Tools t;
    t.tools.MouseMove(0, 100, 100);
    t.tools.MouseDown(kLeftButton, 100, 100);
    t.tools.MouseMove(kLeftButton, 130, 90);
    t.tools.MouseMove(kLeftButton, 150, 150);
    // PanBy 30,-10, then 20,60.
    EXPECT_EQ(t.sink.take(), (QStringList{"Redraw 30,-10 x1300", "Redraw 50,50 x1300"}));
}

TEST(MouseTools, ADoubleClickPicksOnceThenZoomsAboutThePointer) {
    const struct {
        int button;
        const char* zoomed;  // ZoomAbout 2 or 0.5 about (1000, 1000), then the redraw
        QStringList afterFirst;
    } cases[] = {
        {kLeftButton, "Redraw -1000,-1000 x2600", {kPinReadOut, "Redraw 0,0 x1300"}},
        {kRightButton, "Redraw 500,500 x650", {"Redraw 0,0 x1300"}},  // the box unticked
    };
    for (const auto& c : cases) {
        Tools t;
        t.click(c.button, 1000, 1000);
        EXPECT_EQ(t.sink.take(), c.afterFirst);
        t.tools.DblClick();
        EXPECT_TRUE(t.tools.gesture().doubleClicked);
        t.tools.MouseUp(c.button, 1000, 1000);  // the second release does not pick
        EXPECT_EQ(t.sink.take(), QStringList{c.zoomed});
        EXPECT_FALSE(t.tools.gesture().doubleClicked);
    }
}

TEST(MouseTools, ARightDragZoomsToTheBoxOfTheBand) {
    // 8,895 x 6,135 twips, the box 500 x 250: s = min(17.79, 24.54); PanBy -100,-100, then
    // ZoomAbout 17.7900009 about 0,0. Either way round.
    for (const bool forward : {true, false}) {
        Tools t;
        if (forward)
            t.drag(kRightButton, 100, 100, 600, 350);
        else
            t.drag(kRightButton, 600, 350, 100, 100);
        EXPECT_EQ(t.sink.take(), (QStringList{"shown", "Redraw -100,-100 x1300",
                                              "Redraw -1779.00009,-1779.00009 x23127"}));
    }
}

TEST(MouseTools, ABandOnThePressRowOrColumnZoomsNothing) {
    for (const auto& end : {std::pair{600.f, 100.f}, std::pair{100.f, 350.f}}) {
        Tools t;
        t.tools.DblClick();  // a double-click before keeps its mark: the release ends early
        EXPECT_EQ(t.sink.m.view.zoomScale, 650) << "ZoomAbout 0.5 about 0,0";
        t.drag(kRightButton, 100, 100, end.first, end.second);
        EXPECT_EQ(t.sink.take(), QStringList{"shown"});
        EXPECT_EQ(t.sink.m.view.zoomScale, 650);
        EXPECT_TRUE(t.tools.gesture().doubleClicked);
        EXPECT_TRUE(t.sink.surface.hasOverlay()) << "the band stays until the next redraw";
    }
}

TEST(MouseTools, TheBandIsDrawnOverThePictureOfThePressAndNeverIntoIt) {
    Tools t;
    DrawingSurface& pic = t.sink.surface;
    pic.Circle(3000, 3000, 300, 0xFF00FF00);
    const QImage board = pic.copyImage().copy();
    t.tools.MouseMove(0, 1500, 1500);
    t.tools.MouseDown(kRightButton, 1500, 1500);
    t.tools.MouseMove(kRightButton, 4500, 3000);
    t.tools.MouseMove(kRightButton, 3000, 4500);
    EXPECT_EQ(pic.persistentImage(), board) << "the board image itself is unchanged";
    EXPECT_TRUE(t.tools.dragging());
    // One band only, the last: its outline from (100, 100) to (200, 300) pixels.
    std::set<Pixel> band;
    for (int x = 100; x <= 200; ++x) band.insert({x, 100}), band.insert({x, 300});
    for (int y = 100; y <= 300; ++y) band.insert({100, y}), band.insert({200, y});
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
    t.tools.MouseMove(kLeftButton | kRightButton, 400, 400);
    t.tools.MouseMove(kMiddleButton, 500, 400);
    EXPECT_TRUE(t.sink.take().isEmpty());
    EXPECT_FALSE(t.tools.dragging());
    EXPECT_EQ(t.tools.gesture().lastX, 500);
}

TEST(MouseTools, ARightOrMiddleClickListsTheNetOfANailWhenTheBoxIsTicked) {
    for (const int button : {kRightButton, kMiddleButton}) {
        SCOPED_TRACE(button);
        Tools t;
        t.click(button, 2000, 1000);  // unticked: only a redraw
        EXPECT_EQ(t.sink.take(), QStringList{"Redraw 0,0 x1300"});

        t.tools.setRightMouseEnabled(true);
        t.sink.m.marks.mark(*t.sink.m.board, Side::Top, RecordKind::Nail, 0, 12);  // a search's
        t.click(button, 5000, 5000);  // no nail there: the nail marks go, nothing more
        EXPECT_EQ(t.sink.take(), QStringList{});
        EXPECT_EQ(t.sink.m.board->top.nails.color(0), 7);
        EXPECT_EQ(t.list(RecordKind::Nail), QString());
        t.click(button, 1000, 1000);  // a pin and no nail: toggled and read out, nothing more
        EXPECT_EQ(t.sink.take(), QStringList{kPinReadOut});
        EXPECT_EQ(t.list(RecordKind::Pin), QStringLiteral(" 0"));

        t.click(button, 2000, 1000);  // the nail: marked alone, its net listed
        EXPECT_EQ(t.sink.take(), (QStringList{kNailReadOut, "NailDetail Nail:N1 Net: U1.3,N1",
                                              "Redraw 0,0 x1300"}));
        EXPECT_EQ(t.list(RecordKind::Nail), QStringLiteral(" 0"));
    }
}

TEST(MouseTools, TheWheelZoomsAboutThePointerByTheSquareRootOfTwoANotch) {
    Tools t;
    const struct {
        int angle;
        float factor;  // ZoomAbout about (700, 800), then a redraw; 0 for nothing at all
    } steps[] = {
        {120, 1.41421354f},
        {-120, 0.707106769f},
        {240, 2.0f},
        {60, 0},  // half a notch of a fine wheel: waits
        {60, 1.41421354f},
        {90, 0},
        {-30, 0},  // the other way: starts afresh
        {-90, 0.707106769f},
        {0, 0},
    };
    double cx = 0, cy = 0;
    double scale = 1300;
    for (const auto& s : steps) {
        t.tools.mouseWheel(700, 800, s.angle);
        QStringList expected;
        if (s.factor != 0) {
            cx = 700 + (cx - 700) * double(s.factor);
            cy = 800 + (cy - 800) * double(s.factor);
            scale = std::nearbyint(scale * double(s.factor));
            expected << QStringLiteral("Redraw %1,%2 x%3")
                            .arg(cx, 0, 'g', 9)
                            .arg(cy, 0, 'g', 9)
                            .arg(int(scale));
        }
        EXPECT_EQ(t.sink.take(), expected) << s.angle;
    }
}
