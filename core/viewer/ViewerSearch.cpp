// The viewer's searches: the window asked for input, the search marking in the model, and the
// result shown.
#include "search/FindPrompts.h"
#include "search/NailNetSearch.h"
#include "search/PinPartSearch.h"
#include "viewer/Viewer.h"

namespace quillon {

void Viewer::showSearchOutcome(const SearchOutcome& outcome) {
    if (outcome.status) window_.setStatusText(*outcome.status);
    switch (outcome.show) {
        case SearchOutcome::Show::Nothing:
            return;
        case SearchOutcome::Show::Redraw:
            Redraw();
            return;
        case SearchOutcome::Show::Centre:
            if (bringIntoView(model_, outcome.found, picture_.Width(), picture_.Height()))
                window_.setFaceLabel(faceLabel(model_.view.side()));
            Redraw();
            return;
        case SearchOutcome::Show::Fit:
            ZoomToFit();
            return;
    }
}

void Viewer::FindPart() {
    if (!model_.loaded()) return;
    const QString typed = window_.inputBox(findPartPrompt(*model_.board), kFindPartTitle, {});
    showSearchOutcome(searchPart(model_, typed));
}

void Viewer::FindPin() {
    if (!model_.loaded()) return;
    const FindBoxes typed = window_.findDialog(kFindPinCaption, findPinPrompt(*model_.board), {});
    showSearchOutcome(searchPins(model_, typed));
}

void Viewer::FindNail() {
    if (!model_.loaded()) return;
    const FindBoxes vacant{kVacantNailBox, kVacantNailBox, kVacantNailBox};
    findNailAnswered(window_.findDialog(kFindNailCaption, findNailPrompt(*model_.board), vacant));
}

void Viewer::findNailAnswered(const FindBoxes& typed) {
    if (!model_.loaded()) return;
    showSearchOutcome(searchNails(model_, typed));
}

void Viewer::FindNet() {
    if (!model_.loaded()) return;
    findNetAnswered(window_.inputBox(findNetPrompt(*model_.board), kFindNetTitle, {}));
}

void Viewer::findNetAnswered(const QString& typed) {
    if (!model_.loaded()) return;
    showSearchOutcome(searchNet(model_, typed));
}

void Viewer::clearMarksCommand() {
    if (!model_.loaded()) return;
    clearEarlierMarks(model_);
    Redraw();
}

}  // namespace quillon
