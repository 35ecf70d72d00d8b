#pragma once
// The viewer: owns the one board model and the two drawing surfaces, and carries out the named
// operations on them. It talks to its window only through WindowInterface.
#include <QImage>
#include <QString>

#include "model/BoardModel.h"
#include "display/BoardRenderer.h"
#include "display/DrawingSurface.h"
#include "viewer/WindowInterface.h"

namespace quillon {

class Viewer {
public:
    explicit Viewer(WindowInterface& window);

    BoardModel& model() { return model_; }
    const BoardModel& model() const { return model_; }
    DrawingSurface& picture() { return picture_; }      // Picture1
    DrawingSurface& navigator() { return navigator_; }  // picNavigate

    // Reads the board, fits and centres it, draws it and enables the board commands. Throws
    // BoardError; a load that fails changes nothing of the model or the screen.
    void LoadBoard(const QString& path);
    // LoadBoard for a user's request: a failure is shown as a message naming the file, and the
    // board shown before stays. Returns whether the board was loaded.
    bool OpenBoard(const QString& path);
    // The window became active: loads the command-line board once it exists.
    void Activate();

    void Redraw();
    void PanBy(float dx, float dy);
    bool ZoomAbout(float factor, float cx, float cy);
    void ZoomInStep();
    void ZoomOutStep();
    void ZoomToFit();
    void TurnCommand();    // TurnBoard, then Redraw
    void RotateCommand();  // RotateBoard, then ZoomToFit

    // The logo at its natural size, centred in the empty board picture.
    void PaintStartupLogo(const QImage& logo);

private:
    void paintNavigatorBackground();

    WindowInterface& window_;
    BoardModel model_;
    DrawingSurface picture_;
    DrawingSurface navigator_;
    BoardRenderer renderer_;
};

}  // namespace quillon
