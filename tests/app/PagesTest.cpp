// File > Print Preview, Print to Fit and Export Picture in the real window, the print system one
// that cannot be reached (the test main points CUPS at nothing).
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "ExportDialog.h"
#include "MainWindow.h"
#include "Modal.h"
#include "PagePixels.h"
#include "PrintPreview.h"
#include "TestBoards.h"

using namespace quillon;
using namespace quillon::test;

namespace {

struct Loaded {
    QTemporaryDir dir;
    QString board;
    MainWindow w{QString{}};
    Loaded() {
        board = writeBoard(dir, QStringLiteral("example.qln"), exampleBoard());
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.openChosenFile(board);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !w.viewer().loading(); }));
        EXPECT_TRUE(w.viewer().model().loaded());
    }
};

// Whether every pixel of colour in a lies within reach of one of that colour in b.
bool coveredBy(const QImage& a, const QImage& b, QRgb colour, int reach) {
    int seen = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if ((a.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF)) continue;
            ++seen;
            if (!colorNear(b, x, y, colour, reach)) return false;
        }
    return seen > 0;
}

}  // namespace

// The preview's page, as the preview shows it, and the page the printer gets (here the PDF
// offered in place of a printer): the same lines at the same places.
TEST(Pages, ThePreviewShowsThePageThePrinterGets) {
    Loaded f;
    auto sized = whenModal<QInputDialog>([](QInputDialog* d) {
        d->setTextValue(QStringLiteral("1"));
        d->accept();
    });
    QImage previewed;
    auto shown = whenModal<PrintPreviewDialog>([&](PrintPreviewDialog* d) {
        auto* view = d->preview()->findChild<QGraphicsView*>();
        ASSERT_NE(view, nullptr);
        QGraphicsScene* scene = view->scene();
        // The page in the printer's pixels, from the scene's origin; shown here at 96 dpi.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QSizeF paper = printer.pageLayout().fullRectPixels(printer.resolution()).size();
        // Whole pixels, a part counting as one, as poppler makes them.
        const QSizeF at96 = paper * 96.0 / printer.resolution();
        previewed = QImage(int(std::ceil(at96.width())), int(std::ceil(at96.height())),
                           QImage::Format_RGB32);
        previewed.fill(Qt::white);
        QPainter p(&previewed);
        scene->render(&p, QRectF(QPointF(0, 0), at96), QRectF(QPointF(0, 0), paper));
        p.end();
        d->findChild<QPushButton*>(QStringLiteral("print"))->click();
    });
    auto asked =
        whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    auto saved = whenModal<QFileDialog>([](QFileDialog* d) {
        QTest::keyClick(d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
    });
    f.w.action(QStringLiteral("mnuPrintPreview"))->trigger();
    EXPECT_TRUE(*sized);
    EXPECT_TRUE(*shown);
    EXPECT_TRUE(*asked);
    EXPECT_TRUE(*saved);
    const QString pdf = f.dir.filePath(QStringLiteral("example.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QImage printed = pdfPageImage(pdf, 96);
    ASSERT_EQ(printed.size(), previewed.size());
    for (const QRgb colour : {QRgb(0xFF0000), QRgb(0x808080)}) {
        EXPECT_TRUE(coveredBy(previewed, printed, colour, 1)) << std::hex << colour;
        EXPECT_TRUE(coveredBy(printed, previewed, colour, 1)) << std::hex << colour;
    }
}

TEST(Pages, ClosingThePreviewPrintsNothing) {
    Loaded f;
    auto sized = whenModal<QInputDialog>([](QInputDialog* d) { d->accept(); });
    auto shown = whenModal<PrintPreviewDialog>([](PrintPreviewDialog* d) {
        d->findChild<QPushButton*>(QStringLiteral("close"))->click();
    });
    f.w.action(QStringLiteral("mnuPrintPreview"))->trigger();
    EXPECT_TRUE(*sized);
    EXPECT_TRUE(*shown);
    EXPECT_TRUE(f.w.noticeText().isEmpty());
    EXPECT_TRUE(QDir(f.dir.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

TEST(Pages, ExportPictureWritesTheChosenFile) {
    Loaded f;
    const QString svg = f.dir.filePath(QStringLiteral("face.svg"));
    QString suggested;
    int suggestedWidth = 0;
    auto chosen = whenModal<ExportDialog>([&](ExportDialog* d) {
        auto* file = d->findChild<QLineEdit*>(QStringLiteral("file"));
        suggested = file->text();
        suggestedWidth = d->findChild<QSpinBox*>(QStringLiteral("width"))->value();
        file->setText(svg);
        d->findChild<QRadioButton*>(QStringLiteral("wholeFace"))->setChecked(true);
        d->findChild<QSpinBox*>(QStringLiteral("width"))->setValue(1200);
        d->findChild<QPushButton*>(QStringLiteral("export"))->click();
    });
    f.w.action(QStringLiteral("mnuExportPicture"))->trigger();
    EXPECT_TRUE(*chosen);
    EXPECT_EQ(QFileInfo(suggested).absoluteFilePath(),
              QFileInfo(f.dir.filePath(QStringLiteral("example.png"))).absoluteFilePath());
    EXPECT_EQ(suggestedWidth, f.w.viewer().picture().persistentImage().width());
    ASSERT_TRUE(QFileInfo::exists(svg));
    EXPECT_EQ(f.w.noticeText(), QStringLiteral("Saved as ") + QDir::toNativeSeparators(svg));
}

// The system's print dialog starts in landscape for the example board (twice as wide as high),
// and printing to a file there writes the fitted page.
TEST(Pages, PrintToFitPrintsWhereTheDialogSays) {
    Loaded f;
    const QString pdf = f.dir.filePath(QStringLiteral("fitted.pdf"));
    bool landscape = false;
    auto printed = whenModal<QPrintDialog>([&](QPrintDialog* d) {
        landscape = d->printer()->pageLayout().orientation() == QPageLayout::Landscape;
        auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        const int toFile = printers->findText(QStringLiteral("Print to File (PDF)"));
        ASSERT_GE(toFile, 0);
        printers->setCurrentIndex(toFile);
        d->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(pdf);
        d->accept();
    });
    f.w.action(QStringLiteral("mnuPrintToFit"))->trigger();
    EXPECT_TRUE(*printed);
    EXPECT_TRUE(landscape);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QImage page = pdfPageImage(pdf, 50);
    EXPECT_GT(page.width(), page.height());
    EXPECT_TRUE(colorNear(page, page.width() / 2, page.height() / 2, 0xFFFFFF, 0));
    EXPECT_EQ(f.w.noticeText(), QStringLiteral("Saved as ") + QDir::toNativeSeparators(pdf));
}
