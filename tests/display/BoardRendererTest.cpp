// What Redraw puts into the board picture, checked against the written geometry at 96 dpi
// (15 twips per pixel): a picture of 600 x 400 pixels, pins and nails of 5 pixels (75 twips).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "BoardBuilder.h"
#include "PixelProbe.h"
#include "display/BoardRenderer.h"
#include "display/DrawingSurface.h"
#include "model/BoardModel.h"
#include "model/Palette.h"
#include "model/ViewTransform.h"

namespace quillon {
namespace {

using test::addNail;
using test::addPart;
using test::addPin;
using test::Pixel;
using test::pixelsOf;

constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kBlack = 0xFF000000;

struct PinSpec {
    double x, y;
    PaletteIndex color;
    QString part, name;
};
// A pin in twips of the picture. The defaults give the label U1.3 wherever the pin is marked, that
// is, not in the base colour.
PinSpec pin(double x, double y, PaletteIndex color, QString part = QStringLiteral("U1"),
            QString name = QStringLiteral("3")) {
    return {x, y, color, std::move(part), std::move(name)};
}

// (x1, y1) is the corner the name starts from, which need not be the upper left one, and (x2, y2)
// is the corner opposite.
struct PartSpec {
    double x1, y1, x2, y2;
    PaletteIndex color;
    QString name;
};
PartSpec part(double x1, double y1, double x2, double y2, PaletteIndex color, QString name) {
    return {x1, y1, x2, y2, color, std::move(name)};
}

struct NailSpec {
    double x = 0, y = 0;
    PaletteIndex color = 0;
    QString nail;
};

// Redraws a hand-made model into picture and compares its pixels with reference, on which a test
// draws the expected lines, circles and text itself. Comparing two surfaces with the same setup
// keeps the tests independent of how a font or a circle falls on the pixels. The coordinates are
// twips, 15 to a pixel, so picture's 600 x 400 pixels are 9000 x 6000 twips.
class BoardRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Size, colour and font must be the same on both, or labels that are placed right would
        // still differ in their pixels.
        for (DrawingSurface* s : {&picture, &reference}) {
            test::setUpSurface(*s, 600, 400);
            s->setForeColor(kYellow);
            s->setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
        }
        test::setUpSurface(navigator, 120, 80);
        navigator.setForeColor(0xFFFFFFFF);
        model.board.emplace();
        model.view.showingTop = true;
        model.view.zoomScale = 9750;  // s = 9750 / 130 = 75 twips, 5 pixels
        // pinSize divides zoomScale, so a smaller value means bigger symbols: 60 would give 9750 /
        // 60 = 162.5 twips.
        model.settings.pinSize = 130;
        model.view.boardWidth = 100;
        model.view.boardHeight = 100;
    }

    void redraw(bool showPartNames = false) {
        renderer.Redraw(model, showPartNames, picture, navigator, std::nullopt);
    }

    Board& board() { return *model.board; }
    // Starts from fresh records, so a call replaces the pins of that face and leaves the other
    // face, the parts and the nails as they were. A test can therefore call it in a loop, one case
    // at a time.
    void setPins(const std::vector<PinSpec>& pins, Side side = Side::Top) {
        board().face(side).pins = PinRecords{};
        for (const PinSpec& p : pins) addPin(board(), side, p.x, p.y, p.color, p.part, p.name);
    }
    void setParts(const std::vector<PartSpec>& parts, Side side = Side::Top) {
        board().face(side).parts = PartRecords{};
        for (const PartSpec& p : parts)
            addPart(board(), side, p.x1, p.y1, p.x2, p.y2, p.color, p.name);
    }
    void setNails(const std::vector<NailSpec>& nails, Side side = Side::Top) {
        board().face(side).nails = NailRecords{};
        for (const NailSpec& n : nails) addNail(board(), side, n.x, n.y, n.color, n.nail);
    }
    const Settings& settings() const { return model.settings; }

    // Pixel of a twips coordinate at 15 twips per pixel.
    static int px(double twips) { return int(std::floor(twips / 15.0)); }

    std::set<Pixel> textPixels() const { return pixelsOf(picture.persistentImage(), kYellow); }

    BoardModel model;
    BoardRenderer renderer;
    DrawingSurface picture;
    DrawingSurface navigator;
    DrawingSurface reference;  // the same surface drawn with the written steps by hand
};

