#pragma once
// File > Print Preview, Print to Fit and Export Picture: the commands on the viewer's board,
// beside the written Print, which none of them changes. They read the board, its view and its
// marks as they stand and change nothing of them.
#include <QDate>
#include <QString>
#include <functional>

#include "export/PageWindow.h"

namespace quillon {

class Viewer;

class PageCommands {
public:
    // today dates the fitted page's title.
    PageCommands(const Viewer& viewer, WindowInterface& window, PageWindow& pages,
                 std::function<QDate()> today = &QDate::currentDate);

    // The print's size prompt, then the page File > Print prints at that size, previewed; from
    // the preview, Print prints it as File > Print does.
    void printPreviewCommand();
    // The outline and part boxes of the face shown fitted to the paper chosen in the print
    // dialog (landscape to start with for a board wider than high), under a title line.
    void printToFitCommand();
    // The board picture, or the whole face, as a PNG, SVG or PDF file the user chooses.
    void exportPictureCommand();

    // Writes the picture; the empty text when written, else the message for the user.
    QString exportPicture(const PictureChoice& choice) const;
    // What the export suggests: a PNG of the view named after the board file, beside it, of the
    // board picture's own pixels.
    PictureChoice suggestedPicture() const;

private:
    const Viewer& viewer_;
    WindowInterface& window_;
    PageWindow& pages_;
    std::function<QDate()> today_;
};

}  // namespace quillon
