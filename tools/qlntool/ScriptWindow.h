#pragma once
// The window of `qlntool run` and `render`: the recording window (what the viewer showed, and the
// answers a script gives to its prompts), with the pages and dialogs a step answers: pages and
// previews go to the PDF files a step names.
#include <QPageLayout>
#include <QString>
#include <optional>

#include "export/PageWindow.h"
#include "viewer/RecordingWindow.h"

namespace quillon::qlntool {

class ScriptWindow : public RecordingWindow, public PageWindow {
public:
    // File > Print's page goes to this PDF file, an A4 page at 1200 dpi; with none, the print
    // fails, saying so, as a window without a printer would.
    QString pdfFile;
    ScriptWindow();

    // The print preview shows its page in this PDF file, as the print would write it, and is
    // closed (not printed) unless previewPrints.
    QString previewFile;
    bool previewPrints = false;
    bool previewPage(const QString& boardFile, const PageDrawing& draw) override;
    // Print to Fit's dialog answered: the page on A4 in the orientation it starts with, to this
    // file, the parts named or not.
    QString fitFile;
    bool fitNames = false;
    PrintOutcome printFitted(const QString& boardFile, bool landscape, bool partNames,
                             const FitPageDrawing& draw) override;
    // The export's dialog answered with this choice, or cancelled.
    std::optional<PictureChoice> pictureChoice;
    std::optional<PictureChoice> askPicture(const PictureChoice&) override { return pictureChoice; }
    // What the browsing steps asked for: the read-out of the last hover step, the colour key.
    std::optional<QString> hover;
    bool colourKeyShown = false;

private:
    static PrintOutcome writePage(const QString& file, QPageLayout::Orientation orientation,
                                  const PageDrawing& draw);
};

}  // namespace quillon::qlntool