TEST_F(BoardRendererTest, PinsOnTheBorderOrOutsideAreNeitherDrawnNorLabelled) {
    const float W = picture.Width();   // 9000
    const float H = picture.Height();  // 6000
    const double tiny = 1e-50;         // above 0 in double, 0 in single precision
    // A billionth of a twip inside the border in double, but floats near 9000 are about 0.001
    // apart, so in single precision it is 9000 itself and the pin counts as on the border.
    const double belowW = double(W) - 1e-9;
    const struct {
        double x, y;
    } culled[] = {
        {0, 3000},    {3000, 0},    {W, 3000},    {3000, H},      {-10, 3000},
        {3000, 6100}, {tiny, 3000}, {3000, tiny}, {belowW, 3000}, {3000, double(H) - 1e-9}};
    for (const auto& c : culled) {
        setPins({pin(c.x, c.y, 12)});  // not base colour: would be labelled
        redraw();
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_TRUE(pixelsOf(picture.persistentImage(), qbColor(12)).empty());
        EXPECT_TRUE(textPixels().empty());
    }
}

TEST_F(BoardRendererTest, PinsJustInsideAreDrawnWhole) {
    // Centres just inside each border; the circle reaches past the border and is clipped there.
    const struct {
        double x, y;
        Pixel centre;
    } inside[] = {{0.5, 3000, {0, 200}},
                  {3000, 0.5, {200, 0}},
                  {8999.5, 3000, {599, 200}},
                  {3000, 5999.5, {200, 399}},
                  {1500, 1500, {100, 100}}};
    for (const auto& c : inside) {
        setPins({pin(c.x, c.y, settings().baseColor)});
        redraw();
        reference.Cls();
        reference.Circle(float(c.x), float(c.y), 75, qbColor(settings().baseColor));
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const auto lit = pixelsOf(picture.persistentImage(), qbColor(settings().baseColor));
        EXPECT_EQ(lit, pixelsOf(reference.persistentImage(), qbColor(settings().baseColor)));
        EXPECT_FALSE(lit.empty());
        // Each lit pixel lies within half a pixel of radius 5 around the centre's pixel, so the
        // circle is a ring and not a disc. A centre at x = 8999.5 falls in pixel 599, since 8999.5
        // / 15 = 599.97 is rounded down.
        for (const auto& [x, y] : lit)
            EXPECT_NEAR(std::hypot(x - c.centre.first, y - c.centre.second), 5, 0.5 + 1e-9);
        EXPECT_TRUE(textPixels().empty()) << "a pin in base colour has no label";
    }
}

TEST_F(BoardRendererTest, MarkedPinIsLabelledPartDotNameFromItsCentre) {
    setPins({pin(3000, 1500, settings().baseColor, "R7", "1"),
             pin(1500, 3000, settings().pickColor, "U1", "3")});
    redraw();
    // Circle in the pin's colour; label in the fore colour, top-left corner at the centre.
    EXPECT_FALSE(pixelsOf(picture.persistentImage(), qbColor(settings().baseColor)).empty());
    EXPECT_FALSE(pixelsOf(picture.persistentImage(), qbColor(settings().pickColor)).empty());
    // Circle leaves the current position at its centre, and Print starts there; the label follows
    // with no position set in between.
    reference.Circle(1500, 3000, 75, qbColor(settings().pickColor));
    reference.Print(QStringLiteral("U1.3"));
    const auto text = textPixels();
    EXPECT_EQ(text, pixelsOf(reference.persistentImage(), kYellow));
    ASSERT_FALSE(text.empty());
    int minX = 1 << 30, minY = 1 << 30, maxY = 0;
    for (const auto& [x, y] : text)
        minX = std::min(minX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    // The centre is at pixel 1500 / 15 = 100 across and 3000 / 15 = 200 down. The first glyph may
    // begin up to 2 pixels further right, and the text has to fit in the 20 rows below the centre.
    EXPECT_GE(minX, 100);
    EXPECT_LE(minX, 102);
    EXPECT_GE(minY, 200);
    EXPECT_LE(maxY, 200 + 20);
    // Nothing near the unmarked pin.
    for (const auto& [x, y] : text) EXPECT_FALSE(x >= 190 && y >= 90 && y < 130);
}

TEST_F(BoardRendererTest, PartNamesOnlyWhenMarkedOrTicked) {
    setParts({part(1500, 1500, 3000, 2250, settings().partBaseColor, "C1"),
              // after a turn x1 is the right edge: the name starts there
              part(7500, 3000, 6000, 3750, settings().partPickColor, "U2")});
    // With names unticked, just the part in a colour other than partBaseColor is named: U2, from x
    // = 7500 / 15 = pixel 500.
    redraw(false);
    const auto marked = textPixels();
    ASSERT_FALSE(marked.empty());
    for (const auto& [x, y] : marked) {
        EXPECT_GE(x, px(7500));
        EXPECT_GE(y, px(3000));
    }
    // Both boxes, each in its colour, corners as written.
    reference.Box(3000, 2250, 1500, 1500, qbColor(settings().partBaseColor));
    reference.Box(6000, 3750, 7500, 3000, qbColor(settings().partPickColor));
    for (PaletteIndex c : {settings().partBaseColor, settings().partPickColor})
        EXPECT_EQ(pixelsOf(picture.persistentImage(), qbColor(c)),
                  pixelsOf(reference.persistentImage(), qbColor(c)));

    redraw(true);
    const auto all = textPixels();
    EXPECT_GT(all.size(), marked.size());
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const Pixel& p) {
        return p.first >= 100 && p.first < 130 && p.second >= 100 && p.second < 120;
    })) << "C1 starts at (x1, y1), the upper-left corner";

    redraw(false);  // unticking takes the unmarked names away at once
    EXPECT_EQ(textPixels(), marked);
}

