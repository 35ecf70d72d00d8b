// The steps of qlntool run for pages and pictures beside the written print: File > Print
// Preview, Print to Fit and Export Picture, their dialogs answered by the step.
#include "RunSteps.h"

namespace quillon::qlntool {
namespace {

bool hasFile(QStringView a) {
    return !a.isEmpty();
}

// REPLY,FILE: the text typed at the size prompt, then a file.
bool replyAndFile(QStringView a) {
    const qsizetype comma = a.indexOf(u',');
    return comma >= 0 && comma + 1 < a.size();
}

void exportPicture(RunContext& c, QStringView file, Framing framing) {
    PictureChoice choice = c.pages.suggestedPicture();
    choice.file = file.toString();
    choice.request.framing = framing;
    c.window.pictureChoice = choice;
    c.pages.exportPictureCommand();
    c.window.pictureChoice.reset();
}

}  // namespace

const std::vector<StepKind>& pageStepKinds() {
    static const std::vector<StepKind> kinds = {
        // print-preview:REPLY,FILE.pdf: File > Print Preview with REPLY typed as the size; the
        // previewed page written to FILE.pdf, then the preview closed.
        {"print-preview", replyAndFile,
         [](RunContext& c, QStringView a) {
             const qsizetype comma = a.indexOf(u',');
             c.window.answers.push_back(a.left(comma).toString());
             c.window.previewFile = a.mid(comma + 1).toString();
             c.window.previewPrints = false;
             c.pages.printPreviewCommand();
         }},
        // print-fit:FILE.pdf and print-fit-names:FILE.pdf: File > Print to Fit on A4 in the
        // orientation it starts with, without or with the part names, the page written to FILE.
        {"print-fit", hasFile,
         [](RunContext& c, QStringView a) {
             c.window.fitFile = a.toString();
             c.window.fitNames = false;
             c.pages.printToFitCommand();
         }},
        {"print-fit-names", hasFile,
         [](RunContext& c, QStringView a) {
             c.window.fitFile = a.toString();
             c.window.fitNames = true;
             c.pages.printToFitCommand();
         }},
        // export-picture:FILE and export-face:FILE: File > Export Picture of the board picture as
        // it stands, or of the whole face shown fitted into it, at the picture's own pixels; the
        // format by FILE's suffix (.png, .svg or .pdf).
        {"export-picture", hasFile,
         [](RunContext& c, QStringView a) { exportPicture(c, a, Framing::View); }},
        {"export-face", hasFile,
         [](RunContext& c, QStringView a) { exportPicture(c, a, Framing::WholeFace); }},
    };
    return kinds;
}

}  // namespace quillon::qlntool
