// Exported pictures as SVG and PDF: vector shapes and text, every coordinate on the page, and
// files that viewers open.
#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>

#include "ExportSupport.h"
#include "PagePixels.h"
#include "export/PictureFile.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// Whether every point lies in the box, give or take a hair of the files' rounding.
::testing::AssertionResult allInside(const std::vector<QPointF>& points, const QRectF& box) {
    if (points.empty()) return ::testing::AssertionFailure() << "no coordinates";
    const QRectF hair = box.adjusted(-0.01, -0.01, 0.01, 0.01);
    for (const QPointF& p : points)
        if (!hair.contains(p))
            return ::testing::AssertionFailure()
                   << "(" << p.x() << ", " << p.y() << ") lies outside " << box.left() << ","
                   << box.top() << " - " << box.right() << "," << box.bottom();
    return ::testing::AssertionSuccess();
}

bool opens(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace

// The view zoomed in, so that the outline runs off the page, and the whole face: on the page
// either way.
TEST(VectorExport, EveryCoordinateOfTheSvgAndPdfPagesIsOnThePage) {
    ExportFixture f;
    f.window.answers = {QStringLiteral("U1")};
    f.viewer.FindPart();  // marked and labelled
    f.viewer.ZoomToFit();
    f.viewer.ZoomInStep();
    f.viewer.PanBy(6000, 3000);  // the outline runs off the picture's right and bottom
    ASSERT_TRUE(colourBounds(f.viewer.picture().copyImage(), kOutlineColor).right() == 899);
    for (const Framing framing : {Framing::View, Framing::WholeFace}) {
        SCOPED_TRACE(framing == Framing::View ? "view" : "whole face");
        const PictureRequest request{framing, std::nullopt, QSize(1200, 700)};
        const QString svg = f.file("board.svg"), pdf = f.file("board.pdf");
        ASSERT_EQ(f.commands.exportPicture({svg, request}), QString());
        ASSERT_EQ(f.commands.exportPicture({pdf, request}), QString());

        const SvgCoordinates s = svgCoordinates(svg);
        EXPECT_EQ(s.viewBox, QRectF(0, 0, 1200, 700));
        EXPECT_TRUE(s.identity);
        EXPECT_TRUE(allInside(s.points, s.viewBox));
        EXPECT_NE(std::find(s.colours.begin(), s.colours.end(), QStringLiteral("#ff0000")),
                  s.colours.end());
        EXPECT_NE(std::find(s.texts.begin(), s.texts.end(), QStringLiteral("U1")), s.texts.end());

        const PdfCoordinates p = pdfCoordinates(pdf);
        // The picture's size on the screen: the board picture's 450 points high, widened to the
        // shape of 1200 x 700 pixels.
        EXPECT_NEAR(p.mediaBox.width(), 450 * 1200 / 700.0, 1);
        EXPECT_NEAR(p.mediaBox.height(), 450, 1);
        EXPECT_TRUE(allInside(p.points, p.mediaBox));
        EXPECT_GT(p.texts, 0);
    }
}

// The SVG and the PDF show what the PNG shows: the outline where its pixels are, the marked
// part's name as text.
TEST(VectorExport, TheFilesOpenAndShowWhatThePngShows) {
    ExportFixture f;
    f.window.answers = {QStringLiteral("U1")};
    f.viewer.FindPart();
    f.viewer.ZoomToFit();
    const QRect outline = colourBounds(f.viewer.picture().copyImage(), kOutlineColor);
    const QString svg = f.file("board.svg"), pdf = f.file("board.pdf");
    ASSERT_EQ(f.commands.exportPicture({svg, {}}), QString());
    ASSERT_EQ(f.commands.exportPicture({pdf, {}}), QString());

    const QString svgPng = f.file("svg.png");
    ASSERT_TRUE(opens(QStringLiteral("rsvg-convert"),
                      {QStringLiteral("-w"), QStringLiteral("900"), QStringLiteral("-h"),
                       QStringLiteral("600"), QStringLiteral("-o"), svgPng, svg}));
    const QImage fromSvg = QImage(svgPng).convertToFormat(QImage::Format_RGB32);
    const QImage fromPdf = pdfPageImage(pdf, 96);  // 900 x 600 pixels
    for (const QImage* image : {&fromSvg, &fromPdf}) {
        ASSERT_EQ(image->size(), QSize(900, 600));
        const QRect drawn = colourBounds(*image, kOutlineColor);
        EXPECT_NEAR(drawn.left(), outline.left(), 1);
        EXPECT_NEAR(drawn.right(), outline.right(), 1);
        EXPECT_NEAR(drawn.top(), outline.top(), 1);
        EXPECT_NEAR(drawn.bottom(), outline.bottom(), 1);
    }
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    EXPECT_TRUE(text.readAllStandardOutput().contains("U1"));
}

// The View menu's hidden layers are left out of the vector pictures as out of the board picture.
TEST(VectorExport, HiddenLayersAreLeftOut) {
    ExportFixture f;
    f.window.answers = {QStringLiteral("U1")};
    f.viewer.FindPart();  // U1 marked and named
    f.viewer.ZoomToFit();
    const auto exported = [&](const char* name) {
        const QString svg = f.file(name);
        EXPECT_EQ(f.commands.exportPicture({svg, {}}), QString());
        return svgCoordinates(svg);
    };
    const auto has = [](const std::vector<QString>& list, const char* text) {
        return std::find(list.begin(), list.end(), QString::fromLatin1(text)) != list.end();
    };
    const SvgCoordinates all = exported("all.svg");
    EXPECT_TRUE(has(all.texts, "U1"));
    EXPECT_TRUE(has(all.colours, "#c0c0c0")) << "pins and nails in their normal colour";
    f.viewer.setLayerShown(Layer::Pins, false);
    f.viewer.setLayerShown(Layer::Nails, false);
    f.viewer.setLayerShown(Layer::Labels, false);
    const SvgCoordinates some = exported("some.svg");
    EXPECT_TRUE(some.texts.empty());
    EXPECT_FALSE(has(some.colours, "#c0c0c0"));
    EXPECT_TRUE(has(some.colours, "#00ff00")) << "the part found, still drawn";
    EXPECT_TRUE(has(some.colours, "#ff0000")) << "the outline";
}