TEST_F(BoardRendererTest, OutlineJoinsOnlyNeighboursOfOneGroupAndNeverCloses) {
    const double pts[5][2] = {{600, 600}, {3000, 600}, {3000, 3000}, {4500, 4500}, {7500, 4500}};
    const int16_t groups[5] = {1, 1, 1, 2, 2};
    for (int i = 0; i < 5; ++i) board().outline.push_back({pts[i][0], pts[i][1], 0.0, groups[i]});
    redraw();
    // Three lines: 0-1, 1-2, 3-4.
    reference.Line(600, 600, 3000, 600, kOutlineColor);
    reference.Line(3000, 600, 3000, 3000, kOutlineColor);
    reference.Line(4500, 4500, 7500, 4500, kOutlineColor);
    const auto red = pixelsOf(picture.persistentImage(), kOutlineColor);
    EXPECT_EQ(red, pixelsOf(reference.persistentImage(), kOutlineColor));
    // Pixels 40 to 200 across are 161, the line down adds 160 because it shares the corner pixel,
    // and 300 to 500 across are 201.
    EXPECT_EQ(red.size(), size_t(161 + 160 + 201));
    // Pixel (250, 250) is halfway between points 2 and 3, at pixels (200, 200) and (300, 300);
    // (270, 170) below is halfway between (500, 300) and (40, 40), the last and first points.
    EXPECT_FALSE(red.count({250, 250})) << "2 to 3 is a change of group";
    EXPECT_FALSE(red.count({270, 170})) << "nothing closes 4 to 0";
}

// A line takes two neighbouring points, so a list of one must pass without reading a second.
TEST_F(BoardRendererTest, SinglePointOutlineDrawsNothing) {
    board().outline = {{3000, 3000, 0.0, 1}};
    redraw();
    EXPECT_TRUE(pixelsOf(picture.persistentImage(), kOutlineColor).empty());
}

