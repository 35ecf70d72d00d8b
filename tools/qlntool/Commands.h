#pragma once
// qlntool's commands. A command is a function of its arguments (those after its name) returning
// the exit code; it may throw std::exception for a failure, and returns usageError (saying what
// is wrong) for arguments it cannot take. To add one, declare it here and add
// a row to kCommands.
#include <QStringList>
#include <optional>
#include <utility>

namespace quillon::qlntool {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

struct Command {
    const char* name;
    int (*run)(const QStringList& args);
    const char* usage;  // the arguments, after "qlntool NAME"
};

int runMake(const QStringList& args);
int runSynth(const QStringList& args);
int runDump(const QStringList& args);
int runLoad(const QStringList& args);
int runRun(const QStringList& args);

inline constexpr Command kCommands[] = {
    {"make", runMake, "DESC.json OUT.qln"},
    {"dump", runDump, "FILE.qln"},
    {"load", runLoad, "--picture W,H FILE.qln"},
    {"run", runRun, "--picture W,H FILE.qln STEP..."},
    {"synth", runSynth, "--pins N --parts P --nails K [--seed S] [--no-group] OUT.qln"},
};

// Prints what is wrong with the command's arguments and the command's usage to stderr; returns
// kExitUsage.
int usageError(const char* command, const QString& what);

// "W,H": a board picture of W x H twips, both above 0.
std::optional<std::pair<float, float>> parsePicture(const QString& text);
// What is wrong with a picture parsePicture refused.
QString pictureExpected(const QString& text);

}  // namespace quillon::qlntool
