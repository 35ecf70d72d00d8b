// qlntool synth: a synthetic board of a chosen size, for benchmarks and end-to-end tests.
#include "Commands.h"
#include "jet/JetWriter.h"
#include "jet/SyntheticBoard.h"

namespace quillon::qlntool {

namespace {

// Accepts 0 to max, both included. out is overwritten even on failure, so callers must test the
// result first.
bool readCount(const QString& text, long long max, long long& out) {
    bool ok = false;
    out = text.toLongLong(&ok);
    return ok && out >= 0 && out <= max;
}

}  // namespace

// Options and the output file may come in any order, and a repeated option keeps its last value.
// Nothing is written until every argument has been accepted.
int runSynth(const QStringList& args) {
    jet::SyntheticBoardOptions options;
    QString out;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--no-group")) {
            options.withGroupColumn = false;
            continue;
        }
        if (!a.startsWith(QLatin1String("-"))) {
            if (!out.isEmpty())
                return usageError(
                    "synth", QStringLiteral("one output file expected, \"%1\" is a second").arg(a));
            out = a;
            continue;
        }
        // Unknown names are refused before a value is read, which lets the last else below stand
        // for --seed alone.
        const bool isSeed = a == QLatin1String("--seed");
        if (!isSeed && a != QLatin1String("--pins") && a != QLatin1String("--parts") &&
            a != QLatin1String("--nails"))
            return usageError("synth", QStringLiteral("unknown option \"%1\"").arg(a));
        if (i + 1 >= args.size())
            return usageError("synth", QStringLiteral("%1 needs a number").arg(a));
        long long n = 0;
        // These limits keep the casts below lossless: the seed fits a 32-bit unsigned, the counts
        // an int.
        const long long max = isSeed ? 0xFFFFFFFFLL : 10'000'000LL;
        // The increment consumes the value, so "--pins -5" is refused here as a number and not
        // read as an option. a still refers to the option's name, while args[i] in the message is
        // now the value.
        if (!readCount(args[++i], max, n))
            return usageError("synth", QStringLiteral("%1 %2: a whole number from 0 to %3 expected")
                                           .arg(a, args[i])
                                           .arg(max));
        if (a == QLatin1String("--pins"))
            options.pins = static_cast<int>(n);
        else if (a == QLatin1String("--parts"))
            options.parts = static_cast<int>(n);
        else if (a == QLatin1String("--nails"))
            options.nails = static_cast<int>(n);
        else
            options.seed = static_cast<unsigned>(n);
    }
    if (out.isEmpty()) return usageError("synth", QStringLiteral("no output file given"));
    // An exception from here ends in main, which prints it and returns kExitFailure.
    jet::writeDatabase(out, jet::syntheticBoard(options));
    return 0;
}

}  // namespace quillon::qlntool
