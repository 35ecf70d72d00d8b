// The viewer's searches: the window asked for input, the search marking in the model, what it
// found listed, and the result shown.
#include "search/FindPrompts.h"
#include "search/NailNetSearch.h"
#include "search/PinPartSearch.h"
#include "viewer/Viewer.h"

namespace quillon {

// Shared last step of the four searches and of selectHit. The status text is set before the
// switch, so an outcome that shows Nothing can still change the read-out, and one without a status
// leaves the earlier read-out in place.
void Viewer::showSearchOutcome(const SearchOutcome& outcome) {
    if (outcome.status) window_.setStatusText(*outcome.status);
    switch (outcome.show) {
        case SearchOutcome::Show::Nothing:
            return;
        case SearchOutcome::Show::Redraw:
            Redraw();
            return;
        case SearchOutcome::Show::Centre:
            // The face label is rewritten only when bringIntoView returns true; the redraw follows
            // either way.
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
    // A cancelled box returns the empty text, so searchPart gets the same input for a cancel as
    // for OK on an empty box.
    const QString typed = window_.searchInputBox(findPartPrompt(*model_.board), kFindPartTitle,
                                                 suggestionsFor(NameKind::Part));
    const SearchOutcome outcome = searchPart(model_, typed);
    // An empty answer leaves the notice and the hits panel as they were, yet the outcome is still
    // shown below.
    answerSearch(partSearchAnswer(model_, typed, outcome));
    showSearchOutcome(outcome);
}

void Viewer::FindPin() {
    if (!model_.loaded()) return;
    const FindBoxes typed = window_.searchFindDialog(kFindPinCaption, findPinPrompt(*model_.board),
                                                     {}, suggestionsFor(NameKind::Pin));
    const SearchOutcome outcome = searchPins(model_, typed);
    answerSearch(pinSearchAnswer(model_, typed, outcome));
    showSearchOutcome(outcome);
}

void Viewer::FindNail() {
    if (!model_.loaded()) return;
    // Unlike FindPin, whose boxes start empty, all three boxes start with kVacantNailBox, and a
    // box the user leaves alone reaches searchNails with that text.
    const FindBoxes vacant{kVacantNailBox, kVacantNailBox, kVacantNailBox};
    findNailAnswered(window_.searchFindDialog(kFindNailCaption, findNailPrompt(*model_.board),
                                              vacant, suggestionsFor(NameKind::Nail)));
}

void Viewer::findNailAnswered(const FindBoxes& typed) {
    if (!model_.loaded()) return;
    const SearchOutcome outcome = searchNails(model_, typed);
    answerSearch(nailSearchAnswer(model_, typed, outcome));
    showSearchOutcome(outcome);
}

void Viewer::FindNet() {
    if (!model_.loaded()) return;
    findNetAnswered(window_.searchInputBox(findNetPrompt(*model_.board), kFindNetTitle,
                                           suggestionsFor(NameKind::Net)));
}

// Tests for a board itself, so it does not rely on FindNet having done so.
void Viewer::findNetAnswered(const QString& typed) {
    if (!model_.loaded()) return;
    const SearchOutcome outcome = searchNet(model_, typed);
    answerSearch(netSearchAnswer(model_, typed, outcome));
    showSearchOutcome(outcome);
}

// Changes the marks in the model but not hits_, so rows of the hits panel can still be selected
// afterwards.
void Viewer::clearMarksCommand() {
    if (!model_.loaded()) return;
    clearEarlierMarks(model_);
    Redraw();
}

}  // namespace quillon
