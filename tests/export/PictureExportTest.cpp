// Exported pictures as pixels: the board picture's own renderer, so that at the picture's own
// size the export is the picture on the screen; other faces, shapes and sizes made on a copy of
// the board, which the board picture never sees.
#include <gtest/gtest.h>

#include <QImageReader>

#include "ExportSupport.h"
#include "export/ExportScene.h"
#include "export/PictureFile.h"
#include "export/RasterPicture.h"

using namespace quillon;
using namespace quillon::test;

namespace {

QImage exported(const Viewer& v, const PictureRequest& request) {
    return renderPicture(ExportScene(v.model(), v.picture(), request), lookOf(v.picture()),
                         v.showPartNames());
}

}  // namespace

TEST(PictureExport, TheViewAtThePicturesOwnSizeIsThePictureOnTheScreen) {
    ExportFixture f;
    f.window.answers = {QStringLiteral("U1")};
    f.viewer.FindPart();  // marked, centred and labelled
    f.viewer.setShowPartNames(true);
    f.viewer.Redraw();
    const QImage shown = f.viewer.picture().copyImage();
    ASSERT_EQ(shown.size(), QSize(900, 600));
    EXPECT_EQ(exported(f.viewer, {}), shown);
    // The other face, as the Turn command would show it.
    const QImage bottom = exported(f.viewer, {Framing::View, Side::Bottom, {}});
    f.viewer.turnCommand();
    EXPECT_EQ(bottom, f.viewer.picture().copyImage());
}

TEST(PictureExport, AnExportChangesNothingOfTheBoardShown) {
    ExportFixture f;
    const BoardModel before = f.viewer.model();
    const QImage shown = f.viewer.picture().copyImage();
    exported(f.viewer, {Framing::WholeFace, Side::Bottom, QSize(4000, 1000)});
    exported(f.viewer, {Framing::View, std::nullopt, QSize(333, 777)});
    const Board& b = *f.viewer.model().board;
    EXPECT_EQ(f.viewer.model().view.zoomScale, before.view.zoomScale);
    EXPECT_EQ(f.viewer.model().view.showingTop, before.view.showingTop);
    EXPECT_EQ(b.top.pins.place(0).x, before.board->top.pins.place(0).x);
    EXPECT_EQ(b.outline[2].y, before.board->outline[2].y);
    EXPECT_EQ(f.viewer.picture().copyImage(), shown);
}

// A larger picture of the same shape is the same picture drawn sharper: every line where it
// was, at twice the pixels.
TEST(PictureExport, TwiceThePixelsIsTheSamePictureAtTwiceTheDevicePixelRatio) {
    ExportFixture f;
    const QImage twice = exported(f.viewer, {Framing::View, std::nullopt, QSize(1800, 1200)});
    ASSERT_EQ(twice.size(), QSize(1800, 1200));
    EXPECT_NEAR(twice.dotsPerMeterX() * 0.0254, 192, 0.5);
    const QRect outline = colourBounds(f.viewer.picture().copyImage(), kOutlineColor);
    const QRect sharp = colourBounds(twice, kOutlineColor);
    ASSERT_FALSE(outline.isNull());
    EXPECT_NEAR(sharp.left(), 2 * outline.left(), 2);
    EXPECT_NEAR(sharp.right(), 2 * outline.right() + 1, 2);
    EXPECT_NEAR(sharp.top(), 2 * outline.top(), 2);
    EXPECT_NEAR(sharp.bottom(), 2 * outline.bottom() + 1, 2);
}

// Of another shape: the view centred, more of the board beside it.
TEST(PictureExport, AnotherShapeCentresTheView) {
    ExportFixture f;
    const QImage wide = exported(f.viewer, {Framing::View, std::nullopt, QSize(1800, 600)});
    ASSERT_EQ(wide.size(), QSize(1800, 600));
    const QRect outline = colourBounds(f.viewer.picture().copyImage(), kOutlineColor);
    const QRect centred = colourBounds(wide, kOutlineColor);
    EXPECT_NEAR(centred.left(), outline.left() + 450, 1);
    EXPECT_NEAR(centred.top(), outline.top(), 1);
    EXPECT_EQ(centred.size(), outline.size());
}

// The whole face fills the picture as a fit frames a board, whatever the view shows, for a
// picture wider or higher than the board.
TEST(PictureExport, TheWholeFaceFillsThePictureWhateverTheView) {
    for (const bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "wide board" : "tall board");
        ExportFixture f(longBoard(wide));
        for (int i = 0; i < 4; ++i) f.viewer.ZoomInStep();  // most of the board out of view
        f.viewer.PanBy(3000, -2000);
        for (const QSize size : {QSize(1000, 1000), QSize(2000, 500), QSize(500, 2000)}) {
            SCOPED_TRACE(size.width());
            const QImage whole = exported(f.viewer, {Framing::WholeFace, std::nullopt, size});
            ASSERT_EQ(whole.size(), size);
            const QRect outline = colourBounds(whole, kOutlineColor);
            ASSERT_FALSE(outline.isNull());
            // Centred, nothing cut, 90 % of the picture across the board's longer way (or the
            // picture's narrower one).
            EXPECT_GT(outline.left(), 0);
            EXPECT_GT(outline.top(), 0);
            EXPECT_LT(outline.right(), size.width() - 1);
            EXPECT_LT(outline.bottom(), size.height() - 1);
            EXPECT_NEAR(outline.center().x(), size.width() / 2.0, 3);
            EXPECT_NEAR(outline.center().y(), size.height() / 2.0, 3);
            const double filled = std::max(double(outline.width()) / size.width(),
                                           double(outline.height()) / size.height());
            EXPECT_NEAR(filled, 0.9, 0.02);
        }
    }
}

TEST(PictureExport, WritesPngFilesAndSaysWhyNot) {
    ExportFixture f;
    const QString png = f.file("board.png");
    const PictureChoice choice{png, {}};
    EXPECT_EQ(f.commands.exportPicture(choice), QString());
    QImageReader reader(png);
    EXPECT_EQ(reader.format(), QByteArray("png"));
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), f.viewer.picture().copyImage());

    const struct {
        QString file;
        const char* says;
    } refused[] = {
        {f.file("board.bmp"), "must end in .png, .svg or .pdf"},
        {f.file("no/such/folder/board.png"), "could not be written"},
        {f.file("huge.png"), "too large"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.says);
        const QSize huge(20000, 20000);
        const QString error = f.commands.exportPicture(
            {r.file, {Framing::View, std::nullopt, r.file.endsWith(u"huge.png") ? huge : QSize()}});
        EXPECT_TRUE(error.contains(QString::fromLatin1(r.says))) << error.toStdString();
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(r.file)));
        EXPECT_FALSE(QFile::exists(r.file));
    }
}
