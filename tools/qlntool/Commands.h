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
    const char* usage;    // the arguments, after "qlntool NAME"
    const char* summary;  // what it does, for --help (and so the manual page)
};

int runMake(const QStringList& args);
int runSynth(const QStringList& args);
int runDump(const QStringList& args);
int runLoad(const QStringList& args);
int runRun(const QStringList& args);
int runRender(const QStringList& args);
int runCoverage(const QStringList& args);

inline constexpr Command kCommands[] = {
    {"make", runMake, "DESC.json OUT.qln",
     "write the board file described by a JSON text description"},
    {"dump", runDump, "FILE.qln",
     "print what the board file holds, as the viewer reads it, as JSON"},
    {"load", runLoad, "--picture W,H FILE.qln",
     "print, as JSON, the model the viewer makes of the board for a board picture of W x H twips"},
    {"run", runRun, "--picture W,H FILE.qln STEP...",
     "load the board as load does, carry out the steps with the viewer's own operations and "
     "print the state after the last one"},
    {"render", runRender,
     "FILE.qln OUT.png|OUT.svg|OUT.pdf [--picture W,H] [--size PX,PY] [--face top|bottom] "
     "[--whole-face] [STEP...]",
     "load the board and carry out the steps as run does, then write the board picture (or the "
     "whole face) as File > Export Picture writes it: PNG, SVG or PDF by the suffix"},
    {"coverage", runCoverage, "FILE.qln [--json|--csv]",
     "print the fixture coverage of the board, read as the viewer reads it: nets probed and "
     "not, nails on no pin's net, how close the nails stand; a readable text by default, JSON "
     "with --json, one CSV line a net with --csv (qlntool coverage --help says more)"},
    {"synth", runSynth, "--pins N --parts P --nails K [--seed S] [--no-group] OUT.qln",
     "write a synthetic board of the given size (1000 pins, 20 parts, 100 nails and seed 1 when "
     "left out)"},
};

// What --help and --version print (Help.cpp).
QString helpText();
QString versionText();

// Prints what is wrong with the command's arguments and the command's usage to stderr; returns
// kExitUsage.
int usageError(const char* command, const QString& what);

// "W,H": a board picture of W x H twips, both above 0.
std::optional<std::pair<float, float>> parsePicture(const QString& text);
// What is wrong with a picture parsePicture refused.
QString pictureExpected(const QString& text);

}  // namespace quillon::qlntool
