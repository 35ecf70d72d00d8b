// qlntool synth: a synthetic board of a chosen size, for benchmarks and end-to-end tests.
#include "Commands.h"
#include "jet/JetWriter.h"
#include "jet/SyntheticBoard.h"

namespace quillon::qlntool {

namespace {

bool readCount(const QString& text, long long max, long long& out) {
    bool ok = false;
    out = text.toLongLong(&ok);
    return ok && out >= 0 && out <= max;
}

}  // namespace

int runSynth(const QStringList& args) {
    jet::SyntheticBoardOptions options;
    QString out;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--no-group")) {
            options.withGroupColumn = false;
            continue;
        }
        if (!a.startsWith(QLatin1String("--"))) {
            if (!out.isEmpty()) return usageError("synth");
            out = a;
            continue;
        }
        if (i + 1 >= args.size()) return usageError("synth");
        long long n = 0;
        const bool isSeed = a == QLatin1String("--seed");
        if (!readCount(args[++i], isSeed ? 0xFFFFFFFFLL : 10'000'000LL, n))
            return usageError("synth");
        if (a == QLatin1String("--pins"))
            options.pins = static_cast<int>(n);
        else if (a == QLatin1String("--parts"))
            options.parts = static_cast<int>(n);
        else if (a == QLatin1String("--nails"))
            options.nails = static_cast<int>(n);
        else if (isSeed)
            options.seed = static_cast<unsigned>(n);
        else
            return usageError("synth");
    }
    if (out.isEmpty()) return usageError("synth");
    jet::writeDatabase(out, jet::syntheticBoard(options));
    return 0;
}

}  // namespace quillon::qlntool
