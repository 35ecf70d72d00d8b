// The viewer's operations beyond the written behaviour that help find one's way about a board:
// the read-out under the pointer, the navigator that steers, the reload, the layers shown.
#include <gtest/gtest.h>

#include <QFile>

#include "BoardBuilder.h"
#include "TestBoards.h"
#include "ViewerFixture.h"
#include "navigation/NavigatorSteering.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// Every mark list's text, and the read-out, to see that an operation left them alone.
QStringList marksAndStatus(const ViewerFixture& f) {
    // The read-out comes first, then six lists in a fixed order: Pin, Nail and Part of the top
    // face, then the same three of the bottom. Two snapshots can therefore be compared as wholes.
    // Only text is captured, so a change of pin colour alone would not show here.
    QStringList out{f.window.status};
    for (Side side : {Side::Top, Side::Bottom})
        for (RecordKind kind : {RecordKind::Pin, RecordKind::Nail, RecordKind::Part})
            out << f.viewer.model().marks.list(side, kind).text();
    return out;
}

// Where the navigator shows a point of the board picture: the frame's mapping.
std::pair<float, float> navigatorPointOf(const Viewer& v, double x, double y) {
    // The centre of the view falls at 0.5 of the navigator's width and height, and the board's
    // full extent, zoomScale times boardWidth or boardHeight, takes up 0.9 of them. If zoomScale *
    // boardWidth were 810, a point 405 left of the centre would land at 0.5 - 405 * 0.9 / 810 =
    // 0.05 of the width.
    const ViewState& view = v.model().view;
    const double k = 0.9 / (double(view.zoomScale) * view.boardWidth);
    const double m = 0.9 / (double(view.zoomScale) * view.boardHeight);
    return {float((0.5 - (view.centerX - x) * k) * v.navigator().Width()),
            float((0.5 - (view.centerY - y) * m) * v.navigator().Height())};
}

// The index of the first part of that name on a face.
size_t partNamed(const Board& b, Side side, const char* name) {
    const PartRecords& parts = b.face(side).parts;
    for (size_t i = 0; i < parts.size(); ++i)
        if (b.text(parts.info(i).name) == QLatin1String(name)) return i;
    // ADD_FAILURE marks the test as failed without leaving it, and unlike the ASSERT macros it may
    // stand in a function that returns a value. The caller then goes on with index 0, so later
    // failures in the same test may only follow from this one.
    ADD_FAILURE() << "no part " << name;
    return 0;
}

// The index of the first pin of that part and name on a face.
size_t pinNamed(const Board& b, Side side, const char* part, const char* name) {
    // Both names have to match, because a pin name is unique only within its part: U1 and R1 each
    // have a pin "2".
    const PinRecords& pins = b.face(side).pins;
    for (size_t i = 0; i < pins.size(); ++i)
        if (b.text(pins.info(i).part) == QLatin1String(part) &&
            b.text(pins.info(i).name) == QLatin1String(name))
            return i;
    ADD_FAILURE() << "no pin " << part << "." << name;
    return 0;
}

}  // namespace

TEST(HoverReadOut, APinANailAPartAndEmptyBoardWithoutMarkingAnything) {
    ViewerFixture f;
    f.viewer.LoadBoard(writeBoard(f.dir, QStringLiteral("b.qln"), exampleBoard()));
    const Board& b = f.board();
    // A pin picked before: a look-up leaves it picked.
    const Point& vcc = b.top.pins.place(pinNamed(b, Side::Top, "U1", "2"));
    // A press and a release at the same point pick the pin.
    f.viewer.MouseDown(1, float(vcc.x), float(vcc.y));
    f.viewer.MouseUp(1, float(vcc.x), float(vcc.y));
    ASSERT_EQ(f.window.status, QStringLiteral("Part:U1  Pin:2  Net:VCC"));
    // This text stands for no record, so a look-up that wrote to the status line instead of just
    // returning its text would be caught by the comparison below.
    f.window.status = QStringLiteral("kept");
    const QStringList before = marksAndStatus(f);
    const int redraws = f.window.surfaceUpdates;

    const Point& gnd = b.top.pins.place(pinNamed(b, Side::Top, "U1", "1"));  // under nail N1
    const Box& u1 = b.top.parts.place(partNamed(b, Side::Top, "U1"));
    // The records overlap, so the cases also fix which one wins: a nail is read out before the pin
    // beneath it, and a pin before the part around it.
    const struct {
        double x, y;
        const char* readOut;
    } cases[] = {
        {vcc.x, vcc.y, "Part:U1  Pin:2  Net:VCC"},
        {gnd.x, gnd.y, "Nail:N1  Type:P100  Grid:A1  Net:GND"},
        {(u1.x1 + u1.x2) / 2, (u1.y1 + u1.y2) / 2, "Part:U1"},
        {20, 20, ""},  // beside the board
    };
    for (const auto& c : cases)
        EXPECT_EQ(f.viewer.hoverReadOut(float(c.x), float(c.y)), QString::fromUtf8(c.readOut));
    EXPECT_EQ(marksAndStatus(f), before);
    EXPECT_EQ(f.window.surfaceUpdates, redraws) << "nothing is drawn again";

    // On the bottom face, the bottom face's records.
    f.viewer.turnCommand();
    // The position is read after the turn, so it is the one that holds while the bottom face is
    // shown.
    const Point& r1 = f.board().bottom.pins.place(pinNamed(f.board(), Side::Bottom, "R1", "2"));
    EXPECT_EQ(f.viewer.hoverReadOut(float(r1.x), float(r1.y)),
              QStringLiteral("Part:R1  Pin:2  Net:N1"));
    EXPECT_EQ(ViewerFixture().viewer.hoverReadOut(100, 100), QString()) << "no board";
}

