// The viewer's pointer operations: the events of the board picture handed to the mouse tools,
// and the picks and the nail detail they call.
#include "interaction/NailDetail.h"
#include "interaction/Pick.h"
#include "viewer/Viewer.h"

namespace quillon {

void Viewer::MouseDown(int button, float x, float y) {
    if (model_.loaded()) mouseTools_.MouseDown(button, x, y);
}

void Viewer::MouseMove(int buttons, float x, float y) {
    if (model_.loaded()) mouseTools_.MouseMove(buttons, x, y);
}

void Viewer::MouseUp(int button, float x, float y) {
    if (model_.loaded()) mouseTools_.MouseUp(button, x, y);
}

void Viewer::DblClick() {
    if (model_.loaded()) mouseTools_.DblClick();
}

void Viewer::MouseWheel(float x, float y, int angle) {
    if (model_.loaded()) mouseTools_.MouseWheel(x, y, angle);
}

void Viewer::ReportPinOrNailAt(float px, float py) {
    if (const auto readOut = quillon::ReportPinOrNailAt(model_, px, py))
        window_.setStatusText(*readOut);
}

void Viewer::ReportPartAt(float px, float py) {
    if (const auto readOut = quillon::ReportPartAt(model_, px, py)) window_.setStatusText(*readOut);
}

void Viewer::ClearNailMarks() {
    if (model_.loaded()) model_.marks.ClearNailMarks(*model_.board, model_.settings);
}

void Viewer::ShowNailDetail() {
    if (const auto detail = nailDetailOf(model_)) window_.showNailDetail(*detail);
}

void Viewer::pictureChanged() {
    window_.surfacesChanged();
}

}  // namespace quillon
