#pragma once
// The steps of `qlntool run`: each names one operation of the viewer, as the window would carry
// it out, with its arguments after the first colon ("pan:DX,DY").
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

#include "ScriptWindow.h"
#include "export/PageCommands.h"
#include "viewer/Viewer.h"

namespace quillon::qlntool {

struct RunContext {
    Viewer& viewer;
    ScriptWindow& window;
    PageCommands& pages;
};

struct StepKind {
    const char* name;
    // Whether the argument is well formed; nullptr for a step that takes none.
    bool (*accepts)(QStringView argument);
    // Carries the step out, with an argument it accepts.
    void (*run)(RunContext& context, QStringView argument);
};

// Every step qlntool run knows.
const std::vector<StepKind>& stepKinds();

// The search and key steps (SearchSteps.cpp).
const std::vector<StepKind>& searchStepKinds();

// The pointer steps on the board picture (PointerSteps.cpp).
const std::vector<StepKind>& pointerStepKinds();

// The board picture's size and image (PictureSteps.cpp).
const std::vector<StepKind>& pictureStepKinds();

// Print Preview, Print to Fit and Export Picture (PageSteps.cpp).
const std::vector<StepKind>& pageStepKinds();

// An entry of the fixture coverage window's lists chosen (CoverageSteps.cpp).
const std::vector<StepKind>& coverageStepKinds();

// The read-out under the pointer, the navigator, the reload, the layers shown and the colour key
// (BrowsingSteps.cpp), and what they add to run's output: "hover" (null without a hover step),
// "shown" and, after a colour-key step, "colourKey".
const std::vector<StepKind>& browsingStepKinds();
void addBrowsingJson(QJsonObject& out, const Viewer& viewer, const ScriptWindow& window);
// The hits panel's list: a hit selected, the list exported (HitSteps.cpp).
const std::vector<StepKind>& hitStepKinds();
// The list as run prints it: its count line, its count and its rows, a cell a column.
QJsonObject hitsJson(const BoardModel& model, const HitList& list);

// Every step of the tables above, in the order findStep looks through them.
std::vector<const StepKind*> allStepKinds();

// The step named by text ("zoom-in", "pan:1,2") with an argument it accepts, or none. argument
// receives what follows the first colon.
const StepKind* findStep(QStringView text, QStringView& argument);

// A step checked before anything runs.
struct PlannedStep {
    const StepKind* kind;
    QString argument;
};
// The steps of args from index first on, every one checked; none, with the text of the first one
// refused in bad, when one is unknown or malformed.
std::optional<std::vector<PlannedStep>> planSteps(const QStringList& args, qsizetype first,
                                                  QString& bad);

// The viewer's board picture W x H twips at 96 dpi, looking as the window's, and its navigator
// sized as the window sizes it at its first resize.
void setUpScriptPictures(Viewer& viewer, float W, float H);

// Whether text is "X,Y" with two finite numbers.
bool isPair(QStringView text);

// "X,Y" as two finite numbers.
std::optional<std::pair<float, float>> parsePair(QStringView text);

}  // namespace quillon::qlntool