TEST_F(BoardRendererTest, NailIsADiamondLabelledAtItsTopVertex) {
    NailSpec plain;
    plain.x = 1500;
    plain.y = 1500;
    plain.color = settings().baseColor;
    plain.nail = QStringLiteral("N1");
    NailSpec marked = plain;
    marked.x = 4500;
    marked.y = 3000;
    marked.color = 13;
    marked.nail = QStringLiteral("N42");
    setNails({plain, marked});
    redraw();
    // The diamond's four vertices, half-diagonal 5 pixels, and its edges (on the unlabelled
    // nail: the other's label covers part of its diamond).
    const auto lit = pixelsOf(picture.persistentImage(), qbColor(settings().baseColor));
    for (Pixel v : {Pixel{100, 95}, Pixel{95, 100}, Pixel{100, 105}, Pixel{105, 100}})
        EXPECT_TRUE(lit.count(v)) << v.first << "," << v.second;
    EXPECT_TRUE(lit.count({98, 97}) && lit.count({102, 103}) && lit.count({97, 102}));
    // Pixels whose distances across and down from the centre add up to 5: four edges of five
    // pixels, each vertex counted once. The exact count and the dark centre show that the diamond
    // is an outline.
    EXPECT_EQ(lit.size(), 20u);
    EXPECT_FALSE(lit.count({100, 100}));
    // Its name starts at the top vertex; the nail in base colour has none.
    reference.Line(4500, 2925, 4425, 3000, qbColor(13));
    reference.Line(4425, 3000, 4500, 3075, qbColor(13));
    reference.Line(4500, 3075, 4575, 3000, qbColor(13));
    reference.Line(4575, 3000, 4500, 2925, qbColor(13));
    // The label begins at the top vertex, 3000 - 75 = 2925 twips, which is pixel row 195, and not
    // at the nail's centre as a pin's label does.
    reference.setCurrentPosition(4500, 2925);
    reference.Print(QStringLiteral("N42"));
    const auto text = textPixels();
    EXPECT_EQ(text, pixelsOf(reference.persistentImage(), kYellow));
    ASSERT_FALSE(text.empty());
    for (const auto& [x, y] : text) {
        EXPECT_GE(x, 300);
        EXPECT_GE(y, 195);
    }
}

TEST_F(BoardRendererTest, DrawsTheFaceShownAndTheOutlineOnBoth) {
    board().outline = {{600, 600, 0.0, 1}, {3000, 600, 0.0, 1}};
    // Both faces have their symbols at the same places in different colours, so a colour alone
    // tells which face was drawn: 2 and 5 for the top, 4 and 6 for the bottom. The outline belongs
    // to the board, not to a face, and keeps its 161 pixels either way.
    setPins({pin(1500, 1500, 2)});
    setPins({pin(1500, 1500, 4)}, Side::Bottom);
    setParts({part(4500, 1500, 6000, 3000, 5, "TOPPART")});
    setParts({part(4500, 1500, 6000, 3000, 6, "BOTPART")}, Side::Bottom);
    for (bool top : {true, false}) {
        model.view.showingTop = top;
        redraw();
        SCOPED_TRACE(top);
        EXPECT_EQ(pixelsOf(picture.persistentImage(), qbColor(2)).empty(), !top);
        EXPECT_EQ(pixelsOf(picture.persistentImage(), qbColor(4)).empty(), top);
        EXPECT_EQ(pixelsOf(picture.persistentImage(), qbColor(5)).empty(), !top);
        EXPECT_EQ(pixelsOf(picture.persistentImage(), qbColor(6)).empty(), top);
        EXPECT_EQ(pixelsOf(picture.persistentImage(), kOutlineColor).size(), 161u);
    }
}

TEST_F(BoardRendererTest, HiDpiPictureDrawsTwiceTheDevicePixels) {
    DrawingSurface hi;
    test::setUpSurface(hi, 600, 400, 2.0);  // same 9000 x 6000 twips, 1200 x 800 device pixels
    hi.setForeColor(kYellow);
    hi.setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
    setPins({pin(1500, 1500, settings().baseColor)});
    board().outline = {{600, 600, 0.0, 1}, {3000, 600, 0.0, 1}};
    renderer.Redraw(model, false, hi, navigator, std::nullopt);
    ASSERT_EQ(hi.persistentImage().size(), QSize(1200, 800));
    const auto ring = pixelsOf(hi.persistentImage(), qbColor(settings().baseColor));
    ASSERT_FALSE(ring.empty());
    // Place and radius double with the pixel ratio: 1500 / 15 * 2 = 200 and 5 * 2 = 10.
    for (const auto& [x, y] : ring) EXPECT_NEAR(std::hypot(x - 200, y - 200), 10, 0.5 + 1e-9);
    EXPECT_TRUE(ring.count({210, 200}) && ring.count({190, 200}) && ring.count({200, 190}) &&
                ring.count({200, 210}));
    const auto red = pixelsOf(hi.persistentImage(), kOutlineColor);
    // A single row of pixels: the line gets longer in device pixels but stays one device pixel
    // thick.
    EXPECT_EQ(red.size(), 321u);  // columns 80 to 400 of row 80
    EXPECT_TRUE(red.count({80, 80}) && red.count({400, 80}));
}

