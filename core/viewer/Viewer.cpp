#include "viewer/Viewer.h"

#include "boardfile/BoardError.h"
#include "boardfile/BoardLoader.h"
#include "boardfile/BoardPath.h"
#include "display/Navigator.h"
#include "files/ReloadView.h"
#include "model/Rounding.h"
#include "model/ViewTransform.h"
#include "viewer/LoadFailure.h"

namespace quillon {
namespace {

// The hourglass for as long as a load runs, however it ends.
class BusyPointer {
public:
    explicit BusyPointer(WindowInterface& w) : w_(w) { w_.setBusy(true); }
    ~BusyPointer() { w_.setBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    WindowInterface& w_;
};

}  // namespace

Viewer::Viewer(WindowInterface& window) : window_(window) {}

void Viewer::LoadBoard(const QString& path) {
    readAndShow(path, false);
}

void Viewer::readAndShow(const QString& path, bool reload) {
    const BusyPointer busy(window_);
    showLoadedBoard(path, loadBoardFile(path, picture_.Width(), picture_.Height(), model_.settings),
                    reload);
}

void Viewer::showLoadedBoard(const QString& path, LoadedBoard loaded, bool reload) {
    const float W = picture_.Width();
    // The navigator shows the outline shrunk by a whole number; check it before anything changes.
    const float navWidth = navigator_.Width();
    const auto ratio = navWidth > 0 ? roundToInt32(W / navWidth) : std::nullopt;
    if (!ratio || *ratio == 0)
        throw BoardError(
            QStringLiteral("The board file \"%1\" cannot be shown: the window is too small "
                           "for its overview picture")
                .arg(shownBoardPath(path)));

    // Everything has been read. The notices of empty results first, then the shown board is
    // replaced in one step.
    const bool keepView = reload && model_.loaded() && keepsView(model_.view, loaded.view);
    const ViewState shownView = model_.view;
    for (const QString& notice : loaded.notices) window_.showMessage(notice, MessageIcon::Error);
    forgetBoardLists();
    model_.board = std::move(loaded.board);
    model_.view = loaded.view;
    // The navigator's background shows the outline as the load framed it.
    std::vector<OutlinePoint> framedOutline;
    if (keepView) {
        framedOutline = model_.board->outline;
        restoreView(*model_.board, model_.view, shownView, picture_.Width());
    }
    model_.marks.ResetMarkLists();
    // The read-out and the notice told of the board shown before: they go with it.
    window_.setStatusText(QString());
    window_.setNoticeText(QString());
    window_.setFaceLabel(faceLabel(model_.view.side()));
    window_.setCaption(shownBoardPath(path));
    boardFile_ = path;
    Redraw();

    // The navigator's background: the top-face outline at navigator scale, without a frame until
    // the next redraw draws one.
    window_.setNavigatorVisible(true);
    navigatorImage_ = paintNavigatorBackground(keepView ? framedOutline : model_.board->outline,
                                               *ratio, navigator_);

    window_.enableBoardCommands();
    window_.focusBoardPicture();
    window_.surfacesChanged();
    window_.boardReplaced();
    window_.boardShown(path);
}

bool Viewer::openBoard(const QString& path) {
    return loadTold(path, false);
}

bool Viewer::loadTold(const QString& path, bool reload) {
    const auto failure = tryLoadStep(path, [&] { readAndShow(path, reload); });
    if (failure && !failure->cancelled) window_.showMessage(failure->message, MessageIcon::Error);
    return !failure;
}

void Viewer::Redraw() {
    if (!model_.loaded()) return;
    // The records' pixels for the picture as it is (made again after a load or a resize).
    setDeviceFrame(*model_.board, model_.view, {picture_.deviceGrid(), model_.settings.pinSize});
    renderer_.Redraw(model_, showPartNames_, picture_, navigator_, navigatorImage_);
    window_.surfacesChanged();
}

void Viewer::PanBy(float dx, float dy) {
    if (!model_.loaded()) return;
    panCoordinates(*model_.board, model_.view, dx, dy);
    Redraw();
}

bool Viewer::ZoomAbout(float factor, float cx, float cy) {
    if (!model_.loaded()) return false;
    return quillon::ZoomAbout(*model_.board, model_.view, factor, cx, cy);
}

void Viewer::ZoomInStep() {
    ZoomAbout(2, picture_.Width() / 2, picture_.Height() / 2);
    Redraw();
}

void Viewer::ZoomOutStep() {
    ZoomAbout(0.5f, picture_.Width() / 2, picture_.Height() / 2);
    Redraw();
}

void Viewer::ZoomToFit() {
    if (!model_.loaded()) return;
    // ZoomAbout (fit factor, 0, 0), then the pan that centres the board, in one walk.
    applyViewSteps(*model_.board, model_.view,
                   fitSteps(model_.view, picture_.Width(), picture_.Height()));
    Redraw();
}

void Viewer::turnCommand() {
    if (!model_.loaded()) return;
    TurnBoard(*model_.board, model_.view, picture_.Width());
    window_.setFaceLabel(faceLabel(model_.view.side()));
    Redraw();
}

void Viewer::rotateCommand() {
    if (!model_.loaded()) return;
    RotateBoard(*model_.board, model_.view);
    ZoomToFit();
}

void Viewer::toggleNavigator() {
    if (!model_.loaded()) return;
    window_.setNavigatorVisible(!window_.navigatorVisible());
}

void Viewer::PaintStartupLogo(const QImage& logo) {
    // The logo's natural size in hundredths of a millimetre, from its pixels at 96 dpi.
    const double pw = logo.width() * 2540.0 / 96.0;
    const double ph = logo.height() * 2540.0 / 96.0;
    const auto mode = picture_.scaleMode();
    picture_.setScaleMode(DrawingSurface::ScaleMode::Millimetres);
    const double sw = picture_.ScaleWidth(), sh = picture_.ScaleHeight();
    picture_.PaintPicture(logo,
                          QRectF((sw * 100 - pw) / 200, (sh * 100 - ph) / 200, pw / 100, ph / 100));
    picture_.setScaleMode(mode);
    window_.surfacesChanged();
}

}  // namespace quillon
