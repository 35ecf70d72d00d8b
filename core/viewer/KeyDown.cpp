// The main window's key table: each key the viewer operation it names.
#include "viewer/Viewer.h"

namespace quillon {

void Viewer::KeyDown(Key key) {
    // Without a loaded board every key is ignored, even the navigator toggle.
    if (!model_.loaded()) return;
    // A tenth of the picture's outer size, in single precision.
    const float W10 = picture_.Width() / 10.0f;
    // Width and height are divided separately, so a picture of 9000 by 6000 pans 900 sideways but
    // 600 up or down.
    const float H10 = picture_.Height() / 10.0f;
    switch (key) {
        // Left and Up pass positive steps, Right and Down negative ones, each along a single axis;
        // swapping a sign would reverse that arrow.
        case Key::Left:
            PanBy(W10, 0);
            break;
        case Key::Up:
            PanBy(0, H10);
            break;
        case Key::Right:
            PanBy(-W10, 0);
            break;
        case Key::Down:
            PanBy(0, -H10);
            break;
        case Key::Equal:
            ZoomInStep();
            break;
        case Key::Minus:
            ZoomOutStep();
            break;
        case Key::Space:
            turnCommand();
            break;
        case Key::Escape:
            clearMarksCommand();
            break;
        case Key::A:
            FindNail();
            break;
        case Key::C:
            FindPart();
            break;
        case Key::N:
            FindNet();
            break;
        case Key::P:
            FindPin();
            break;
        case Key::R:
            rotateCommand();
            break;
        case Key::Z:
            ZoomToFit();
            break;
        case Key::F3:
            toggleNavigator();
            break;
        // The keypad keys are accepted but do nothing here; zooming by step answers to Equal and
        // Minus alone.
        case Key::KeypadPlus:
        case Key::KeypadMinus:
            break;
    }
}

}  // namespace quillon
