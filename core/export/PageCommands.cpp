/*
 * Runs the preview, fitted print and picture export from start to outcome. Each command first
 * returns if no board is loaded, then collects what it needs from the viewer, asks the user
 * through a window interface, and reports the result there. The viewer is held as const, and the
 * drawing itself is handed on as a callback or left to writePicture.
 */
#include "export/PageCommands.h"

#include <QDir>
#include <QFileInfo>

#include "export/ExportScene.h"
#include "export/FitPage.h"
#include "export/PictureFile.h"
#include "print/PrintPage.h"
#include "print/PrintedBoard.h"
#include "viewer/PrintSize.h"
#include "viewer/Viewer.h"

namespace quillon {

PageCommands::PageCommands(const Viewer& viewer, WindowInterface& window, PageWindow& pages,
                           std::function<QDate()> today)
    : viewer_(viewer), window_(window), pages_(pages), today_(std::move(today)) {}

void PageCommands::printPreviewCommand() {
    if (!viewer_.model().loaded()) return;
    const PrintedBoard board = printedBoardOf(viewer_.model());
    const std::optional<float> s = askPrintSize(window_, board);
    if (!s) return;
    // The size is copied but the board is held by reference, so the callback must not be used
    // after this command returns. Preview and print share it and so draw the same page.
    const PageDrawing draw = [&board, size = *s](QPainter& painter) {
        drawPrintedPage(painter, board, size);
    };
    // Closing the preview without choosing Print ends the command with no outcome shown.
    if (!pages_.previewPage(viewer_.boardPath(), draw)) return;
    showPrintOutcome(window_, window_.printPage(viewer_.boardPath(), draw));
}

void PageCommands::printToFitCommand() {
    const BoardModel& model = viewer_.model();
    if (!model.loaded()) return;
    const PrintedBoard board = printedBoardOf(model);
    // The title takes face and zoom scale from the same model as the printed board, so the scale
    // it states matches the lines.
    const FitTitle title{QFileInfo(viewer_.boardPath()).fileName(), model.view.side(), today_(),
                         model.view.zoomScale};
    const PrintOutcome outcome = pages_.printFitted(
        viewer_.boardPath(), fitsLandscape(board), viewer_.showPartNames(),
        [&](QPainter& painter, bool partNames) { printFitPage(painter, board, title, partNames); });
    showPrintOutcome(window_, outcome);
}

PictureChoice PageCommands::suggestedPicture() const {
    const QFileInfo board(viewer_.boardPath());
    // Without a board path the suggestion is board.png in the home folder. For a board
    // /work/a.b.qln it is /work/a.b.png, as only the last suffix is dropped.
    const QString folder = board.fileName().isEmpty() ? QDir::homePath() : board.absolutePath();
    const QString name =
        board.completeBaseName().isEmpty() ? QStringLiteral("board") : board.completeBaseName();
    PictureChoice choice;
    choice.file = QDir(folder).filePath(name + QStringLiteral(".png"));
    choice.request.face = viewer_.model().view.side();
    choice.request.pixels = viewer_.picture().persistentImage().size();
    return choice;
}

QString PageCommands::exportPicture(const PictureChoice& choice) const {
    // The scene may refer to the viewer's own model instead of a copy, so it is kept only for this
    // call.
    const ExportScene scene(viewer_.model(), viewer_.picture(), choice.request);
    return writePicture(choice.file, scene, lookOf(viewer_.picture()), viewer_.showPartNames());
}

void PageCommands::exportPictureCommand() {
    if (!viewer_.model().loaded()) return;
    const std::optional<PictureChoice> choice = pages_.askPicture(suggestedPicture());
    if (!choice) return;
    window_.setBusy(true);
    const QString error = exportPicture(*choice);
    // Failures come back as text, so the busy state ends here for both outcomes, before any
    // message is shown.
    window_.setBusy(false);
    if (!error.isEmpty()) {
        window_.showMessage(error, MessageIcon::Error);
        return;
    }
    window_.setNoticeText(
        QStringLiteral("Saved as %1").arg(QDir::toNativeSeparators(choice->file)));
}

}  // namespace quillon
