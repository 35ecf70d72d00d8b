// The search and key steps of qlntool run: the text after the step's name is what the user types
// into the input box or the find dialog's three boxes ("|" between boxes), before normalisation.
#include "RunSteps.h"

namespace quillon::qlntool {
namespace {

// "T1|T2|T3": at most three boxes, an empty part an empty box; or "close", the close box.
bool isBoxes(QStringView text) {
    return text == u"close" || text.count(u'|') < 3;
}

std::optional<QStringList> boxesOf(QStringView text) {
    if (text == u"close") return std::nullopt;
    return text.toString().split(u'|');
}

// "NAME" or, for the keys that ask for input, "NAME:TEXT".
bool isKey(QStringView text) {
    const qsizetype colon = text.indexOf(u':');
    const auto key = keyNamed(colon < 0 ? text : text.left(colon));
    if (!key) return false;
    if (colon < 0) return true;
    const QStringView input = text.mid(colon + 1);
    switch (*key) {
        case Key::C:
        case Key::N:
            return true;
        case Key::A:
        case Key::P:
            return isBoxes(input);
        default:
            return false;
    }
}

// What the user answers to the prompts of one step.
struct Answers {
    std::optional<QString> inputBox;
    bool findDialog = false;
    std::optional<QStringList> boxes;  // none: the close box
};

Answers inputBoxAnswer(QStringView text) {
    return {text.toString(), false, std::nullopt};
}

Answers findDialogAnswer(QStringView text) {
    return {std::nullopt, true, boxesOf(text)};
}

// Answers the prompts of one step, carries it out, and forgets any answer it did not use.
template <class Run>
void answered(RunContext& c, const Answers& answers, Run run) {
    if (answers.inputBox) c.window.answers.push_back(*answers.inputBox);
    if (answers.findDialog) c.window.findAnswers.push_back(answers.boxes);
    run();
    c.window.answers.clear();
    c.window.findAnswers.clear();
}

void pressKey(RunContext& c, QStringView argument) {
    const qsizetype colon = argument.indexOf(u':');
    const Key key = *keyNamed(colon < 0 ? argument : argument.left(colon));
    Answers answers;
    if (colon >= 0) {
        const QStringView input = argument.mid(colon + 1);
        if (key == Key::C || key == Key::N) answers = inputBoxAnswer(input);
        if (key == Key::A || key == Key::P) answers = findDialogAnswer(input);
    }
    // The window lets keys through only once a board is loaded.
    if (!c.viewer.model().loaded()) return;
    answered(c, answers, [&] { c.viewer.KeyDown(key); });
}

bool anyText(QStringView) {
    return true;
}

}  // namespace

const std::vector<StepKind>& searchStepKinds() {
    static const std::vector<StepKind> kinds = {
        {"find-part", anyText,
         [](RunContext& c, QStringView a) {
             answered(c, inputBoxAnswer(a), [&] { c.viewer.FindPart(); });
         }},
        {"find-net", anyText,
         [](RunContext& c, QStringView a) {
             answered(c, inputBoxAnswer(a), [&] { c.viewer.FindNet(); });
         }},
        {"find-pin", isBoxes,
         [](RunContext& c, QStringView a) {
             answered(c, findDialogAnswer(a), [&] { c.viewer.FindPin(); });
         }},
        {"find-nail", isBoxes,
         [](RunContext& c, QStringView a) {
             answered(c, findDialogAnswer(a), [&] { c.viewer.FindNail(); });
         }},
        {"key", isKey, pressKey},
    };
    return kinds;
}

}  // namespace quillon::qlntool
