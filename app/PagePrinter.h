#pragma once
// Printing one page with Qt's print support: on the desktop's default printer with no dialog, or,
// where there is none, as a PDF file the user names.
#include "viewer/WindowInterface.h"

class QWidget;

namespace quillon {

// The window's side of File > Print (WindowInterface::printPage); owner parents the dialogs.
PrintOutcome printPage(QWidget* owner, const QString& boardFile, const PageDrawing& draw);

}  // namespace quillon
