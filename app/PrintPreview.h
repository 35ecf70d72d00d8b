#pragma once
// File > Print Preview's window: Qt's print preview of the page File > Print would print, on
// the paper of the printer it would go to, with the outline of the paper and its printable area.
#include <QDialog>

#include "viewer/WindowInterface.h"

class QPrintPreviewWidget;
class QPrinter;

namespace quillon {

class PrintPreviewDialog : public QDialog {
    Q_OBJECT
public:
    PrintPreviewDialog(QWidget* owner, QPrinter& printer, const PageDrawing& draw);
    QPrintPreviewWidget* preview() const { return preview_; }

private:
    QPrintPreviewWidget* preview_;
};

// Shows the page on the desktop's default printer's paper (or a PDF's, without a printer);
// true when the user chose Print.
bool previewPage(QWidget* owner, const PageDrawing& draw);

}  // namespace quillon
