// The printed page, drawn by the same code onto an image and into a PDF file (rasterised again by
// poppler), checked by position and colour.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <functional>

#include "PagePixels.h"
#include "model/Palette.h"
#include "print/PrintPage.h"
#include "print/PrintedBoard.h"

using namespace quillon;
using quillon::test::colorNear;
using quillon::test::inkIn;

namespace {

constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kDarkGrey = 0x808080;    // palette 8, a part's normal colour
constexpr QRgb kLightGreen = 0x00FF00;  // palette 10, a picked part

// An L-shaped piece of outline, a lone point of another group, a grey box and a green one.
PrintedBoard sampleBoard() {
    PrintedBoard b;
    b.outline = {{100, 100, 1}, {1000, 100, 1}, {1000, 600, 1}, {2000, 2000, 2}};
    b.parts = {{200, 200, 400, 300, 8}, {700, 300, 500, 200, 10}};
    return b;
}

// A white page of the given size in pixels at 144 dpi: 10 twips a pixel.
QImage blankPage(int width = 600, int height = 400) {
    QImage page(width, height, QImage::Format_RGB32);
    page.setDotsPerMeterX(5669);
    page.setDotsPerMeterY(5669);
    page.fill(Qt::white);
    return page;
}

QImage imagePage(const PrintedBoard& board, float s) {
    QImage page = blankPage();
    QPainter painter(&page);
    drawPrintedPage(painter, board, s);
    return page;
}

constexpr double kMarginMm = 20;

// The page as a PDF file with 20 mm margins, read back at 144 dpi and cut to the printable area,
// so that its pixels line up with the image page's.
QImage pdfPage(const PrintedBoard& board, float s, QImage* wholePage = nullptr) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    {
        QPdfWriter pdf(path);
        pdf.setResolution(1200);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                           QPageLayout::Millimeter);
        QPainter painter(&pdf);
        drawPrintedPage(painter, board, s);
    }
    const QImage page = quillon::test::pdfPageImage(path, 144);
    if (wholePage) *wholePage = page;
    const int margin = qRound(kMarginMm / 25.4 * 144);
    return page.copy(margin, margin, 600, 400);
}

struct Device {
    const char* name;
    std::function<QImage(const PrintedBoard&, float)> page;
};
const Device kDevices[] = {
    {"image", imagePage},
    {"pdf", [](const PrintedBoard& b, float s) { return pdfPage(b, s); }},
};

}  // namespace

TEST(PrintPage, DrawsTheOutlineAndTheBoxesAtTheSizeTimesTheirPlace) {
    for (const Device& device : kDevices) {
        for (const float s : {1.0f, 2.0f}) {
            SCOPED_TRACE(testing::Message() << device.name << " s=" << s);
            const QImage page = device.page(sampleBoard(), s);
            ASSERT_FALSE(page.isNull());
            // Twips x s / 10 is the pixel.
            auto at = [s](double twips) { return int(std::lround(twips * s / 10)); };
            // The outline's two lines, in pure red.
            EXPECT_TRUE(colorNear(page, at(550), at(100), kRed));
            EXPECT_TRUE(colorNear(page, at(1000), at(350), kRed));
            // Nothing closes the chain: no line back from the last point of group 1 to the first.
            EXPECT_EQ(inkIn(page, QRect(at(300), at(250), 3, 3)), 0);
            // The boxes, not filled, in their palette colours.
            EXPECT_TRUE(colorNear(page, at(300), at(200), kDarkGrey));
            EXPECT_TRUE(colorNear(page, at(300), at(300), kDarkGrey));
            EXPECT_TRUE(colorNear(page, at(200), at(250), kDarkGrey));
            EXPECT_TRUE(colorNear(page, at(400), at(250), kDarkGrey));
            EXPECT_EQ(inkIn(page, QRect(at(250), at(230), at(100), at(40))), 0);
            EXPECT_TRUE(colorNear(page, at(600), at(200), kLightGreen));
            EXPECT_TRUE(colorNear(page, at(700), at(250), kLightGreen));
            // The lone point of group 2 draws nothing.
            EXPECT_EQ(inkIn(page, QRect(at(1900), at(1900), at(200), at(200))), 0);
        }
    }
}

TEST(PrintPage, AnOutlineWithoutTwoPointsOfAGroupDrawsNoLine) {
    const struct {
        const char* name;
        std::vector<PrintedBoard::Point> outline;
    } cases[] = {
        {"no point", {}},
        {"one point", {{500, 500, 1}}},
        {"a new group at every point",
         {{100, 100, 1}, {1000, 100, 2}, {1000, 600, 3}, {100, 600, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrintedBoard board;
        board.outline = c.outline;
        const QImage page = imagePage(board, 2);
        EXPECT_EQ(inkIn(page, page.rect()), 0);
    }
}

TEST(PrintPage, WhatLiesLeftOfOrAboveThePrintableAreaIsClipped) {
    // A board panned so that it starts above and left of the picture's corner.
    PrintedBoard board;
    board.outline = {
        {-3000, -1000, 1}, {3000, -1000, 1}, {3000, 2000, 1}, {-3000, 2000, 1}, {-3000, -1000, 1}};
    board.parts = {{-800, -600, 1500, 900, 8}};
    QImage whole;
    const QImage printable = pdfPage(board, 1, &whole);
    ASSERT_FALSE(whole.isNull());
    const int margin = qRound(kMarginMm / 25.4 * 144);
    // Nothing in the margins above and left of the printable area...
    EXPECT_EQ(inkIn(whole, QRect(0, 0, whole.width(), margin - 1)), 0);
    EXPECT_EQ(inkIn(whole, QRect(0, 0, margin - 1, whole.height())), 0);
    // ...and what lies inside it is printed: the outline's right and bottom sides, the box's.
    EXPECT_TRUE(colorNear(printable, 300, 100, kRed));
    EXPECT_TRUE(colorNear(printable, 100, 200, kRed));
    EXPECT_TRUE(colorNear(printable, 150, 40, kDarkGrey));
    EXPECT_TRUE(colorNear(printable, 75, 90, kDarkGrey));
}

TEST(PrintPage, ASizeFarBeyondThePageDrawsWhatItCanAndEnds) {
    for (const float s : {1e6f, 1e30f, 3e38f}) {
        SCOPED_TRACE(s);
        const QImage page = imagePage(sampleBoard(), s);
        // Every shape starts far beyond the page's corner: nothing lands on it.
        EXPECT_EQ(inkIn(page, page.rect()), 0);
    }
}

// How far the page's lines reach from its corner: the lines drawn only (a lone point of another
// group is none), across or down, negative coordinates by their distance, in double precision.
TEST(PrintedReach, CountsTheLinesDrawnOnly) {
    PrintedBoard b = sampleBoard();
    EXPECT_DOUBLE_EQ(printedReach(b, 1), 1000);  // the lone point at 2000, 2000 is not drawn
    EXPECT_DOUBLE_EQ(printedReach(b, 2), 2000);
    b.parts.push_back({-3000, 10, 5, 20, 8});
    EXPECT_DOUBLE_EQ(printedReach(b, 1), 3000);
    b.outline = {{0, -5000, 1}, {10, 10, 1}};
    EXPECT_DOUBLE_EQ(printedReach(b, 1), 5000);
    // Beyond single precision the reach is still a number.
    EXPECT_DOUBLE_EQ(printedReach(b, 3.0e38f), double(3.0e38f) * 5000);
    EXPECT_DOUBLE_EQ(printedReach(PrintedBoard{}, 1000), 0);
}