TEST_F(BoardRendererTest, RedrawReplacesTheWholePictureAndItsBackground) {
    // Two kinds of leftovers in colours of their own: a background image and a line drawn over it.
    // Redraw has to remove both.
    QImage band(600, 400, QImage::Format_RGB32);
    band.fill(qRgb(1, 2, 3));
    picture.setPicture(band);  // as a right-button press leaves it
    picture.Line(0, 0, 9000, 6000, qRgb(9, 9, 9));
    setPins({pin(1500, 1500, settings().baseColor)});
    redraw();
    EXPECT_FALSE(picture.picture().has_value());
    // When the pixels that aren't black are as many as those of the pin's ring, nothing of the
    // band or the line is left.
    EXPECT_EQ(test::countNot(picture.persistentImage(), kBlack),
              int(pixelsOf(picture.persistentImage(), qbColor(settings().baseColor)).size()));
}

// The bounds of runs of records, which the view transforms keep, let a zoomed-in redraw pass over
// runs out of view: the picture, the labels and the position left behind are the same as when
// every record is drawn.
TEST_F(BoardRendererTest, RunsOutOfViewAreSkippedWithTheSamePixels) {
    std::vector<PinSpec> pins;
    std::vector<PartSpec> parts;
    std::vector<NailSpec> nails;
    // A grid of 40 columns and 30 rows, from -3000 to 12600 twips across and -2000 to 8150 down,
    // so it reaches past all four edges of the 9000 x 6000 picture. It gives 1200 pins, 300 parts
    // and 400 nails, with a few marked so that labels are compared too.
    for (int i = 0; i < 40 * 30; ++i) {
        const double x = -3000 + (i % 40) * 400.0, y = -2000 + (i / 40) * 350.0;
        pins.push_back(pin(x, y, i % 97 == 0 ? PaletteIndex(12) : settings().baseColor));
        if (i % 4 == 0)
            parts.push_back(part(x - 100, y - 100, x + 1300, y + 100,
                                 i % 52 == 0 ? PaletteIndex(10) : settings().partBaseColor,
                                 QStringLiteral("R%1").arg(i)));
        if (i % 3 == 0) {
            NailSpec n;
            n.x = x + 200;
            n.y = y + 150;
            n.color = i % 81 == 0 ? PaletteIndex(13) : settings().baseColor;
            n.nail = QString::number(i);
            nails.push_back(n);
        }
    }
    setPins(pins);
    setParts(parts);
    setNails(nails);
    Face& a = board().top;
    // Places that are not finite among the ordinary ones: a NaN compares false with everything and
    // must not spoil the bounds of its run, or its neighbours in that run could vanish from the
    // picture.
    a.pins.places()[130].x = std::numeric_limits<double>::quiet_NaN();
    a.pins.places()[700].y = std::numeric_limits<double>::infinity();
    a.parts.places()[90].x2 = std::numeric_limits<double>::quiet_NaN();
    a.nails.places()[200].y = std::numeric_limits<double>::quiet_NaN();
    const float w = picture.Width();
    const float h = picture.Height();
    Board& b = board();
    ViewState& view = model.view;
    const std::vector<std::function<void()>> views = {
        [&] { panCoordinates(b, view, 0, 0); },  // as a load ends
        [&] { ZoomAbout(b, view, 3, w / 3, h / 2); },
        [&] { panCoordinates(b, view, -2500, 1700); },
        [&] { RotateBoard(b, view); },
        [&] { panCoordinates(b, view, 2000, 9000); },
        [&] {
            TurnBoard(b, view, w);
            TurnBoard(b, view, w);
        },
    };
    for (size_t v = 0; v < views.size(); ++v) {
        SCOPED_TRACE(v);
        views[v]();
        // Without runs Redraw draws every record, and the comparison below would then say nothing
        // about skipping.
        ASSERT_EQ(a.pins.runs().size(), runCount(a.pins.size()));
        ASSERT_EQ(a.parts.runs().size(), runCount(a.parts.size()));
        ASSERT_EQ(a.nails.runs().size(), runCount(a.nails.size()));
        for (size_t i = 0; i < a.pins.size(); ++i) {
            const auto x = float(a.pins.place(i).x), y = float(a.pins.place(i).y);
            // NaN has no place between bounds, so those pins are passed over. An infinite place is
            // not: as long as it stays infinite, the bounds of its run have to reach it.
            if (std::isnan(x) || std::isnan(y)) continue;
            const RunBounds& r = a.pins.runs()[i / kRecordsPerRun];
            ASSERT_TRUE(r.minX <= x && x <= r.maxX && r.minY <= y && y <= r.maxY) << i;
        }
        BoardModel everything = model;
        Face& e = everything.board->top;
        // The copy loses its run bounds, so nothing can be skipped for it; model keeps its own.
        e.pins.runs().clear();
        e.parts.runs().clear();
        e.nails.runs().clear();
        for (const bool names : {false, true}) {
            renderer.Redraw(model, names, picture, navigator, std::nullopt);
            // A deep copy, because the next Redraw paints over the same surface.
            const QImage skipping = picture.persistentImage().copy();
            renderer.Redraw(everything, names, picture, navigator, std::nullopt);
            EXPECT_EQ(skipping, picture.persistentImage()) << names;
        }
        // Each layer leaves the position where its last symbol or label did.
        const auto positionAfter = [&](auto layer) {
            // Both models draw the same layer on the same surface, and the position is read before
            // the second draw moves it.
            layer(model);
            const std::pair<float, float> skipping{picture.currentX(), picture.currentY()};
            layer(everything);
            return std::pair{skipping, std::pair{picture.currentX(), picture.currentY()}};
        };
        for (const auto& [skipping, drawingAll] :
             {positionAfter([&](const BoardModel& m) { renderer.DrawPins(m, picture); }),
              positionAfter(
                  [&](const BoardModel& m) { BoardRenderer::DrawParts(m, picture, false); }),
              positionAfter([&](const BoardModel& m) { BoardRenderer::DrawNails(m, picture); })})
            EXPECT_EQ(skipping, drawingAll);
    }
    const auto outOfView = [&](const std::vector<RunBounds>& runs) {
        return std::count_if(runs.begin(), runs.end(), [&](const RunBounds& r) {
            return picture.beyondOneEdge(r.minX, r.minY, r.maxX, r.maxY, 0);
        });
    };
    // Shows that the comparisons above tested something: in the last view at least one run of each
    // kind lies wholly beyond an edge.
    EXPECT_GT(outOfView(a.pins.runs()), 0);
    EXPECT_GT(outOfView(a.parts.runs()), 0);
    EXPECT_GT(outOfView(a.nails.runs()), 0);
}

