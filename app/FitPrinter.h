#pragma once
// File > Print to Fit's window side: the system's print dialog (printer, paper, orientation,
// copies, and whether to name the parts), then the page for the paper chosen, printed, or saved
// where the dialog prints to a file.
#include "export/PageWindow.h"

class QWidget;

namespace quillon {

PrintOutcome printFitted(QWidget* owner, const QString& boardFile, bool landscape, bool partNames,
                         const FitPageDrawing& draw);

}  // namespace quillon
