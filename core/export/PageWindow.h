#pragma once
// What the commands of pages and pictures need of the window, beside WindowInterface: the print
// preview, the system's print dialog and the export's choices. The real window implements it
// with Qt's print support and dialogs; qlntool with files a script names.
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

#include "export/ExportScene.h"
#include "viewer/WindowInterface.h"

class QPainter;

namespace quillon {

// The page of Print to Fit for the paper chosen: drawn onto a painter whose origin is the
// printable area's corner, with the part names or without.
using FitPageDrawing = std::function<void(QPainter&, bool partNames)>;

// What to export, and where to.
struct PictureChoice {
    QString file;  // the suffix names the format: .png, .svg or .pdf
    PictureRequest request;
};

class PageWindow {
public:
    virtual ~PageWindow() = default;

    // Shows the page as WindowInterface::printPage would print it, on the paper of that printer,
    // until the user closes the preview or chooses Print; true for Print.
    virtual bool previewPage(const QString& boardFile, const PageDrawing& draw) = 0;
    // The system's print dialog (printer, paper, orientation, and whether to name the parts),
    // starting in landscape when asked, then the page for the paper chosen, printed. NotPrinted
    // when the user cancels.
    virtual PrintOutcome printFitted(const QString& boardFile, bool landscape, bool partNames,
                                     const FitPageDrawing& draw) = 0;
    // The export's choices, starting from suggested; none when the user cancels.
    virtual std::optional<PictureChoice> askPicture(const PictureChoice& suggested) = 0;
};

}  // namespace quillon