// The device pixels the view transforms keep beside the coordinates draw exactly what drawing
// from the coordinates does (pixels, labels, the position each layer leaves), at any pixel ratio,
// through every view change, a change of symbol size, and records on and across the edges.
TEST_F(BoardRendererTest, DevicePlacesDrawWhatTheCoordinatesDraw) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const double dpr : {1.0, 1.25, 1.75, 2.0}) {
        SCOPED_TRACE(dpr);
        DrawingSurface surface;
        test::setUpSurface(surface, 600, 400, dpr);
        surface.setForeColor(kYellow);
        surface.setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
        // View, symbol size and device frame are set anew for each ratio, because the view changes
        // below alter them and the next ratio would start from the leftovers.
        model.view = ViewState{};
        model.view.showingTop = true;
        model.view.zoomScale = 9750;
        model.view.boardWidth = 100;
        model.view.boardHeight = 100;
        model.settings.pinSize = 130;
        board().deviceFrame = DeviceFrame{};
        std::vector<PinSpec> pins;
        std::vector<PartSpec> parts;
        std::vector<NailSpec> nails;
        for (int i = 0; i < 30 * 20; ++i) {
            // The shift by (i % 7) * 0.3, from 0 to 1.8 twips, keeps the places off a regular
            // pixel raster, so different fractions of a pixel get rounded.
            const double x = -1000 + (i % 30) * 370.0 + (i % 7) * 0.3, y = -800 + (i / 30) * 390.0;
            pins.push_back(pin(x, y, i % 37 == 0 ? PaletteIndex(12) : settings().baseColor));
            if (i % 5 == 0)
                parts.push_back(part(x - 90, y - 120, x + 1100, y + 60,
                                     i % 45 == 0 ? PaletteIndex(10) : settings().partBaseColor,
                                     QStringLiteral("R%1").arg(i)));
            if (i % 3 == 0)
                nails.push_back({x + 180, y + 140,
                                 i % 51 == 0 ? PaletteIndex(13) : settings().baseColor,
                                 QString::number(i)});
        }
        // On the edges, on pixel boundaries, just inside, not finite, far out.
        for (const double x : {0.0, 0.5, 12.0, 15.0, 8999.5, 9000.0, 9000.5, 4500.0})
            for (const double y : {0.0, 0.4, 12.0, 15.0, 5999.6, 6000.0, 3000.0}) {
                pins.push_back(pin(x, y, PaletteIndex(12)));
                nails.push_back({x, y, settings().baseColor, QStringLiteral("E")});
            }
        // On the pixel edges of this ratio (for some the single-precision value falls just
        // short), and box corners a fraction of a pixel left of the picture.
        const double edge = 1440.0 / (96 * dpr);
        for (int k = 1; k < 400; ++k) {
            const double e = float(k * edge);
            pins.push_back(pin(e, 2500 + (k % 3) * edge, settings().baseColor));
            pins.push_back(pin(4000 + (k % 5) * edge, e, settings().baseColor));
            if (k % 4 == 0) nails.push_back({e, 5000, settings().baseColor, QStringLiteral("K")});
            // x2 is k / 400 of a pixel left of 0, so never a whole pixel: at ratio 1, k = 396
            // gives e = 5940 and x2 = -14.85 twips. Rounding toward zero instead of down would
            // bring that edge into the picture.
            if (k % 9 == 0) parts.push_back(part(e, 300, -e / 400, e, 10, QStringLiteral("K")));
        }
        pins.push_back(pin(nan, 3000, 12));
        pins.push_back(pin(3000, inf, 12));
        parts.push_back(part(nan, 10, 300, 300, 10, QStringLiteral("N")));
        parts.push_back(part(-1e9, -1e9, 1e9, 1e9, 10, QStringLiteral("Huge")));
        parts.push_back(part(-30, 2000, 9030, 2100, 10, QStringLiteral("Across")));
        nails.push_back({nan, 100, 13, QStringLiteral("N")});
        setPins(pins);
        setParts(parts);
        setNails(nails);
        // The bottom gets pins too, so a view that shows it still has something to compare.
        setPins(pins, Side::Bottom);
        const float w = surface.Width();
        const float h = surface.Height();
        Board& b = board();
        ViewState& view = model.view;
        const std::vector<std::function<void()>> views = {
            [&] { panCoordinates(b, view, 0, 0); },  // as a load ends
            [&] { ZoomAbout(b, view, 1.7f, w / 3, h / 2); },
            [&] { panCoordinates(b, view, -1234.5f, 987.25f); },
            [&] { model.settings.pinSize = 60; },  // bigger symbols, no view change
            [&] { ZoomAbout(b, view, 0.4f, w / 2, h / 5); },
            [&] {
                RotateBoard(b, view);
                panCoordinates(b, view, 0, h);
            },
            [&] { TurnBoard(b, view, w); },
        };
        for (size_t v = 0; v < views.size(); ++v) {
            SCOPED_TRACE(v);
            views[v]();
            // Done after each step, as the frame is given the pixel grid and pinSize as well as
            // the view; the fourth step changes pinSize alone.
            setDeviceFrame(b, view, {surface.deviceGrid(), model.settings.pinSize});
            const Face& shown = b.face(view.showingTop ? Side::Top : Side::Bottom);
            // Without device places Redraw would work from the coordinates both times, and the
            // pictures would agree without showing anything.
            ASSERT_TRUE(shown.pins.hasDevicePlaces());
            ASSERT_TRUE(shown.parts.hasDevicePlaces());
            ASSERT_TRUE(shown.nails.hasDevicePlaces());
            // The copy is the yardstick: both of its faces give up the device places, so it is
            // drawn from the same coordinates without them.
            BoardModel coordinates = model;
            for (Face* f : {&coordinates.board->top, &coordinates.board->bottom}) {
                f->pins.places();  // written by hand: the device places go
                f->parts.places();
                f->nails.places();
                ASSERT_FALSE(f->pins.hasDevicePlaces());
            }
            for (const bool names : {false, true}) {
                renderer.Redraw(model, names, surface, navigator, std::nullopt);
                const QImage fromPixels = surface.persistentImage().copy();
                renderer.Redraw(coordinates, names, surface, navigator, std::nullopt);
                EXPECT_EQ(fromPixels, surface.persistentImage()) << names;
                // Two black pictures would be equal as well, so a fair amount has to be drawn.
                EXPECT_GT(test::countNot(fromPixels, kBlack), 1000);
            }
            const auto positionAfter = [&](auto layer) {
                // Cleared before each draw, so that the image holds this one layer and a
                // difference can't hide under another.
                surface.Cls();
                layer(model);
                const std::pair<float, float> fromPixels{surface.currentX(), surface.currentY()};
                const QImage image = surface.persistentImage().copy();
                surface.Cls();
                layer(coordinates);
                EXPECT_EQ(image, surface.persistentImage());
                return std::pair{fromPixels, std::pair{surface.currentX(), surface.currentY()}};
            };
            for (const auto& [fromPixels, fromCoordinates] :
                 {positionAfter([&](const BoardModel& m) { renderer.DrawPins(m, surface); }),
                  positionAfter(
                      [&](const BoardModel& m) { BoardRenderer::DrawParts(m, surface, true); }),
                  positionAfter(
                      [&](const BoardModel& m) { BoardRenderer::DrawNails(m, surface); })}) {
                // A label at a NaN place leaves a NaN position either way.
                const auto same = [](float p, float q) {
                    // NaN is unequal to itself, so two NaN positions need a case of their own to
                    // count as the same.
                    return p == q || (std::isnan(p) && std::isnan(q));
                };
                EXPECT_TRUE(same(fromPixels.first, fromCoordinates.first) &&
                            same(fromPixels.second, fromCoordinates.second))
                    << fromPixels.first << "," << fromPixels.second << " vs "
                    << fromCoordinates.first << "," << fromCoordinates.second;
            }
        }
    }
}

