/*
 * Answers print, preview and fitted-print requests by drawing the page into a PDF file. Each
 * request reaches writePage only if its own file name is set. The names are read when the request
 * arrives, so a step must set them first.
 */
#include "ScriptWindow.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace quillon::qlntool {

ScriptWindow::ScriptWindow() {
    // The callback captures this, so it must not outlive the window.
    printer = [this](const QString&, const PageDrawing& draw) -> PrintOutcome {
        if (pdfFile.isEmpty())
            return {PrintOutcome::Result::Failed, QStringLiteral("qlntool run cannot print.")};
        return writePage(pdfFile, QPageLayout::Portrait, draw);
    };
}

bool ScriptWindow::previewPage(const QString&, const PageDrawing& draw) {
    if (!previewFile.isEmpty()) {
        const PrintOutcome shown = writePage(previewFile, QPageLayout::Portrait, draw);
        if (shown.result == PrintOutcome::Result::Failed)
            showMessage(shown.detail, MessageIcon::Error);
    }
    // previewPrints alone decides the answer, whether or not a page was written.
    return previewPrints;
}

PrintOutcome ScriptWindow::printFitted(const QString&, bool landscape, bool,
                                       const FitPageDrawing& draw) {
    if (fitFile.isEmpty()) return {};
    const bool names = fitNames;
    // fitNames replaces the caller's part-names flag, while the caller's orientation is kept.
    return writePage(fitFile, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     [&](QPainter& painter) { draw(painter, names); });
}

PrintOutcome ScriptWindow::writePage(const QString& file, QPageLayout::Orientation orientation,
                                     const PageDrawing& draw) {
    QPdfWriter writer(file);
    // Page setup precedes begin so that it applies to the first page; at 1200 dpi, one inch is
    // 1200 painter units.
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(orientation);
    writer.setResolution(1200);
    QPainter painter;
    if (!painter.begin(&writer))
        return {PrintOutcome::Result::Failed,
                QStringLiteral("The file \"%1\" cannot be written.").arg(file)};
    draw(painter);
    painter.end();
    return {PrintOutcome::Result::SavedAsPdf, file};
}

}  // namespace quillon::qlntool
