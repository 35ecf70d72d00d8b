// What a page shows of the model: the outline whatever the face, the parts of the face shown in
// their current colours (a picked part light green, the others dark grey), nothing of a face's
// blank record.
#include <gtest/gtest.h>

#include <QPainter>

#include "BoardBuilder.h"
#include "PagePixels.h"
#include "model/BoardModel.h"
#include "print/PrintPage.h"
#include "print/PrintedBoard.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// An outline, two parts on the top face and one on the bottom, in their normal colours.
BoardModel sampleModel() {
    BoardModel m;
    Board b;
    b.outline = {{100, 100, 0, 1}, {2000, 100, 0, 1}, {2000, 1500, 0, 1}};
    addPart(b, Side::Top, 200, 200, 600, 400, m.settings.partBaseColor, QStringLiteral("U1"));
    addPart(b, Side::Top, 800, 200, 1200, 400, m.settings.partBaseColor, QStringLiteral("U2"));
    addPart(b, Side::Bottom, 300, 800, 900, 1000, m.settings.partBaseColor, QStringLiteral("R1"));
    b.bottom.nails.makePlaceholder();
    m.board = std::move(b);
    m.view.showingTop = true;
    return m;
}

QImage pageOf(const BoardModel& m) {
    QImage page(300, 200, QImage::Format_RGB32);
    page.setDotsPerMeterX(5669);  // 144 dpi: 10 twips a pixel
    page.setDotsPerMeterY(5669);
    page.fill(Qt::white);
    QPainter painter(&page);
    drawPrintedPage(painter, printedBoardOf(m), 1);
    return page;
}

}  // namespace

TEST(PrintedBoard, APickedPartIsLightGreenAndTheOthersDarkGrey) {
    BoardModel m = sampleModel();
    // As a click on U2 marks it.
    m.marks.mark(*m.board, Side::Top, RecordKind::Part, 1, m.settings.partPickColor);
    const PrintedBoard page = printedBoardOf(m);
    ASSERT_EQ(page.parts.size(), 2u);
    EXPECT_EQ(page.parts[0].color, 8);
    EXPECT_EQ(page.parts[1].color, 10);
    const QImage image = pageOf(m);
    EXPECT_TRUE(colorNear(image, 40, 20, 0x808080));   // U1's top edge
    EXPECT_TRUE(colorNear(image, 100, 20, 0x00FF00));  // U2's
    EXPECT_TRUE(colorNear(image, 100, 10, 0xFF0000));  // the outline
}

TEST(PrintedBoard, TheFaceShownGivesThePartsAndTheOutlineIsAlwaysPrinted) {
    BoardModel m = sampleModel();
    m.view.showingTop = false;
    const PrintedBoard page = printedBoardOf(m);
    ASSERT_EQ(page.parts.size(), 1u);
    EXPECT_DOUBLE_EQ(page.parts[0].x1, 300);
    EXPECT_DOUBLE_EQ(page.parts[0].y2, 1000);
    ASSERT_EQ(page.outline.size(), 3u);
    EXPECT_DOUBLE_EQ(page.outline[2].y, 1500);
    EXPECT_EQ(page.outline[2].group, 1);
    const QImage image = pageOf(m);
    EXPECT_TRUE(colorNear(image, 60, 80, 0x808080));   // R1
    EXPECT_EQ(inkIn(image, QRect(38, 18, 5, 5)), 0);   // no U1
    EXPECT_TRUE(colorNear(image, 200, 80, 0xFF0000));  // the outline
}

TEST(PrintedBoard, AFaceWithoutPartsPrintsNoBlankRecord) {
    BoardModel m = sampleModel();
    m.board->bottom.parts.makePlaceholder();
    m.view.showingTop = false;
    EXPECT_TRUE(printedBoardOf(m).parts.empty());
    // Nothing but the outline's two lines on the page: the blank record at the origin is not
    // printed as a black dot.
    const QImage image = pageOf(m);
    EXPECT_EQ(inkIn(image, QRect(0, 0, 5, 5)), 0);
}

TEST(PrintedBoard, NothingIsPrintedBeforeALoad) {
    const PrintedBoard page = printedBoardOf(BoardModel{});
    EXPECT_TRUE(page.outline.empty());
    EXPECT_TRUE(page.parts.empty());
}