TEST(NavigatorSteering, AClickCentresTheViewOnThatPointOfTheBoard) {
    for (const bool top : {true, false}) {
        ViewerFixture f;
        f.viewer.LoadBoard(writeBoard(f.dir, QStringLiteral("b.qln"), exampleBoard()));
        // Each step doubles the scale: 81 as fitted for 900 x 600, then 162, then the 324 expected
        // below.
        f.viewer.ZoomInStep();
        f.viewer.ZoomInStep();
        if (!top) f.viewer.turnCommand();
        const QStringList before = marksAndStatus(f);
        // This must stay a reference. Centring moves the pins' stored picture positions in place,
        // and the checks below read the new position through it; a copy would still hold the old
        // one.
        const Point& pin = f.board().face(top ? Side::Top : Side::Bottom).pins.place(0);
        // The point is worked out before the view moves, since the mapping depends on the current
        // centre.
        const auto [nx, ny] = navigatorPointOf(f.viewer, pin.x, pin.y);
        const int redraws = f.window.surfaceUpdates;
        f.viewer.centreOnNavigatorPoint(nx, ny);
        // The middle of the fixture's 900 x 600 picture is (450, 300).
        EXPECT_NEAR(pin.x, 450, 0.01) << "the pin the navigator showed there is in the middle";
        EXPECT_NEAR(pin.y, 300, 0.01);
        EXPECT_GT(f.window.surfaceUpdates, redraws) << "drawn again";
        EXPECT_EQ(f.viewer.model().view.zoomScale, 324) << "the scale stays";
        EXPECT_EQ(f.viewer.model().view.showingTop, top) << "the face stays";
        EXPECT_EQ(marksAndStatus(f), before);
    }
    ViewerFixture none;
    none.viewer.centreOnNavigatorPoint(10, 10);  // no board: nothing happens
    // Zero also shows that sizing the two surfaces in the fixture counts as no update.
    EXPECT_EQ(none.window.surfaceUpdates, 0);
}

namespace {

// The example board with the net of its first pin renamed, or its outline wider.
BoardSpec changedBoard(bool wider) {
    BoardSpec s = exampleBoard();
    // The net is renamed in both variants, which lets a test tell that the file was really read
    // again.
    s.pins[0].net = "GND2";
    // Both corners get the same x, so the edge between them stays upright.
    if (wider) s.layout[1].x = s.layout[2].x = 12;
    return s;
}

}  // namespace

