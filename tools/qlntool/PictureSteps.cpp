// The board picture's steps of qlntool run: the picture laid out at another size, as the window
// does when it is resized or maximised (the board redrawn at the new size, its view kept), and
// the picture written to an image file, to compare with what a window shows.
#include <QImage>

#include "RunSteps.h"

namespace quillon::qlntool {
namespace {

// "W,H": a picture size in twips, both greater than 0.
std::optional<std::pair<float, float>> pictureSize(QStringView text) {
    const auto p = parsePair(text);  // finite
    if (!p || !(p->first > 0) || !(p->second > 0)) return std::nullopt;
    return p;
}

}  // namespace

const std::vector<StepKind>& pictureStepKinds() {
    static const std::vector<StepKind> kinds = {
        // resize:W,H: the board picture W x H twips, redrawn with the view kept.
        {"resize", [](QStringView a) { return pictureSize(a).has_value(); },
         [](RunContext& c, QStringView a) {
             const auto size = pictureSize(a);
             c.viewer.picture().setOuterSize(size->first, size->second);
             c.viewer.Redraw();
         }},
        // save-picture:FILE.png: the board picture as it stands, one pixel a pixel. A file that
        // cannot be written is a message.
        {"save-picture", [](QStringView a) { return !a.isEmpty(); },
         [](RunContext& c, QStringView a) {
             const QString file = a.toString();
             if (!c.viewer.picture().copyImage().save(file, "PNG"))
                 c.window.showMessage(
                     QStringLiteral("The file \"%1\" cannot be written.").arg(file),
                     MessageIcon::Error);
         }},
    };
    return kinds;
}

}  // namespace quillon::qlntool
