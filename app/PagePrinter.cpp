/*
 * Sends one page to the default printer or, when there is none and the user agrees, writes it to a
 * PDF. printPage picks the way, and both ways draw the page through renderPage into a temporary
 * file first, so that a failed drawing reaches neither the printer nor the user's file. Failures
 * come back as an outcome with the text to show. The printer handed in is changed along the way:
 * its document name and output file stay set afterwards.
 */
#include "PagePrinter.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include "PrintSystem.h"
#include "Trace.h"

namespace quillon {
namespace {

const QString kTitle = QStringLiteral("Quillon");

PrintOutcome failed(const QString& text) {
    return {PrintOutcome::Result::Failed, text};
}

// Renders the page through the printer into a file of its own (a PDF, whichever the printer's
// engine), so that what is sent or saved is known to be whole.
QString renderPage(QPrinter& printer, const QString& file, const PageDrawing& draw) {
    // The name has to be set before begin(), which starts the output.
    printer.setOutputFileName(file);
    QPainter painter;
    if (!painter.begin(&printer)) return QStringLiteral("the page could not be started");
    draw(painter);
    // Ending the painter finishes the file, so a late failure, such as a full disk, can first show
    // here. An empty return means success.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return QStringLiteral("the page could not be finished");
    return QString();
}

}  // namespace

void preparePrinter(QPrinter& printer, const QString& printerName) {
    if (printerName.isEmpty())
        printer.setOutputFormat(QPrinter::PdfFormat);
    else
        printer.setPrinterName(printerName);
}

// Qt's print support hands a job to CUPS and ignores its answer. So the job is rendered by the
// printer's own engine (its paper, margins and resolution) into a file, and that file is handed
// to the print system here, whose answer is known.
PrintOutcome sendPage(QPrinter& printer, const QString& title, const PageDrawing& draw,
                      int copies) {
    const QString printerName = printer.printerName();
    printer.setDocName(title);
    // Without a ".pdf" suffix the printer keeps its own engine and page layout.
    QTemporaryFile job(QDir::tempPath() + QStringLiteral("/quillon-print-XXXXXX"));
    if (!job.open())
        return failed(QStringLiteral("The page could not be printed on %1: no temporary file "
                                     "could be made (%2).")
                          .arg(printerName, job.errorString()));
    // Closing gives up the handle but keeps the file, which the printer then writes by name. It is
    // removed when job goes out of scope, so submitPrintJob has to run before this function
    // returns.
    job.close();
    const QString renderError = renderPage(printer, job.fileName(), draw);
    if (!renderError.isEmpty())
        return failed(QStringLiteral("The page could not be printed on %1: %2.")
                          .arg(printerName, renderError));
    // The paper goes along by its key, such as "A4", and becomes the job's media option; an empty
    // key leaves that option out. Copies are left to the print system too.
    const QString refused = submitPrintJob(printerName, job.fileName(), title,
                                           printer.pageLayout().pageSize().key(), copies);
    if (!refused.isEmpty())
        return failed(
            QStringLiteral("The page could not be printed on %1: %2.").arg(printerName, refused));
    return {PrintOutcome::Result::Sent, printerName};
}

namespace {

PrintOutcome printOn(const QString& printerName, const QString& title, const PageDrawing& draw) {
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, printerName);
    return sendPage(printer, title, draw);
}

// "/work/main.v2.brd" gives "/work/main.v2.pdf", since just the last suffix is dropped. With no
// board file the result is "board.pdf" in the home folder; a file named ".brd" has no base name
// and gives "board.pdf" beside it.
QString suggestedPdf(const QString& boardFile) {
    const QFileInfo board(boardFile);
    const QString folder = boardFile.isEmpty() ? QDir::homePath() : board.absolutePath();
    const QString name =
        board.completeBaseName().isEmpty() ? QStringLiteral("board") : board.completeBaseName();
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

QString askPdfFile(QWidget* owner, const QString& boardFile) {
    QFileDialog dialog(owner, QStringLiteral("Save the page as PDF"));
    traceWhenActive(dialog, QStringLiteral("dialog: save pdf"));
    dialog.setObjectName(QStringLiteral("SavePdfDialog"));
    // Set ahead of the other properties, as Qt asks for this option.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("PDF files (*.pdf)"));
    // A name typed without a suffix, such as "page", comes back as "page.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    const QString suggestion = suggestedPdf(boardFile);
    dialog.setDirectory(QFileInfo(suggestion).absolutePath());
    dialog.selectFile(QFileInfo(suggestion).fileName());
    // The empty text stands for a cancelled dialog, and printPage then stops without an error.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}

// The page as the PDF a printer with the desktop's default paper would be sent.
PrintOutcome saveAsPdf(const QString& path, const QString& title, const PageDrawing& draw) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    return savePdfWith(printer, path, title, draw);
}

}  // namespace

PrintOutcome savePdfWith(QPrinter& printer, const QString& path, const QString& title,
                         const PageDrawing& draw) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setDocName(title);
    QTemporaryFile rendered(QDir::tempPath() + QStringLiteral("/quillon-page-XXXXXX.pdf"));
    QString error;
    if (!rendered.open()) {
        error = rendered.errorString();
    } else {
        // The renderer writes the file by name; the open() further down reopens the same file to
        // read it from its start.
        rendered.close();
        error = renderPage(printer, rendered.fileName(), draw);
    }
    // Each step runs only while error is empty, so the message names the first failure.
    if (error.isEmpty() && !rendered.open()) error = rendered.errorString();
    if (error.isEmpty()) {
        // QSaveFile replaces path at commit(). On a short write or an error it is dropped
        // uncommitted, and a file already at path stays as it was.
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(rendered.readAll()) != rendered.size() ||
            !out.commit())
            error = out.errorString();
    }
    if (!error.isEmpty())
        return failed(QStringLiteral("The PDF file %1 could not be written: %2.")
                          .arg(QDir::toNativeSeparators(path), error));
    return {PrintOutcome::Result::SavedAsPdf, QDir::toNativeSeparators(path)};
}

PrintOutcome printPage(QWidget* owner, const QString& boardFile, const PageDrawing& draw) {
    const QString title = QFileInfo(boardFile).fileName();
    const QString printerName = QPrinterInfo::defaultPrinterName();
    // A failure on a named printer is returned as it is; the PDF is offered only when no default
    // printer is found.
    if (!printerName.isEmpty()) return printOn(printerName, title, draw);

    const QString question =
        noDefaultPrinterReason() + QStringLiteral("\n\nSave the page as a PDF file instead?");
    QMessageBox box(QMessageBox::Question, kTitle, question, QMessageBox::Yes | QMessageBox::No,
                    owner);
    traceWhenActive(box, QStringLiteral("question: ") + question);
    box.setDefaultButton(QMessageBox::Yes);
    // No, Esc and a cancelled file dialog return the default PrintOutcome, not one made by
    // failed().
    if (box.exec() != QMessageBox::Yes) return {};
    const QString path = askPdfFile(owner, boardFile);
    if (path.isEmpty()) return {};
    return saveAsPdf(path, title, draw);
}

}  // namespace quillon
