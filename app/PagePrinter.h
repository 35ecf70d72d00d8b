#pragma once
// Printing one page with Qt's print support: on the desktop's default printer with no dialog, or,
// where there is none, as a PDF file the user names.
#include "viewer/WindowInterface.h"

class QPrinter;
class QWidget;

namespace quillon {

// The window's side of File > Print (WindowInterface::printPage); owner parents the dialogs.
PrintOutcome printPage(QWidget* owner, const QString& boardFile, const PageDrawing& draw);

// A printer set up as File > Print's: the named printer with its own paper and margins, or,
// with no name, a PDF on the desktop's default paper.
void preparePrinter(QPrinter& printer, const QString& printerName);
// The page rendered once by the printer's own engine and handed to the print system in that many
// copies; its answer is told: Sent, or Failed with the message for the user.
PrintOutcome sendPage(QPrinter& printer, const QString& title, const PageDrawing& draw,
                      int copies = 1);
// The page as a PDF on the printer's paper, written to path whole or not at all.
PrintOutcome savePdfWith(QPrinter& printer, const QString& path, const QString& title,
                         const PageDrawing& draw);

}  // namespace quillon
