#include "viewer/Viewer.h"

#include <QFileInfo>

#include "boardfile/BoardError.h"
#include "boardfile/BoardLoader.h"
#include "model/Rounding.h"
#include "model/ViewTransform.h"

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
    const BusyPointer busy(window_);
    const float W = picture_.Width();
    const float H = picture_.Height();
    LoadedBoard loaded = loadBoardFile(
        path, W, H, loaderSettingsOf(model_),
        [this](const QString& text) { window_.showMessage(text, MessageIcon::Error); });
    // The navigator shows the outline shrunk by a whole number; check it before anything changes.
    const float navWidth = navigator_.Width();
    const auto ratio = navWidth > 0 ? roundToInt32(W / navWidth) : std::nullopt;
    if (!ratio || *ratio == 0)
        throw BoardError(
            QStringLiteral("The board file \"%1\" cannot be shown: the window is too small "
                           "for its overview picture")
                .arg(path));

    // Everything has been read: the shown board is replaced in one step.
    model_.arrays = std::move(loaded.arrays);
    model_.centerX = loaded.centerX;
    model_.centerY = loaded.centerY;
    model_.boardWidth = loaded.boardWidth;
    model_.boardHeight = loaded.boardHeight;
    model_.zoomScale = loaded.zoomScale;
    model_.showingTop = true;
    model_.ResetMarkLists();
    window_.setFaceLabel(faceLabel(Side::Top));
    window_.setCaption(path);
    Redraw();

    // The navigator's background: the top-face outline at navigator scale, without a frame.
    window_.setNavigatorVisible(true);
    navigator_.setPicture(std::nullopt);
    navigator_.Cls();
    const auto& outline = model_.arrays->outline;
    const double k = *ratio;
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        if (outline[i].group != outline[i + 1].group) continue;
        navigator_.Line(float(outline[i].x / k), float(outline[i].y / k),
                        float(outline[i + 1].x / k), float(outline[i + 1].y / k), kOutlineColor);
    }
    model_.navigatorImage = navigator_.Image();

    window_.enableBoardCommands();
    window_.focusBoardPicture();
    window_.surfacesChanged();
}

bool Viewer::OpenBoard(const QString& path) {
    try {
        LoadBoard(path);
        return true;
    } catch (const NoOutline&) {
        return false;  // its notice has been shown
    } catch (const BoardError& e) {
        window_.showMessage(e.message(), MessageIcon::Error);
        return false;
    }
}

void Viewer::Activate() {
    if (model_.commandLine.isEmpty()) return;
    const QFileInfo info(model_.commandLine);
    if (!info.exists() || !info.isFile()) return;  // tried again at the next activation
    // Emptied before the load: a failure shows its message once, not at every activation.
    const QString path = model_.commandLine;
    model_.commandLine.clear();
    OpenBoard(path);
}

void Viewer::Redraw() {
    if (!model_.loaded()) return;
    renderer_.Redraw(model_, picture_, navigator_, window_.showPartNames());
    window_.surfacesChanged();
}

void Viewer::PanBy(float dx, float dy) {
    PanCoordinates(model_, dx, dy);
    Redraw();
}

bool Viewer::ZoomAbout(float factor, float cx, float cy) {
    return quillon::ZoomAbout(model_, factor, cx, cy);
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
    const float W = picture_.Width(), H = picture_.Height();
    ZoomAbout(ZoomToFitFactor(model_, W, H), 0, 0);
    PanBy(CentringPanX(model_, W), CentringPanY(model_, H));
}

void Viewer::TurnCommand() {
    TurnBoard(model_, picture_.Width());
    window_.setFaceLabel(faceLabel(model_.side()));
    Redraw();
}

void Viewer::RotateCommand() {
    RotateBoard(model_);
    ZoomToFit();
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
