// qlntool render: the picture File > Export Picture writes, headless, after run steps; and the
// run steps of Print Preview, Print to Fit and Export Picture.
#include <gtest/gtest.h>

#include <QDate>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "ExportSupport.h"
#include "PagePixels.h"
#include "QlntoolRun.h"

using namespace quillon;
using namespace quillon::test;

namespace {

// What one run of the tool left behind. Output that is not a JSON object gives an empty json,
// where looking up a key yields 0 or an empty string.
struct Rendered {
    int exitCode;
    QJsonObject json;
    QString errors;
};

// Runs the tool as a process of its own and waits up to a minute. The check on the wait is not
// fatal, so a run that never started still returns a result, and the caller has to test exitCode
// before relying on the rest.
Rendered qlntoolRender(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(QUILLON_BIN_DIR "/qlntool"),
            QStringList{QStringLiteral("render")} + args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QJsonDocument::fromJson(p.readAllStandardOutput()).object(),
            QString::fromUtf8(p.readAllStandardError())};
}

// The text a reader can extract from the PDF. The "-" sends it to standard output; pdftotext has
// to be on the search path, or the wait fails and the text is empty.
QString text(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Built from the binary directory, so the tests do not depend on the folder they are started in.
const QString kSample = QStringLiteral(QUILLON_BIN_DIR "/../examples/sample.qln");

}  // namespace

// The PNG is the picture `run` draws, pixel for pixel, after the same steps at the same size:
// marks, labels, the other face, a rotation, a zoom.
TEST(QlntoolRender, ThePngIsThePictureRunDrawsForTheSameSteps) {
    QTemporaryDir dir;
    // The empty set compares the plain picture first, so a failure there points at the drawing and
    // not at a step.
    const QStringList stepSets[] = {
        {},
        {QStringLiteral("find-part:U1")},
        {QStringLiteral("find-net:GND"), QStringLiteral("turn"), QStringLiteral("zoom-out")},
        {QStringLiteral("rotate"), QStringLiteral("rightmouse:on"),
         QStringLiteral("rclick:4500,3000"), QStringLiteral("key:Z")},
        {QStringLiteral("zoom-in"), QStringLiteral("pan:-1500,700"),
         QStringLiteral("resize:12000,5000")},
    };
    int n = 0;
    for (const QStringList& steps : stepSets) {
        SCOPED_TRACE(steps.join(QLatin1Char(' ')).toStdString());
        const QString rendered = dir.filePath(QStringLiteral("r%1.png").arg(n));
        // The increment belongs to the second name, so both files of a round share a number: r0
        // and s0, then r1 and s1.
        const QString saved = dir.filePath(QStringLiteral("s%1.png").arg(n++));
        const Rendered r = qlntoolRender(QStringList{kSample, rendered, QStringLiteral("--picture"),
                                                     QStringLiteral("9000,6000")} +
                                         steps);
        ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
        // The saving step goes last, since it has to catch the picture after all the others have
        // acted.
        const RunResult run =
            qlntoolRun(kSample, steps + QStringList{QStringLiteral("save-picture:") + saved});
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        const QImage a(rendered), b(saved);
        // Two null images compare equal, so without this check two unreadable files would pass as
        // the same picture.
        ASSERT_FALSE(a.isNull());
        // QImage's comparison also looks at the pixel format, so both are brought to one format
        // and only size and colours decide.
        EXPECT_EQ(a.convertToFormat(QImage::Format_RGB32), b.convertToFormat(QImage::Format_RGB32));
        // Compared with the file's own width and not a fixed number, because the last step set
        // resizes the picture.
        EXPECT_EQ(r.json[QStringLiteral("pixels")].toObject()[QStringLiteral("width")].toInt(),
                  a.width());
    }
}

// A marked part's name shows on the rendered picture as on the window's: yellow.
TEST(QlntoolRender, LabelsAreTheWindowsYellow) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("u1.png"));
    ASSERT_EQ(qlntoolRender({kSample, png, QStringLiteral("find-part:U1")}).exitCode, 0);
    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(593, 409));  // the window's board picture at its creation
    EXPECT_FALSE(colourBounds(image, qRgb(255, 255, 0)).isNull());
}

// Covers the options one at a time by what they leave in the file, then the two vector formats,
// each read back by a different route from the PNG.
TEST(QlntoolRender, SizesFacesAndFormats) {
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.png"));
    const Rendered r = qlntoolRender({kSample, big, QStringLiteral("--size"),
                                      QStringLiteral("2000,1000"), QStringLiteral("--whole-face"),
                                      QStringLiteral("--face"), QStringLiteral("bottom")});
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    EXPECT_EQ(QImage(big).size(), QSize(2000, 1000));
    EXPECT_EQ(r.json[QStringLiteral("face")].toString(), QStringLiteral("Bottom"));
    const QRect outline =
        colourBounds(QImage(big).convertToFormat(QImage::Format_RGB32), kOutlineColor);
    // The whole face fills 90 % of the picture in its tighter direction. At 2000 x 1000 that is
    // the height for this board, so 0.9 x 1000 gives 900.
    EXPECT_NEAR(outline.height(), 900, 10);  // the sample board is higher than 2:1

    const QString svg = dir.filePath(QStringLiteral("b.svg")),
                  pdf = dir.filePath(QStringLiteral("b.pdf"));
    ASSERT_EQ(qlntoolRender({kSample, svg, QStringLiteral("--whole-face")}).exitCode, 0);
    ASSERT_EQ(qlntoolRender({kSample, pdf, QStringLiteral("find-part:U1")}).exitCode, 0);
    EXPECT_FALSE(svgCoordinates(svg).points.empty());
    EXPECT_FALSE(pdfPageImage(pdf, 72).isNull());
    // Finding the name this way shows that the label is in the PDF as text, not only as drawn
    // shapes.
    EXPECT_TRUE(text(pdf).contains(QStringLiteral("U1")));
}

