// The window's side of Print Preview, Print to Fit and Export Picture (PageWindow).
#include "ExportDialog.h"
#include "FitPrinter.h"
#include "MainWindow.h"
#include "PrintPreview.h"

namespace quillon {

bool MainWindow::previewPage(const QString&, const PageDrawing& draw) {
    return quillon::previewPage(this, draw);
}

PrintOutcome MainWindow::printFitted(const QString& boardFile, bool landscape, bool partNames,
                                     const FitPageDrawing& draw) {
    return quillon::printFitted(this, boardFile, landscape, partNames, draw);
}

std::optional<PictureChoice> MainWindow::askPicture(const PictureChoice& suggested) {
    return quillon::askPicture(this, suggested);
}

}  // namespace quillon
