/*
 * Writes an exported picture in the format its file name asks for. writePicture turns down
 * unsuitable requests before it touches the disk, then opens a QSaveFile and passes it to one of
 * three writers. Each writer returns an empty text on success or a short reason, and only an empty
 * text leads to the commit. PNG goes through a rendered image, while SVG and PDF share one vector
 * drawing on different paint devices.
 */
#include "export/PictureFile.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "display/Twips.h"
#include "export/ExportScene.h"
#include "export/RasterPicture.h"
#include "export/VectorPicture.h"

namespace quillon {
namespace {

// A PDF page's device: fine enough that a board's lines land where they lie.
constexpr int kPdfResolution = 1200;
// A PNG is drawn whole in memory, four bytes a pixel: 100 million pixels take 400 MB.
constexpr qint64 kMaxPngPixels = 100'000'000;

QString writePng(QSaveFile& out, const ExportScene& scene, const PictureLook& look,
                 bool showPartNames) {
    const QImage image = renderPicture(scene, look, showPartNames);
    // A null image stands for a failed rendering and is caught here, before the writer is given
    // anything.
    if (image.isNull()) return QStringLiteral("the picture could not be made");
    QImageWriter writer(&out, "png");
    if (!writer.write(image)) return writer.errorString();
    return QString();
}

QString writeSvg(QSaveFile& out, const ExportScene& scene, const PictureLook& look,
                 bool showPartNames, const QString& title) {
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    const QSize px = scene.pixels();
    svg.setSize(px);
    // View box and size are equal, so one drawing unit is one of the picture's device pixels.
    svg.setViewBox(QRect(QPoint(0, 0), px));
    // The same dots per inch as the picture: 96 dpi at a ratio of 2 gives 192.
    svg.setResolution(qRound(scene.logicalDpi() * scene.devicePixelRatio()));
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg)) return QStringLiteral("the drawing could not be started");
    drawVectorPicture(painter, QRectF(QPointF(0, 0), QSizeF(px)), scene, look, showPartNames);
    // The end of painting can fail too, so its result is checked before the caller may commit.
    if (!painter.end()) return QStringLiteral("the drawing could not be finished");
    return QString();
}

QString writePdf(QSaveFile& out, const ExportScene& scene, const PictureLook& look,
                 bool showPartNames, const QString& title) {
    QPdfWriter pdf(&out);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Quillon"));
    // Resolution and page layout are set before painting begins, because pdf.width() and
    // pdf.height() below follow from both.
    pdf.setResolution(kPdfResolution);
    // The picture's size at 96 dpi times its device pixel ratio, the size it has on a screen.
    const double perInch = scene.logicalDpi() * scene.devicePixelRatio();
    // There are 72 points to the inch: 1920 pixels at 96 dpi and a ratio of 2 are 10 inches, so
    // 720 points, which the page's device counts as 12000 units.
    const QSizeF points(scene.pixels().width() * 72.0 / perInch,
                        scene.pixels().height() * 72.0 / perInch);
    // With no margins the paint area is the whole page. The orientation stays Portrait even for a
    // wide picture, as the page size already holds width and height as they are.
    pdf.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point), QPageLayout::Portrait,
                                  QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&pdf)) return QStringLiteral("the page could not be started");
    drawVectorPicture(painter, QRectF(0, 0, pdf.width(), pdf.height()), scene, look, showPartNames);
    if (!painter.end()) return QStringLiteral("the page could not be finished");
    return QString();
}

}  // namespace

std::optional<PictureFormat> pictureFormatOf(const QString& file) {
    // Only what follows the last dot counts, so a.svg.PNG is a PNG.
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("png")) return PictureFormat::Png;
    if (suffix == QLatin1String("svg")) return PictureFormat::Svg;
    if (suffix == QLatin1String("pdf")) return PictureFormat::Pdf;
    return std::nullopt;
}

QString writePicture(const QString& file, const ExportScene& scene, const PictureLook& look,
                     bool showPartNames) {
    const QString shown = QDir::toNativeSeparators(file);
    const auto format = pictureFormatOf(file);
    // This check and the two below come before the file is opened, so a refused request leaves an
    // existing file as it was.
    if (!format)
        return QStringLiteral(
                   "The picture %1 could not be written: the file name must end in "
                   ".png, .svg or .pdf.")
            .arg(shown);
    // Also covers a size with just one side at zero or below.
    if (scene.pixels().isEmpty())
        return QStringLiteral("The picture %1 could not be written: it would have no pixels.")
            .arg(shown);
    // Widened before multiplying, so that the product is not bound by the range of int.
    const qint64 pixels = qint64(scene.pixels().width()) * scene.pixels().height();
    // 10000 x 10000 pixels just pass; one more column is refused. The vector formats hold no pixel
    // image and skip this limit.
    if (*format == PictureFormat::Png && pixels > kMaxPngPixels)
        return QStringLiteral(
                   "The picture %1 could not be written: a PNG of %2 x %3 pixels is "
                   "too large (at most %4 million pixels; an SVG or a PDF has no "
                   "such limit).")
            .arg(shown)
            .arg(scene.pixels().width())
            .arg(scene.pixels().height())
            .arg(kMaxPngPixels / 1'000'000);
    QSaveFile out(file);
    QString error;
    if (!out.open(QIODevice::WriteOnly)) {
        error = out.errorString();
    } else {
        // The title in the SVG and PDF is the file's name without folder and last suffix.
        const QString title = QFileInfo(file).completeBaseName();
        switch (*format) {
            case PictureFormat::Png:
                error = writePng(out, scene, look, showPartNames);
                break;
            case PictureFormat::Svg:
                error = writeSvg(out, scene, look, showPartNames, title);
                break;
            case PictureFormat::Pdf:
                error = writePdf(out, scene, look, showPartNames, title);
                break;
        }
        // Until the commit the data lies in a temporary file. After an error the commit is
        // skipped, and QSaveFile drops that file when it goes out of scope, leaving the old
        // picture in place.
        if (error.isEmpty() && !out.commit()) error = out.errorString();
    }
    // The reasons are clauses without a full stop, since this sentence adds it. Both texts go in
    // with one arg call, so a %2 in the file name is not taken for a placeholder.
    if (!error.isEmpty())
        return QStringLiteral("The picture %1 could not be written: %2.").arg(shown, error);
    return QString();
}

}  // namespace quillon
