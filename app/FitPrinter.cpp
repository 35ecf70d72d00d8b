/*
 * Prints one page drawn by the caller, or saves it as a PDF, once the user has settled the details
 * in the print dialog. The QPrinter is prepared first and lent to the dialog, which writes the
 * user's choices back into it; the steps after that go by the printer and the check box, not by
 * the arguments.
 */
#include "FitPrinter.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>

#include "PagePrinter.h"
#include "Trace.h"

namespace quillon {

PrintOutcome printFitted(QWidget* owner, const QString& boardFile, bool landscape, bool partNames,
                         const FitPageDrawing& draw) {
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, QPrinterInfo::defaultPrinterName());
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QFileInfo board(boardFile);
    // The title keeps the suffix and the suggested PDF name drops it: main.v2.brd is titled
    // main.v2.brd and saved as main.v2-fit.pdf.
    const QString title = board.fileName();
    printer.setDocName(title);
    // Without a printer the dialog prints to a file: beside the board, named after it.
    if (printer.outputFormat() == QPrinter::PdfFormat && !board.completeBaseName().isEmpty())
        printer.setOutputFileName(
            board.absoluteDir().filePath(board.completeBaseName() + QStringLiteral("-fit.pdf")));

    QPrintDialog dialog(&printer, owner);
    dialog.setObjectName(QStringLiteral("PrintToFitDialog"));
    dialog.setWindowTitle(QStringLiteral("Print to Fit"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    auto* page = new QWidget;
    page->setWindowTitle(QStringLiteral("Page"));
    auto* names = new QCheckBox(QStringLiteral("Print the part &names"), page);
    names->setObjectName(QStringLiteral("partNames"));
    names->setChecked(partNames);
    (new QVBoxLayout(page))->addWidget(names);
    qobject_cast<QVBoxLayout*>(page->layout())->addStretch(1);
    dialog.setOptionTabs({page});
    traceWhenActive(dialog, QStringLiteral("dialog: Print to Fit"));
    if (dialog.exec() != QDialog::Accepted) return {};

    const bool named = names->isChecked();
    const PageDrawing drawPage = [&](QPainter& painter) { draw(painter, named); };
    // Tested again because the user may have switched between a printer and a file in the dialog.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const QString file = printer.outputFileName();
        if (file.isEmpty()) return {};
        return savePdfWith(printer, file, title, drawPage);
    }
    // One copy rendered; the print system makes the others.
    const int copies = printer.copyCount();
    // The count is read before this line overwrites it: for 3 copies the printer is set to 1 and
    // sendPage() is told 3.
    printer.setCopyCount(1);
    return sendPage(printer, title, drawPage, copies);
}

}  // namespace quillon