TEST(Reload, AfterTheFileChangedOnDiskKeepsTheViewWhenTheSizeDidNot) {
    ViewerFixture f;
    const QString path = writeBoard(f.dir, QStringLiteral("b.qln"), exampleBoard());
    f.viewer.LoadBoard(path);
    // Turns, scale, face and centre are all moved away from what a fresh load gives, so a reload
    // that merely fitted the board again would fail the checks below.
    f.viewer.rotateCommand();
    f.viewer.ZoomInStep();
    f.viewer.turnCommand();
    f.viewer.PanBy(37, -12);
    f.viewer.FindNet();  // a cancelled input box: nothing
    const Point& p = f.board().bottom.pins.place(1);
    // This pick leaves a mark on bottom pin 1, whose colour is checked after the reload.
    f.viewer.MouseDown(1, float(p.x), float(p.y));
    f.viewer.MouseUp(1, float(p.x), float(p.y));
    // The view and the board are copied, because the reload replaces what the viewer holds.
    const ViewState shown = f.viewer.model().view;
    const Board before = f.board();

    writeBoard(f.dir, QStringLiteral("b.qln"), changedBoard(false));
    ASSERT_TRUE(f.viewer.reloadBoard());
    const ViewState& view = f.viewer.model().view;
    EXPECT_EQ(view.zoomScale, shown.zoomScale);
    EXPECT_EQ(view.showingTop, false);
    EXPECT_EQ(view.quarterTurns, shown.quarterTurns);
    EXPECT_NEAR(view.centerX, shown.centerX, 0.01);
    EXPECT_NEAR(view.centerY, shown.centerY, 0.01);
    EXPECT_EQ(f.window.face, QStringLiteral("Bottom"));
    // The bottom face is showing, so this checks that the hidden face is placed for the kept view
    // as well. The rewritten file differs only in a net name, so the pin indexes still match.
    for (size_t i = 0; i < before.top.pins.size(); ++i) {
        EXPECT_NEAR(f.board().top.pins.place(i).x, before.top.pins.place(i).x, 0.01);
        EXPECT_NEAR(f.board().top.pins.place(i).y, before.top.pins.place(i).y, 0.01);
    }
    EXPECT_EQ(pinAt(f.board(), Side::Top, 0).net, QStringLiteral("GND2")) << "read again";
    EXPECT_EQ(f.board().bottom.pins.color(1), 7) << "the marks went with the board read before";
    EXPECT_EQ(f.window.status, QString());
    EXPECT_EQ(f.window.boardsShown, (QStringList{path, path}));
    EXPECT_TRUE(f.window.messages.empty());

    // The navigator's background is the outline as a load frames it, whatever the view.
    ViewerFixture fresh;
    // The fresh viewer reads the rewritten file, whose outline is unchanged, and has never been
    // zoomed, panned or turned.
    fresh.viewer.LoadBoard(path);
    EXPECT_EQ(f.viewer.navigatorImage(), fresh.viewer.navigatorImage());

    // A board of another size is fitted, as any load fits it.
    writeBoard(f.dir, QStringLiteral("b.qln"), changedBoard(true));
    ASSERT_TRUE(f.viewer.reloadBoard());
    ViewerFixture wider;
    wider.viewer.LoadBoard(path);
    EXPECT_EQ(f.viewer.model().view.zoomScale, wider.viewer.model().view.zoomScale);
    // When the size differs nothing of the old view survives: the face and the quarter turns go
    // back to their starting values along with the scale.
    EXPECT_TRUE(f.viewer.model().view.showingTop);
    EXPECT_EQ(f.viewer.model().view.quarterTurns, 0);
    EXPECT_EQ(f.board().outline[1].x, wider.board().outline[1].x);
    EXPECT_EQ(f.window.face, QStringLiteral("TOP"));
}

TEST(Reload, AFileGoneOrBrokenIsAMessageAndTheBoardStays) {
    ViewerFixture f;
    const QString path = writeBoard(f.dir, QStringLiteral("b.qln"), exampleBoard());
    f.viewer.LoadBoard(path);
    f.viewer.ZoomInStep();
    // The number is copied, so it still holds the old position if the reload wrongly moves the
    // pin.
    const double x = f.board().top.pins.place(0).x;
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(f.viewer.reloadBoard());
    EXPECT_EQ(f.window.messageTexts(), QStringList{QStringLiteral("Can't find the file ") + path});
    EXPECT_EQ(f.board().top.pins.place(0).x, x);
    EXPECT_EQ(f.viewer.model().view.zoomScale, 162);
    // Only the first load is recorded as a board shown; the failed reload adds nothing.
    EXPECT_EQ(f.window.boardsShown.size(), 1);

    // Through the window's load: a file that is no board any more.
    writeBoard(f.dir, QStringLiteral("b.qln"), exampleBoard());
    f.viewer.LoadBoard(path);
    // Loading fitted the board at 81 again, so one step brings it back to 162, the value a failed
    // reload has to leave alone.
    f.viewer.ZoomInStep();
    const Board shown = f.board();
    {
        // The inner scope closes the file, which flushes the bytes to disk before the reload reads
        // them.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(8192, 'x'));
    }
    f.window.messages.clear();
    // True means only that a load has begun. That the file is no board comes out later, as a
    // message, while waitForLoad runs the event loop.
    ASSERT_TRUE(f.viewer.reloadCommand());
    ASSERT_TRUE(f.waitForLoad());
    ASSERT_EQ(f.window.messages.size(), 1u);
    EXPECT_TRUE(f.window.messages[0].text.contains(path))
        << f.window.messages[0].text.toStdString();
    EXPECT_EQ(f.viewer.model().view.zoomScale, 162);
    EXPECT_EQ(f.board().top.pins.place(0).x, shown.top.pins.place(0).x);
    EXPECT_EQ(f.window.busyDepth, 0);

    ViewerFixture none;
    EXPECT_FALSE(none.viewer.reloadBoard());
    EXPECT_FALSE(none.viewer.reloadCommand());
    EXPECT_TRUE(none.window.messages.empty());
}

