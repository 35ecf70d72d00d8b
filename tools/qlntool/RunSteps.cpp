/*
 * Turns step arguments such as "pan:1,2" into calls on the viewer and its window. planSteps passes
 * each argument to findStep, which looks its name up in the tables joined by allStepKinds and lets
 * the entry's accepts judge the rest. The caller runs the resulting plan later with a RunContext,
 * so a malformed step is refused before the first one runs. The run functions rely on that check
 * and parse their argument again without testing it.
 */
#include "RunSteps.h"

#include <QGuiApplication>
#include <QPalette>
#include <cmath>

#include "display/PictureLook.h"
#include "viewer/WindowLayout.h"

namespace quillon::qlntool {

std::optional<std::pair<float, float>> parsePair(QStringView text) {
    const qsizetype comma = text.indexOf(u',');
    if (comma < 0) return std::nullopt;
    bool okX = false, okY = false;
    const float x = text.left(comma).toFloat(&okX);
    const float y = text.mid(comma + 1).toFloat(&okY);
    // "inf" and "nan" read as numbers; a step with one would make every coordinate NaN.
    if (!okX || !okY || !std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    return std::pair{x, y};
}

bool isPair(QStringView text) {
    return parsePair(text).has_value();
}

const std::vector<StepKind>& stepKinds() {
    static const std::vector<StepKind> kinds = {
        {"zoom-in", nullptr, [](RunContext& c, QStringView) { c.viewer.ZoomInStep(); }},
        {"zoom-out", nullptr, [](RunContext& c, QStringView) { c.viewer.ZoomOutStep(); }},
        {"fit", nullptr, [](RunContext& c, QStringView) { c.viewer.ZoomToFit(); }},
        {"turn", nullptr, [](RunContext& c, QStringView) { c.viewer.turnCommand(); }},
        {"rotate", nullptr, [](RunContext& c, QStringView) { c.viewer.rotateCommand(); }},
        // print:REPLY,FILE.pdf: File > Print with REPLY typed as the size, the page written to
        // FILE.pdf.
        {"print",
         [](QStringView a) {
             // REPLY may be empty but FILE may not: ",a.pdf" is accepted, "x," is refused. The
             // first comma divides them, so only FILE can contain one.
             const qsizetype comma = a.indexOf(u',');
             return comma >= 0 && comma + 1 < a.size();
         },
         [](RunContext& c, QStringView a) {
             const qsizetype comma = a.indexOf(u',');
             // The reply and the file must be in the window before printCommand runs, since the
             // command's prompts are answered from there.
             c.window.answers.push_back(a.left(comma).toString());
             c.window.pdfFile = a.mid(comma + 1).toString();
             c.viewer.printCommand();
         }},
        {"pan", isPair,
         [](RunContext& c, QStringView a) {
             const auto d = parsePair(a);
             c.viewer.PanBy(d->first, d->second);
         }},
    };
    return kinds;
}

std::vector<const StepKind*> allStepKinds() {
    // The pointers lead into the tables' static vectors, so they outlive this list and can be kept
    // in a PlannedStep.
    std::vector<const StepKind*> all;
    for (const auto* table :
         {&stepKinds(), &searchStepKinds(), &pointerStepKinds(), &pictureStepKinds(),
          &pageStepKinds(), &coverageStepKinds(), &browsingStepKinds(), &hitStepKinds()})
        for (const StepKind& k : *table) all.push_back(&k);
    return all;
}

std::optional<std::vector<PlannedStep>> planSteps(const QStringList& args, qsizetype first,
                                                  QString& bad) {
    std::vector<PlannedStep> steps;
    for (qsizetype i = first; i < args.size(); ++i) {
        QStringView argument;
        const StepKind* kind = findStep(args[i], argument);
        if (!kind) {
            bad = args[i];
            return std::nullopt;
        }
        // The argument is copied because findStep gives only a view into args. With no steps at
        // all the result is an empty list, which callers tell apart from a refusal.
        steps.push_back({kind, argument.toString()});
    }
    return steps;
}

void setUpScriptPictures(Viewer& viewer, float W, float H) {
    const TwipsRect pictureRect{0, kPictureCreated.top, W, H};
    const TwipsRect navigatorRect = placeNavigator(kNavigatorCreated, pictureRect);
    setLook(viewer.picture(),
            boardPictureLook(QGuiApplication::palette().color(QPalette::WindowText).rgb()));
    viewer.picture().setDevice(96, 1);
    viewer.picture().setOuterSize(pictureRect.width, pictureRect.height);
    viewer.navigator().setDevice(96, 1);
    viewer.navigator().setOuterSize(navigatorRect.width, navigatorRect.height);
}

const StepKind* findStep(QStringView text, QStringView& argument) {
    // Only the first colon counts: "drag:1,2:3,4" gives the name "drag" and the argument
    // "1,2:3,4", which the step splits itself.
    const qsizetype colon = text.indexOf(u':');
    const QStringView name = colon < 0 ? text : text.left(colon);
    argument = colon < 0 ? QStringView() : text.mid(colon + 1);
    for (const StepKind* k : allStepKinds()) {
        if (name != QLatin1String(k->name)) continue;
        // The first entry with the name decides, and no later one is tried. A step without accepts
        // refuses even a bare colon ("fit:"), and one with accepts needs the colon ("pan" alone is
        // refused).
        if (!k->accepts) return colon < 0 ? k : nullptr;
        return colon >= 0 && k->accepts(argument) ? k : nullptr;
    }
    return nullptr;
}

}  // namespace quillon::qlntool
