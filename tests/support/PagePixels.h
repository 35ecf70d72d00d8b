#pragma once
// Reading a printed page as an image: colours near a point, and the page of a PDF file rasterised
// by poppler (as a printer would: no smoothing, lines at least one pixel wide).
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace quillon::test {

// Whether a pixel within radius of (x, y) has exactly this colour.
inline bool colorNear(const QImage& image, int x, int y, QRgb color, int radius = 1) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p(x + dx, y + dy);
            if (image.rect().contains(p) && (image.pixel(p) & 0xFFFFFF) == (color & 0xFFFFFF))
                return true;
        }
    return false;
}

// The number of pixels in rect that are not white.
inline int inkIn(const QImage& image, const QRect& rect) {
    int n = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++n;
    return n;
}

// The first page of a PDF file at dpi, or a null image when poppler cannot read it.
inline QImage pdfPageImage(const QString& pdf, int dpi) {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("page"));
    QProcess p;
    p.start(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-aa"), QStringLiteral("no"),
         QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-thinlinemode"),
         QStringLiteral("solid"), QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, out});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QImage();
    return QImage(out + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

}  // namespace quillon::test
