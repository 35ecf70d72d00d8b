#pragma once
// For the tests of exported pictures and fitted pages: a viewer on a small board with the board
// picture's look, a scripted stand-in for the page dialogs, and readers of the coordinates an
// SVG or PDF file hands its reader.
#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <vector>

#include "TestBoards.h"
#include "display/PictureLook.h"
#include "export/PageCommands.h"
#include "viewer/RecordingWindow.h"
#include "viewer/Viewer.h"

namespace quillon::test {

// The page dialogs answered: the preview's page drawn and Print chosen or not, the fitted
// page drawn on paper of the given size at 100 dpi, the export's choice.
struct FakePages : PageWindow {
    bool previewPrints = false;
    QImage previewed;  // the page the preview showed, as RecordingWindow draws a printed one
    int previews = 0;
    bool previewPage(const QString&, const PageDrawing& draw) override {
        ++previews;
        previewed = page(QSize(1224, 1584), 144, draw);
        return previewPrints;
    }

    PrintOutcome fitOutcome{PrintOutcome::Result::Sent, QStringLiteral("Fake")};
    bool fitCancelled = false;
    bool fitNames = false;
    bool startedLandscape = false;
    bool offeredNames = false;
    QImage fitted;
    PrintOutcome printFitted(const QString&, bool landscape, bool partNames,
                             const FitPageDrawing& draw) override {
        startedLandscape = landscape;
        offeredNames = partNames;
        if (fitCancelled) return {};
        // A4's printable area with margins of a quarter inch, at 100 dpi.
        const QSize area = landscape ? QSize(1119, 777) : QSize(777, 1119);
        fitted = page(area, 100, [&](QPainter& p) { draw(p, fitNames); });
        return fitOutcome;
    }

    std::optional<PictureChoice> choice;
    std::optional<PictureChoice> suggested;
    std::optional<PictureChoice> askPicture(const PictureChoice& s) override {
        suggested = s;
        return choice;
    }

    static QImage page(QSize size, int dpi, const PageDrawing& draw) {
        QImage image(size, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        image.fill(Qt::white);
        QPainter painter(&image);
        draw(painter);
        return image;
    }
};

// A viewer with the window's board picture (900 x 600 pixels) on a board written for the test.
struct ExportFixture {
    RecordingWindow window;
    FakePages pages;
    Viewer viewer{window};
    PageCommands commands{viewer, window, pages, [] { return QDate(2024, 5, 1); }};
    QTemporaryDir dir;
    QString path;
    explicit ExportFixture(const BoardSpec& board = exampleBoard()) {
        setLook(viewer.picture(), boardPictureLook(qRgb(0, 0, 0)));
        viewer.picture().setOuterSize(13500, 9000);
        viewer.navigator().setOuterSize(13500 / 6.f, 9000 / 6.f);
        path = writeBoard(dir, QStringLiteral("example.qln"), board);
        viewer.LoadBoard(path);
    }
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

// A board 20 units wide and 2 high (or, turned, 2 wide and 20 high), parts along it.
inline BoardSpec longBoard(bool wide) {
    BoardSpec s;
    const auto at = [wide](double along, double across) {
        return wide ? std::pair{along, across} : std::pair{across, along};
    };
    for (const auto& [a, b] :
         {std::pair{0.0, 0.0}, {20.0, 0.0}, {20.0, 2.0}, {0.0, 2.0}, {0.0, 0.0}}) {
        const auto [x, y] = at(a, b);
        s.layout.push_back({x, y, 1, 1});
    }
    const char* parts[] = {"U1", "U2", "U3"};
    for (int i = 0; i < 3; ++i) {
        const auto [x1, y1] = at(3 + 6 * i, 0.8);
        const auto [x2, y2] = at(4 + 6 * i, 1.2);
        s.pins.push_back({x1, y1, 1, 1, "1", "GND", parts[i], "(T)"});
        s.pins.push_back({x2, y2, 2, 1, "2", "VCC", parts[i], "(T)"});
    }
    s.nails = {{at(3, 0.8).first, at(3, 0.8).second, "A1", "N1", "GND", "P100", "(T)"}};
    return s;
}

// The coordinates an SVG file gives its shapes and texts, in the units of its view box; every
// group's transform must be the identity for them to be so (noted in identity).
struct SvgCoordinates {
    QRectF viewBox;
    std::vector<QPointF> points;
    std::vector<QString> texts;
    std::vector<QString> colours;  // the stroke of every group
    bool identity = true;
};
SvgCoordinates svgCoordinates(const QString& file);

// The points a PDF page's content hands its reader (path points, rectangle corners, the origins
// of text), in the page's points, through the page's transforms; and its media box.
struct PdfCoordinates {
    QRectF mediaBox;
    std::vector<QPointF> points;
    int texts = 0;
};
PdfCoordinates pdfCoordinates(const QString& file);

// The bounding box of the pixels of one colour; null when there are none.
QRect colourBounds(const QImage& image, QRgb colour);

}  // namespace quillon::test