// A run of nails just beyond the left edge still shows the tips of its diamonds.
TEST_F(BoardRendererTest, NailRunJustOutOfViewShowsTheTipsOfItsDiamonds) {
    for (int i = 0; i < 3; ++i) {
        NailSpec n;
        n.x = -60;  // 4 pixels left of the picture; the diamond reaches 5 pixels
        n.y = 1500 + 300 * i;
        n.color = settings().baseColor;
        addNail(board(), Side::Top, n.x, n.y, n.color);
    }
    panCoordinates(board(), model.view, 0, 0);  // makes the run bounds, as a load does
    ASSERT_EQ(board().top.nails.runs().size(), 1u);
    redraw();
    const QImage skipping = picture.persistentImage().copy();
    // The rightmost tip is at -60 + 75 = 15 twips, inside the picture. The centres all lie at -60,
    // so skipping has to allow for the symbol's size or the picture would stay black.
    EXPECT_GT(test::countNot(skipping, kBlack), 0);
    board().top.nails.runs().clear();
    redraw();
    EXPECT_EQ(skipping, picture.persistentImage());
}

// A face without pins, parts or nails holds one blank record each (colour 0, empty texts), moved
// by every view change like any other; none of them shows.
TEST_F(BoardRendererTest, TheBlankRecordsOfEmptyResultsDrawNothing) {
    board().top.pins.makePlaceholder();
    board().top.parts.makePlaceholder();
    board().top.nails.makePlaceholder();
    // Takes a record at the origin to pixel (100, 100), well inside the picture, so that being on
    // the border isn't what keeps it from showing.
    panCoordinates(board(), model.view, 1500, 1500);
    redraw(true);
    EXPECT_EQ(test::countNot(picture.persistentImage(), kBlack), 0);
}

TEST_F(BoardRendererTest, NothingBeforeALoad) {
    BoardModel empty;
    picture.Line(0, 0, 150, 0, kYellow);
    renderer.Redraw(empty, true, picture, navigator, std::nullopt);
    // With no board in the model Redraw leaves the picture as it was. The line from 0 to 150 twips
    // covers pixels 0 to 10, and all 11 are still there, counted by their yellow.
    EXPECT_EQ(textPixels().size(), 11u);
}

TEST_F(BoardRendererTest, ZeroPinSizeDrawsNoSymbolsAndDoesNotFail) {
    // zoomScale / pinSize has no finite result for 0, so there is no symbol size to draw with. The
    // marked pin and nail must leave no pixel in their colour, and Redraw must come through.
    model.settings.pinSize = 0;
    setPins({pin(1500, 1500, 12)});
    NailSpec n;
    n.x = 3000;
    n.y = 3000;
    n.color = 12;
    setNails({n});
    redraw();
    EXPECT_TRUE(pixelsOf(picture.persistentImage(), qbColor(12)).empty());
}

}  // namespace
}  // namespace quillon