TEST(Reload, TheWindowsReloadTakesTheLoadPathOfFileOpen) {
    ViewerFixture f;
    const QString path = writeBoard(f.dir, QStringLiteral("b.qln"), exampleBoard());
    ASSERT_TRUE(f.viewer.beginOpenBoard(path));
    ASSERT_TRUE(f.waitForLoad());
    f.viewer.ZoomInStep();
    f.viewer.PanBy(-50, 20);
    const ViewState shown = f.viewer.model().view;
    writeBoard(f.dir, QStringLiteral("b.qln"), changedBoard(false));
    ASSERT_TRUE(f.viewer.reloadCommand());
    EXPECT_TRUE(f.viewer.loading());
    EXPECT_FALSE(f.viewer.reloadCommand()) << "never two loads at once";
    ASSERT_TRUE(f.waitForLoad());
    // One load is the open and one the reload; the refused second reload is not counted.
    EXPECT_EQ(f.window.loadsStarted, 2);
    EXPECT_EQ(f.window.loadsEnded, 2);
    EXPECT_EQ(f.viewer.model().view.zoomScale, shown.zoomScale);
    EXPECT_NEAR(f.viewer.model().view.centerX, shown.centerX, 0.01);
    EXPECT_EQ(pinAt(f.board(), Side::Top, 0).net, QStringLiteral("GND2"));

    // Opened through File > Open, the same board is fitted as written.
    ASSERT_TRUE(f.viewer.beginOpenBoard(path));
    ASSERT_TRUE(f.waitForLoad());
    EXPECT_EQ(f.viewer.model().view.zoomScale, 81);
}

TEST(ShownLayers, AHiddenLayerIsNotPickedAndShowingItAgainRedraws) {
    ViewerFixture f;
    f.viewer.LoadBoard(writeBoard(f.dir, QStringLiteral("b.qln"), exampleBoard()));
    const Point& vcc = f.board().top.pins.place(pinNamed(f.board(), Side::Top, "U1", "2"));
    int redraws = f.window.surfaceUpdates;
    f.viewer.setLayerShown(Layer::Pins, false);
    EXPECT_GT(f.window.surfaceUpdates, redraws);
    EXPECT_FALSE(f.viewer.model().shown.pins);
    f.viewer.MouseDown(1, float(vcc.x), float(vcc.y));
    f.viewer.MouseUp(1, float(vcc.x), float(vcc.y));
    EXPECT_EQ(f.window.status, QStringLiteral("Part:U1")) << "the part around the hidden pin";
    EXPECT_EQ(f.viewer.hoverReadOut(float(vcc.x), float(vcc.y)), QStringLiteral("Part:U1"));
    // The count is taken afresh because the click above may have drawn something, which would let
    // the next check pass without a redraw.
    redraws = f.window.surfaceUpdates;
    f.viewer.setLayerShown(Layer::Pins, true);
    EXPECT_GT(f.window.surfaceUpdates, redraws);
    EXPECT_EQ(f.viewer.hoverReadOut(float(vcc.x), float(vcc.y)),
              QStringLiteral("Part:U1  Pin:2  Net:VCC"));
    // A load keeps the choice.
    f.viewer.setLayerShown(Layer::Nails, false);
    f.viewer.LoadBoard(writeBoard(f.dir, QStringLiteral("c.qln"), exampleBoard()));
    EXPECT_FALSE(f.viewer.model().shown.nails);
}