// Keeps the two failing exit codes apart: 2 for a command line the tool cannot accept, 1 for a
// well-formed one whose work fails.
TEST(QlntoolRender, WrongArgumentsAreUsageErrorsAndAFailedWriteFails) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("x.png"));
    // Each row breaks one thing: no output file, an unknown ending, an option without its value, a
    // zero width, a width too large, an unknown face, one number where two are needed, an unknown
    // option and an unknown step.
    const QStringList wrong[] = {
        {kSample},
        {kSample, dir.filePath(QStringLiteral("x.gif"))},
        {kSample, png, QStringLiteral("--size")},
        {kSample, png, QStringLiteral("--size"), QStringLiteral("0,10")},
        {kSample, png, QStringLiteral("--size"), QStringLiteral("40000,10")},
        {kSample, png, QStringLiteral("--face"), QStringLiteral("left")},
        {kSample, png, QStringLiteral("--picture"), QStringLiteral("9000")},
        {kSample, png, QStringLiteral("--wobble"), QStringLiteral("1")},
        {kSample, png, QStringLiteral("wobble")},
    };
    for (const QStringList& args : wrong) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const Rendered r = qlntoolRender(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.errors.contains(QStringLiteral("usage: qlntool render")));
    }
    // One check after the loop is enough for the rows that name this file, as a picture written by
    // one of them would still be there.
    EXPECT_FALSE(QFile::exists(png));
    const Rendered unwritable =
        qlntoolRender({kSample, dir.filePath(QStringLiteral("no/such/x.png"))});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_TRUE(unwritable.errors.contains(QStringLiteral("could not be written")));
    // The output path is writable this time, so the failure comes from the board, and no picture
    // may be left behind.
    const Rendered missing = qlntoolRender({dir.filePath(QStringLiteral("none.qln")), png});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_FALSE(QFile::exists(png));
}

// Runs the steps in one process, so each sees the part marked by the first. The picture is
// exported and saved with nothing in between, which is why the two files can be compared directly.
TEST(QlntoolRun, PageAndPictureStepsWriteTheirFiles) {
    QTemporaryDir dir;
    const auto file = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    const RunResult r =
        qlntoolRun(kSample, {QStringLiteral("find-part:U1"),
                             QStringLiteral("print-preview:1,") + file("preview.pdf"),
                             QStringLiteral("print:1,") + file("printed.pdf"),
                             QStringLiteral("print-fit-names:") + file("fit.pdf"),
                             QStringLiteral("export-face:") + file("face.svg"),
                             QStringLiteral("export-picture:") + file("view.png"),
                             QStringLiteral("save-picture:") + file("saved.png")});
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    // The preview's page is the printed one.
    EXPECT_EQ(pdfPageImage(file("preview.pdf"), 72), pdfPageImage(file("printed.pdf"), 72));
    const QString fitted = text(file("fit.pdf"));
    EXPECT_TRUE(fitted.contains(QStringLiteral("sample.qln")));
    EXPECT_TRUE(fitted.contains(QStringLiteral("Top face")));
    // Midnight may pass between the run and this line: a page dated the 1st and checked on the 2nd
    // matches through the day before.
    EXPECT_TRUE(fitted.contains(QDate::currentDate().toString(Qt::ISODate)) ||
                fitted.contains(QDate::currentDate().addDays(-1).toString(Qt::ISODate)));
    EXPECT_TRUE(fitted.contains(QStringLiteral("board units per cm")));
    EXPECT_TRUE(fitted.contains(QStringLiteral("U1")));  // the part names asked for
    EXPECT_TRUE(QFile::exists(file("face.svg")));
    EXPECT_EQ(QImage(file("view.png")), QImage(file("saved.png")));
    // The notice is the one from export-picture: it has replaced that of the face exported before
    // it, and the saving step after it leaves it standing.
    EXPECT_EQ(r.json[QStringLiteral("notice")].toString(),
              QStringLiteral("Saved as ") + file("view.png"));

    // Each step lacks its file name, the first one having only the size. They run separately so
    // that one refusal cannot hide another.
    for (const char* step : {"print-preview:2", "print-fit:", "export-picture:", "export-face:"}) {
        const RunResult bad = qlntoolRun(kSample, {QString::fromLatin1(step)});
        EXPECT_EQ(bad.exitCode, 2) << step;
    }
}
