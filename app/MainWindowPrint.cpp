// The window's printer: WindowInterface::printPage, with Qt's print support (PagePrinter.h).
#include "MainWindow.h"
#include "PagePrinter.h"

namespace quillon {

PrintOutcome MainWindow::printPage(const QString& boardFile, const PageDrawing& draw) {
    return quillon::printPage(this, boardFile, draw);
}

}  // namespace quillon
