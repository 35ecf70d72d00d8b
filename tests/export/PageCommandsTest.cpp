// File > Print Preview, Print to Fit and Export Picture through their commands, the dialogs
// answered by a stand-in.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "ExportSupport.h"
#include "export/FitPage.h"
#include "print/PrintedBoard.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// Text, smoothed or not: darker than the part boxes' dark grey.
int darkPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100) ++n;
    return n;
}

}  // namespace

TEST(PrintPreview, ShowsThePagePrintAtThatSizePrintsAndPrintsItWhenAsked) {
    ExportFixture f;
    f.window.answers = {QStringLiteral("1.5")};
    f.pages.previewPrints = true;
    f.commands.printPreviewCommand();
    ASSERT_EQ(f.pages.previews, 1);
    ASSERT_EQ(f.window.pagesPrinted, 1);
    EXPECT_EQ(f.window.prompts.at(0).prompt, QStringLiteral("Please input size "));
    EXPECT_EQ(f.pages.previewed, f.window.page);
    EXPECT_EQ(f.window.notice, QStringLiteral("Sent to the printer Fake"));

    // The same page as File > Print at that size.
    ExportFixture g;
    g.window.answers = {QStringLiteral("1.5")};
    g.viewer.printCommand();
    EXPECT_EQ(g.window.page, f.pages.previewed);
}

TEST(PrintPreview, ClosedOrRefusedPrintsNothing) {
    const struct {
        const char* reply;
        int previews;
        size_t messages;
    } cases[] = {{"2", 1, 0}, {"", 0, 0}, {"abc", 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        ExportFixture f;
        f.window.answers = {QString::fromLatin1(c.reply)};
        f.commands.printPreviewCommand();
        EXPECT_EQ(f.pages.previews, c.previews);
        EXPECT_EQ(f.window.pagesPrinted, 0);
        EXPECT_EQ(f.window.messages.size(), c.messages);
        EXPECT_TRUE(f.window.notice.isEmpty());
    }
}

// The page of a wide board in landscape and of a tall one upright, each holding the whole
// outline and filling the room under the title; the title says the scale the page is at.
TEST(PrintToFit, ThePageHoldsTheWholeOutlineOfAWideAndATallBoard) {
    for (const bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "wide board" : "tall board");
        ExportFixture f(longBoard(wide));
        f.viewer.ZoomInStep();  // the view does not matter: the whole face is printed
        f.viewer.PanBy(2000, 1000);
        f.commands.printToFitCommand();
        EXPECT_EQ(f.pages.startedLandscape, wide);
        const QImage& page = f.pages.fitted;
        ASSERT_FALSE(page.isNull());
        const QRect outline = colourBounds(page, kOutlineColor);
        ASSERT_FALSE(outline.isNull());
        EXPECT_GT(outline.left(), 0);
        EXPECT_GT(outline.top(), 0);
        EXPECT_LT(outline.right(), page.width() - 1);
        EXPECT_LT(outline.bottom(), page.height() - 1);
        // Below the title line (0.29 inch), filling 98 % of the room along the board.
        EXPECT_GT(outline.top(), 29);
        if (wide)
            EXPECT_NEAR(outline.width(), 0.98 * page.width(), 3);
        else
            EXPECT_NEAR(outline.height(), 0.98 * (page.height() - 29), 3);
        EXPECT_EQ(f.window.notice, QStringLiteral("Sent to the printer Fake"));

        // The title's scale is the page's: 20 board units across the outline's length.
        const PrintedBoard board = printedBoardOf(f.viewer.model());
        const FitLayout layout =
            fitLayout(printedExtent(board), page.width() * 14.4, page.height() * 14.4);
        const QString title = fitTitleText({QStringLiteral("example.qln"), Side::Top,
                                            QDate(2024, 5, 1), f.viewer.model().view.zoomScale},
                                           layout.size);
        const QRegularExpression said(
            QStringLiteral("^example\\.qln  \u00b7  Top face  \u00b7  2024-05-01  \u00b7  "
                           "([0-9.]+) board units per cm$"));
        const auto match = said.match(title);
        ASSERT_TRUE(match.hasMatch()) << title.toStdString();
        const double cm = (wide ? outline.width() : outline.height()) / 100.0 * 2.54;
        EXPECT_NEAR(match.captured(1).toDouble(), 20 / cm, 0.02 * 20 / cm);
    }
}

TEST(PrintToFit, NamesThePartsWhenAskedAndPrintsNothingWhenCancelled) {
    ExportFixture f(longBoard(true));
    f.commands.printToFitCommand();
    const QImage plain = f.pages.fitted;
    f.pages.fitNames = true;
    f.commands.printToFitCommand();
    EXPECT_FALSE(f.pages.offeredNames);  // "Show part Name" not ticked
    // The names in black inside the boxes, beside what the plain page has.
    const QRect title(0, 0, plain.width(), 29);
    QImage named = f.pages.fitted.copy(), unnamed = plain.copy();
    for (QImage* i : {&named, &unnamed}) {
        QPainter p(i);
        p.fillRect(title, Qt::white);
    }
    EXPECT_GT(darkPixels(named), darkPixels(unnamed) + 20);

    f.viewer.setShowPartNames(true);
    f.pages.fitCancelled = true;
    f.window.notice.clear();
    const size_t messages = f.window.messages.size();  // the load's notices
    f.commands.printToFitCommand();
    EXPECT_TRUE(f.pages.offeredNames);
    EXPECT_TRUE(f.window.notice.isEmpty());
    EXPECT_EQ(f.window.messages.size(), messages);
}

TEST(ExportPicture, SuggestsAPngOfTheViewBesideTheBoardAndSaysWhereItWent) {
    ExportFixture f;
    f.commands.exportPictureCommand();  // cancelled
    ASSERT_TRUE(f.pages.suggested.has_value());
    EXPECT_EQ(f.pages.suggested->file, f.file("example.png"));
    EXPECT_EQ(f.pages.suggested->request.framing, Framing::View);
    EXPECT_EQ(f.pages.suggested->request.pixels, QSize(900, 600));
    EXPECT_FALSE(QFile::exists(f.file("example.png")));
    EXPECT_TRUE(f.window.notice.isEmpty());

    f.pages.choice = PictureChoice{f.file("face.svg"), {Framing::WholeFace, Side::Bottom, {}}};
    f.commands.exportPictureCommand();
    EXPECT_TRUE(QFile::exists(f.file("face.svg")));
    EXPECT_EQ(f.window.notice,
              QStringLiteral("Saved as ") + QDir::toNativeSeparators(f.file("face.svg")));
    EXPECT_EQ(f.window.busyDepth, 0);

    f.pages.choice = PictureChoice{f.file("none/face.pdf"), {}};
    f.commands.exportPictureCommand();
    ASSERT_EQ(f.window.messages.size(), 1u);
    EXPECT_TRUE(f.window.messages[0].text.startsWith(QStringLiteral("The picture ")));
    EXPECT_EQ(f.window.messages[0].icon, MessageIcon::Error);
}
