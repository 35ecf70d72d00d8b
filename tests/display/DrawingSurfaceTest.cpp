// The drawing surface's pixels for each operation, at 96 dpi (15 twips per pixel) and at a
// device pixel ratio of 2.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPainter>
#include <cmath>
#include <limits>

#include "PixelProbe.h"
#include "display/DrawingSurface.h"

namespace quillon {
namespace {

using test::Pixel;
using test::pixelsOf;
using test::setUpSurface;

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kBlack = 0xFF000000;

struct SizeCase {
    float twips;
    double dpi;
    double dpr;
    int pixels;
};

TEST(DrawingSurfaceSize, ImageCoversTheOuterSizeRoundingPartialPixelsUp) {
    const SizeCase cases[] = {
        {8895, 96, 1, 593},   // exactly 593 px
        {8895, 96, 2, 1186},  // HiDPI: twice as many device pixels
        {100, 96, 1, 7},      // 6.67 px: the partial column counts
        {15, 96, 1.25, 2},    // 1.25 px
        {15, 144, 1, 2},      // 1.5 px
        {0, 96, 1, 0},       {-30, 96, 1, 0},
    };
    for (const auto& c : cases) {
        DrawingSurface s;
        s.setDevice(c.dpi, c.dpr);
        s.setOuterSize(c.twips, c.twips);
        SCOPED_TRACE(c.twips);
        EXPECT_EQ(s.persistentImage().width(), c.pixels);
        EXPECT_EQ(s.persistentImage().height(), c.pixels);
        if (c.pixels > 0) {
            EXPECT_EQ(s.persistentImage().devicePixelRatio(), c.dpr);
        }
        EXPECT_EQ(s.Width(), std::max(0.0f, c.twips));
    }
}

TEST(DrawingSurfaceSize, ResizeKeepsTheDrawingAndFillsNewAreaWithBackColour) {
    DrawingSurface s;
    setUpSurface(s, 10, 10);
    s.Line(15, 15, 45, 15, kRed);
    s.setBackColor(qRgb(0, 0, 255));
    s.setOuterSize(20 * 15, 5 * 15);
    ASSERT_EQ(s.persistentImage().size(), QSize(20, 5));
    EXPECT_EQ(pixelsOf(s.persistentImage(), kRed), (std::set<Pixel>{{1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(s.persistentImage().pixel(15, 2), qRgb(0, 0, 255));
    EXPECT_EQ(s.persistentImage().pixel(5, 2), kBlack);
}

TEST(DrawingSurfaceScale, MillimetresAndBack) {
    DrawingSurface s;
    s.setOuterSize(1440, 720);
    EXPECT_FLOAT_EQ(s.ScaleWidth(), 1440);
    s.setScaleMode(DrawingSurface::ScaleMode::Millimetres);
    EXPECT_NEAR(s.ScaleWidth(), 25.4, 1e-4);
    EXPECT_NEAR(s.ScaleHeight(), 12.7, 1e-4);
    s.setCurrentPosition(25.4f, 0);
    s.setScaleMode(DrawingSurface::ScaleMode::Twips);
    EXPECT_NEAR(s.currentX(), 1440, 1e-2);
    EXPECT_FLOAT_EQ(s.ScaleHeight(), 720);
    EXPECT_FLOAT_EQ(s.Width(), 1440);
}

TEST(DrawingSurfaceCls, FillsBackColourAndResetsPosition) {
    DrawingSurface s;
    setUpSurface(s, 8, 6);
    s.Line(0, 0, 100, 80, kRed);
    s.setBackColor(qRgb(0, 128, 0));
    s.Cls();
    EXPECT_EQ(test::countNot(s.persistentImage(), qRgb(0, 128, 0)), 0);
    EXPECT_EQ(s.currentX(), 0);
    EXPECT_EQ(s.currentY(), 0);
}

// The ideal segment between the centres of the end pixels; every pixel of a 1-pixel line lies
// within half a pixel of it along the minor axis, and there is one pixel per major step.
void expectLineFollowsSegment(const std::set<Pixel>& lit, Pixel a, Pixel b) {
    ASSERT_TRUE(lit.count(a)) << "first end point";
    ASSERT_TRUE(lit.count(b)) << "second end point";
    const int dx = b.first - a.first;
    const int dy = b.second - a.second;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    EXPECT_EQ(int(lit.size()), steps + 1);
    if (steps == 0) return;
    for (const auto& [x, y] : lit) {
        // Distance along the minor axis from the ideal line at this major coordinate.
        double off;
        if (std::abs(dx) >= std::abs(dy))
            off = y - (a.second + double(dy) * (x - a.first) / dx);
        else
            off = x - (a.first + double(dx) * (y - a.second) / dy);
        EXPECT_LE(std::abs(off), 0.5 + 1e-9) << x << "," << y;
    }
}

struct LineCase {
    float x1, y1, x2, y2;
    double dpr;
    Pixel a, b;
};

TEST(DrawingSurfaceLine, EndPointsIncludedAndOnTheWrittenGeometry) {
    const LineCase cases[] = {
        {15, 30, 150, 30, 1, {1, 2}, {10, 2}},    // horizontal
        {150, 30, 15, 30, 1, {10, 2}, {1, 2}},    // reversed
        {30, 15, 30, 300, 1, {2, 1}, {2, 20}},    // vertical
        {0, 0, 150, 150, 1, {0, 0}, {10, 10}},    // diagonal
        {15, 15, 300, 105, 1, {1, 1}, {20, 7}},   // shallow
        {300, 15, 45, 290, 1, {20, 1}, {3, 19}},  // steep, leftwards
        {15, 30, 150, 30, 2, {2, 4}, {20, 4}},    // HiDPI: twice the pixels
        {15, 15, 300, 105, 2, {2, 2}, {40, 14}},  // HiDPI shallow
        {22, 22, 22, 22, 1, {1, 1}, {1, 1}},      // a point: one pixel
        {14.9f, 0, 15, 0, 1, {0, 0}, {1, 0}},     // the pixel that holds the point
    };
    for (const auto& c : cases) {
        DrawingSurface s;
        setUpSurface(s, 30, 30, c.dpr);
        s.Line(c.x1, c.y1, c.x2, c.y2, kRed);
        SCOPED_TRACE(testing::Message()
                     << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " dpr " << c.dpr);
        expectLineFollowsSegment(pixelsOf(s.persistentImage(), kRed), c.a, c.b);
        EXPECT_EQ(s.currentX(), c.x2);
        EXPECT_EQ(s.currentY(), c.y2);
    }
}

TEST(DrawingSurfaceLine, WithoutColourUsesForeColour) {
    DrawingSurface s;
    setUpSurface(s, 10, 10);
    s.setForeColor(kYellow);
    s.Line(0, 0, 60, 0);
    EXPECT_EQ(pixelsOf(s.persistentImage(), kYellow).size(), 5u);
}

TEST(DrawingSurfaceLine, ClippedAtTheImageAndSafeFarOutside) {
    DrawingSurface s;
    setUpSurface(s, 20, 10);
    s.Line(-1e7f, 45, 1e7f, 45, kRed);  // row 3, across the whole image
    auto lit = pixelsOf(s.persistentImage(), kRed);
    EXPECT_EQ(lit.size(), 20u);
    EXPECT_TRUE(lit.count({0, 3}) && lit.count({19, 3}));

    s.Cls();
    s.Line(-1.5e9f, -1.5e9f, 1.5e9f, 1.5e9f, kRed);  // far diagonal: still exact
    std::set<Pixel> diagonal;
    for (int i = 0; i < 10; ++i) diagonal.insert({i, i});
    EXPECT_EQ(pixelsOf(s.persistentImage(), kRed), diagonal);
    s.Line(-3e38f, 3e38f, 3e38f, -3e38f, kRed);  // beyond any real zoom: no hang

    s.Cls();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    s.Line(nan, 0, 100, 100, kRed);
    s.Box(0, 0, std::numeric_limits<float>::infinity(), 10, kRed);
    s.Circle(nan, 10, 20, kRed);
    EXPECT_EQ(pixelsOf(s.persistentImage(), kRed).size(), 0u);

    s.Line(150, 75, 1e9f, 2e9f, kRed);  // starts inside, leaves the image
    EXPECT_TRUE(pixelsOf(s.persistentImage(), kRed).count({10, 5}));
}

TEST(DrawingSurfaceBox, EitherCornerOrderGivesTheSameOutline) {
    for (double dpr : {1.0, 2.0}) {
        std::set<Pixel> first;
        const float corners[4][4] = {
            {15, 30, 150, 120}, {150, 120, 15, 30}, {150, 30, 15, 120}, {15, 120, 150, 30}};
        for (const auto& c : corners) {
            DrawingSurface s;
            setUpSurface(s, 30, 30, dpr);
            s.Box(c[0], c[1], c[2], c[3], kRed);
            EXPECT_EQ(s.currentX(), c[2]);
            EXPECT_EQ(s.currentY(), c[3]);
            const auto lit = pixelsOf(s.persistentImage(), kRed);
            if (first.empty()) first = lit;
            EXPECT_EQ(lit, first);
        }
        // Device pixels of the corners: (1,2) and (10,8), times the ratio.
        const int k = int(dpr);
        const int l = 1 * k, t = 2 * k, r = 10 * k, b = 8 * k;
        std::set<Pixel> expected;
        for (int x = l; x <= r; ++x) expected.insert({x, t}), expected.insert({x, b});
        for (int y = t; y <= b; ++y) expected.insert({l, y}), expected.insert({r, y});
        EXPECT_EQ(first, expected) << "dpr " << dpr;
    }
}

TEST(DrawingSurfaceBox, PartlyOutsideKeepsTheVisibleEdges) {
    DrawingSurface s;
    setUpSurface(s, 20, 20);
    s.Box(-1e6f, 45, 150, 1e6f, kRed);  // only the top edge (row 3) and right edge (column 10)
    std::set<Pixel> expected;
    for (int x = 0; x <= 10; ++x) expected.insert({x, 3});
    for (int y = 3; y < 20; ++y) expected.insert({10, y});
    EXPECT_EQ(pixelsOf(s.persistentImage(), kRed), expected);
}

// A closed outline of the given radius: every pixel within half a pixel of the circle, the
// four extreme pixels lit, the centre not, and no gap when walking round it.
void expectCircle(const std::set<Pixel>& lit, int cx, int cy, int r) {
    ASSERT_FALSE(lit.empty());
    for (const auto& [x, y] : lit)
        EXPECT_NEAR(std::hypot(x - cx, y - cy), r, 0.5 + 1e-9) << x << "," << y;
    EXPECT_TRUE(lit.count({cx + r, cy}) && lit.count({cx - r, cy}) && lit.count({cx, cy + r}) &&
                lit.count({cx, cy - r}));
    if (r > 0) {
        EXPECT_FALSE(lit.count({cx, cy}));
    }
    for (int deg = 0; deg < 360; ++deg) {
        const double a = deg * M_PI / 180.0;
        const int px = int(std::lround(cx + r * std::cos(a)));
        const int py = int(std::lround(cy + r * std::sin(a)));
        bool near = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) near = near || lit.count({px + dx, py + dy});
        EXPECT_TRUE(near) << "gap at " << deg << " degrees";
    }
}

struct CircleCase {
    float x, y, r;
    double dpr;
    int cx, cy, pr;
};

TEST(DrawingSurfaceCircle, OutlineOfTheRadiusAroundTheCentre) {
    const CircleCase cases[] = {
        {300, 300, 75, 1, 20, 20, 5},          // 5 px
        {300, 300, 75, 2, 40, 40, 10},         // HiDPI: 10 device px
        {307, 310, 14, 1, 20, 20, 1},          // tiny: 0.93 px rounds to 1
        {300, 300, 6, 1, 20, 20, 0},           // below half a pixel: the centre pixel
        {300, 300, 300, 1, 20, 20, 20},        // touching the image border
        {300, 300, 1.5e5f, 1, 20, 20, 10000},  // huge: only the arc crossing the image
    };
    for (const auto& c : cases) {
        DrawingSurface s;
        setUpSurface(s, 41, 41, c.dpr);
        s.Circle(c.x, c.y, c.r, kRed);
        SCOPED_TRACE(testing::Message() << "r " << c.r << " dpr " << c.dpr);
        EXPECT_EQ(s.currentX(), c.x);
        EXPECT_EQ(s.currentY(), c.y);
        const auto lit = pixelsOf(s.persistentImage(), kRed);
        if (c.pr <= 20 * c.dpr) {
            expectCircle(lit, c.cx, c.cy, c.pr);
        } else {
            EXPECT_TRUE(lit.empty());  // the circle lies wholly outside the 41 x 41 image
        }
    }
}

TEST(DrawingSurfaceCircle, ClippedAtTheBorder) {
    DrawingSurface s;
    setUpSurface(s, 20, 20);
    s.Circle(0, 0, 75, kRed);  // centre on the corner pixel, radius 5
    // Exactly the quarter of the whole circle that lies in the image.
    DrawingSurface whole;
    setUpSurface(whole, 20, 20);
    whole.Circle(150, 150, 75, kRed);
    std::set<Pixel> quarter;
    for (const auto& [x, y] : pixelsOf(whole.persistentImage(), kRed))
        if (x >= 10 && y >= 10) quarter.insert({x - 10, y - 10});
    EXPECT_EQ(pixelsOf(s.persistentImage(), kRed), quarter);
    EXPECT_TRUE(quarter.count({5, 0}) && quarter.count({0, 5}));
}

TEST(DrawingSurfaceCircle, RadiusIsInHorizontalUnitsOfTheScale) {
    DrawingSurface s;
    setUpSurface(s, 60, 60);
    s.setScaleMode(DrawingSurface::ScaleMode::Millimetres);
    s.Circle(12.0f, 12.0f, 2.0f, kRed);  // centre 45.35 px, radius 7.56 px -> 8
    expectCircle(pixelsOf(s.persistentImage(), kRed), 45, 45, 8);
}

// The reference: the same text drawn by QPainter with its baseline one ascent below the top.
QImage referenceText(const QSize& size, const QFont& font, int pixelSize, QPoint topLeft,
                     const QString& text) {
    QImage ref(size, QImage::Format_RGB32);
    ref.fill(kBlack);
    QFont f = font;
    f.setPixelSize(pixelSize);
    f.setStyleStrategy(QFont::NoAntialias);
    QPainter p(&ref);
    p.setFont(f);
    p.setPen(QColor(kYellow));
    p.drawText(topLeft + QPoint(0, QFontMetrics(f).ascent()), text);
    return ref;
}

TEST(DrawingSurfacePrint, TopLeftCornerAtTheCurrentPositionInForeColour) {
    QFont font(QStringLiteral("MS Sans Serif"), 12, QFont::Bold);
    ASSERT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    for (double dpr : {1.0, 2.0}) {
        DrawingSurface s;
        setUpSurface(s, 120, 60, dpr);
        s.setFont(font);
        s.setForeColor(kYellow);
        s.Circle(300, 450, 30, kRed);  // leaves the position at the centre, pixel (20, 30)
        s.Print(QStringLiteral("U1.3"));
        const int k = int(dpr);
        const QImage ref = referenceText(s.persistentImage().size(), font, 16 * k,
                                         QPoint(20 * k, 30 * k), QStringLiteral("U1.3"));
        const auto ink = pixelsOf(ref, kYellow);
        ASSERT_GT(ink.size(), 20u);
        EXPECT_EQ(pixelsOf(s.persistentImage(), kYellow), ink) << "dpr " << dpr;
        // Transparent background: the circle stays where the text has no ink.
        EXPECT_FALSE(pixelsOf(s.persistentImage(), kRed).empty());
        // Then the position moves to the start of the next line.
        EXPECT_EQ(s.currentX(), 0);
        EXPECT_GT(s.currentY(), 450 + 15 * 16);
    }
}

TEST(DrawingSurfacePrint, FollowsAChangeOfFontOrDevice) {
    // Rendered labels are kept; a new font or device pixel ratio must not reuse them.
    const QFont small(QStringLiteral("MS Sans Serif"), 12, QFont::Bold);
    const QFont large(QStringLiteral("MS Sans Serif"), 24, QFont::Bold);
    DrawingSurface s;
    setUpSurface(s, 200, 100);
    s.setForeColor(kYellow);
    s.setFont(small);
    s.setCurrentPosition(150, 150);
    s.Print(QStringLiteral("U1"));
    s.Cls();
    s.setFont(large);
    s.setCurrentPosition(150, 150);
    s.Print(QStringLiteral("U1"));
    EXPECT_EQ(pixelsOf(s.persistentImage(), kYellow),
              pixelsOf(referenceText(s.persistentImage().size(), large, 32, QPoint(10, 10), "U1"),
                       kYellow));

    s.setDevice(96, 2);
    s.Cls();
    s.setCurrentPosition(150, 150);
    s.Print(QStringLiteral("U1"));
    EXPECT_EQ(pixelsOf(s.persistentImage(), kYellow),
              pixelsOf(referenceText(s.persistentImage().size(), large, 64, QPoint(20, 20), "U1"),
                       kYellow));
}

TEST(DrawingSurfacePrint, ClippedNearTheEdges) {
    DrawingSurface s;
    setUpSurface(s, 30, 20);
    s.setFont(QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold));
    s.setForeColor(kYellow);
    s.setCurrentPosition(-15 * 5, 15 * 15);
    s.Print(QStringLiteral("WWWWWWW"));
    s.setCurrentPosition(1e30f, -1e30f);
    s.Print(QStringLiteral("far"));
    const auto ink = pixelsOf(s.persistentImage(), kYellow);
    EXPECT_FALSE(ink.empty());
    for (const auto& [x, y] : ink) EXPECT_GE(y, 15);
}

// A 4 x 2 picture of eight distinct colours.
QImage testPicture(double dpr = 1.0) {
    QImage pic(4, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) pic.setPixel(x, y, qRgb(10 + x * 40, 100 + y * 100, 7));
    pic.setDevicePixelRatio(dpr);
    return pic;
}

TEST(DrawingSurfacePaintPicture, CopiesIntoTheDestination) {
    DrawingSurface s;
    setUpSurface(s, 10, 10);
    const QImage pic = testPicture();
    s.PaintPicture(pic, QRectF(15, 30, 60, 30));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(s.persistentImage().pixel(1 + x, 2 + y), pic.pixel(x, y));
    EXPECT_EQ(s.persistentImage().pixel(0, 2), kBlack);
    EXPECT_EQ(s.persistentImage().pixel(5, 2), kBlack);
}

TEST(DrawingSurfacePaintPicture, NegativeSourceWidthMirrorsLeftToRight) {
    for (double dpr : {1.0, 2.0}) {
        DrawingSurface s;
        setUpSurface(s, 4, 2, dpr);
        // The picture as a surface's copyImage() gives it: same device, same ratio.
        QImage pic = testPicture().scaled(int(4 * dpr), int(2 * dpr));
        pic.setDevicePixelRatio(dpr);
        const float nw = s.Width(), nh = s.Height();
        s.PaintPicture(pic, QRectF(0, 0, nw, nh), QRectF(nw, 0, -nw, nh));
        const int w = pic.width();
        for (int y = 0; y < pic.height(); ++y)
            for (int x = 0; x < w; ++x)
                EXPECT_EQ(s.persistentImage().pixel(w - 1 - x, y), pic.pixel(x, y))
                    << x << "," << y;
    }
}

TEST(DrawingSurfacePaintPicture, NaturalSizeAtAPointInMillimetres) {
    DrawingSurface s;
    setUpSurface(s, 200, 100);
    s.setScaleMode(DrawingSurface::ScaleMode::Millimetres);
    const QImage pic = testPicture();
    s.PaintPicture(pic, QPointF(25.4, 12.7));  // one inch, half an inch: (96, 48)
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(s.persistentImage().pixel(96 + x, 48 + y), pic.pixel(x, y));
    EXPECT_EQ(test::countNot(s.persistentImage(), kBlack), 8);
}

TEST(DrawingSurfacePicture, ShownUnderTheDrawingAndRestoredByCls) {
    DrawingSurface s;
    setUpSurface(s, 10, 10);
    const QImage pic = testPicture();
    s.setPicture(pic);
    EXPECT_EQ(s.persistentImage().pixel(3, 1), pic.pixel(3, 1));
    s.Line(0, 15, 150, 15, kRed);  // over row 1 of the picture
    EXPECT_EQ(s.persistentImage().pixel(3, 1), kRed);
    s.Cls();
    EXPECT_EQ(s.persistentImage().pixel(3, 1), pic.pixel(3, 1));
    EXPECT_EQ(s.persistentImage().pixel(5, 1), kBlack);
    EXPECT_EQ(test::countNot(s.persistentImage(), kBlack), 8);

    s.setPicture(std::nullopt);
    s.Cls();
    EXPECT_EQ(test::countNot(s.persistentImage(), kBlack), 0);
}

TEST(DrawingSurfaceImage, CopiesAreLeftAloneByLaterDrawing) {
    DrawingSurface s;
    setUpSurface(s, 10, 10, 2);
    s.Line(0, 0, 150, 0, kRed);
    const QImage copy = s.copyImage();
    const QImage shown =
        s.persistentImage();  // a copy taken through the accessor, as a widget might
    EXPECT_EQ(copy.devicePixelRatio(), 2.0);
    s.Line(0, 60, 150, 60, kYellow);  // no Cls in between: drawing goes on where it was
    s.Circle(60, 60, 30, kYellow);
    EXPECT_EQ(pixelsOf(copy, kRed).size(), 20u);
    EXPECT_TRUE(pixelsOf(copy, kYellow).empty());
    EXPECT_TRUE(pixelsOf(shown, kYellow).empty());
    EXPECT_FALSE(pixelsOf(s.persistentImage(), kYellow).empty());
}

TEST(DrawingSurfaceAutoRedraw, OffDrawsOnScreenOnlyUntilTheNextCls) {
    // The rubber band: the press captures the image as background; each move clears the
    // on-screen layer and outlines one rectangle there.
    DrawingSurface s;
    setUpSurface(s, 20, 20);
    s.setForeColor(kYellow);
    s.Line(0, 150, 300, 150, kRed);
    const QImage board = s.copyImage();
    s.setPicture(board);
    for (float x : {120.0f, 240.0f}) {
        s.setAutoRedraw(false);
        s.Cls();
        s.Box(15, 15, x, x);
        s.setAutoRedraw(true);
    }
    // The persistent image is the board, unchanged.
    EXPECT_EQ(pixelsOf(s.persistentImage(), kYellow).size(), 0u);
    EXPECT_EQ(pixelsOf(s.persistentImage(), kRed), pixelsOf(board, kRed));
    // The screen shows exactly one band, the last, over the board.
    ASSERT_TRUE(s.hasOverlay());
    const QImage screen = s.composed();
    std::set<Pixel> band;
    for (int i = 1; i <= 16; ++i)
        band.insert({i, 1}), band.insert({i, 16}), band.insert({1, i}), band.insert({16, i});
    EXPECT_EQ(pixelsOf(screen, kYellow), band);
    EXPECT_TRUE(screen.pixel(0, 10) == kRed && screen.pixel(18, 10) == kRed);

    // A redraw's Cls with AutoRedraw on takes the band away.
    s.setPicture(std::nullopt);
    s.Cls();
    EXPECT_FALSE(s.hasOverlay());
    EXPECT_EQ(test::countNot(s.composed(), kBlack), 0);
}

}  // namespace
}  // namespace quillon
