// qlntool coverage: the fixture coverage of a board file (coverage/FixtureCoverage.h), read as
// the viewer's loader reads it, as a readable text, as JSON or as CSV (one line a net).
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <cstdio>

#include "BoardJson.h"
#include "Commands.h"
#include "boardfile/BoardError.h"
#include "boardfile/BoardLoader.h"
#include "coverage/CoverageText.h"
#include "coverage/FixtureCoverage.h"
#include "viewer/WindowLayout.h"

namespace quillon::qlntool {

namespace {

// Chosen by option in runCoverage, with Text when neither is given. The choice also decides where
// a failed load is reported, not just how the report looks.
enum class Format { Text, Json, Csv };

// Takes the length from the array, so a NUL byte within the output does not cut it short as fputs
// would.
void print(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

// QJsonValue has no constructor for size_t, and a bare one would be ambiguous between its integer,
// double and bool forms; every count put into the JSON goes through here.
qint64 n(size_t v) {
    return qint64(v);
}

// Names go in as they are, without shown(): JSON writing escapes control characters itself, and a
// script gets the board's exact text back.
QJsonObject coverageJson(const CoverageReport& r) {
    QJsonArray unprobed;
    // The entries are indices into r.nets, not nets, so the same i must serve for both the name
    // and the pin count.
    for (const uint32_t i : r.unprobed)
        unprobed.append(QJsonObject{{QStringLiteral("net"), r.name(i).toString()},
                                    {QStringLiteral("pins"), n(r.nets[i].pins)}});
    QJsonArray orphans;
    for (const OrphanNail& o : r.orphanNails)
        orphans.append(QJsonObject{{QStringLiteral("nail"), o.nail},
                                   {QStringLiteral("net"), o.net},
                                   {QStringLiteral("face"), faceName(o.face)}});
    QJsonArray pairs;
    for (const ClosePair& p : r.closestPairs)
        pairs.append(QJsonObject{{QStringLiteral("a"), p.a},
                                 {QStringLiteral("b"), p.b},
                                 {QStringLiteral("face"), faceName(p.pair.face)},
                                 {QStringLiteral("distance"), p.pair.distance}});
    // QJsonObject keeps its keys sorted, so the order of the entries here does not affect what is
    // printed. In probedFrom a net counted under "both" comes from its own counter: "top" and
    // "bottom" are filled from the one-face-only counts.
    return {
        {QStringLiteral("nets"), n(r.nets.size())},
        {QStringLiteral("probedNets"), n(r.probedNets)},
        {QStringLiteral("coverage"), r.coverage()},
        {QStringLiteral("probedFrom"),
         QJsonObject{{QStringLiteral("top"), n(r.probedTopOnly)},
                     {QStringLiteral("bottom"), n(r.probedBottomOnly)},
                     {QStringLiteral("both"), n(r.probedBoth)}}},
        {QStringLiteral("unprobedNets"), unprobed},
        {QStringLiteral("orphanNails"), orphans},
        {QStringLiteral("multiNailNets"), n(r.multiNailNets)},
        {QStringLiteral("spacing"),
         QJsonObject{{QStringLiteral("atLeast100"), n(r.spacing.atLeast100)},
                     {QStringLiteral("from75"), n(r.spacing.from75)},
                     {QStringLiteral("from50"), n(r.spacing.from50)},
                     {QStringLiteral("below50"), n(r.spacing.below50)}}},
        {QStringLiteral("closestPairs"), pairs},
    };
}

// A board's text as a terminal shows it safely: control characters (an escape sequence in a
// net name) written as \xNN, the empty text as "(empty)".
QString shown(const QString& text) {
    if (text.isEmpty()) return QStringLiteral("(empty)");
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Covers the C0 controls, DEL and the C1 range 0x80 to 0x9f. Two hex digits, zero-padded,
        // are enough for these: ESC gives \x1b and a tab \x09. Line feeds are caught too, so a
        // name cannot break its entry over two lines.
        if (u < 0x20 || (u >= 0x7f && u < 0xa0))
            out += QStringLiteral("\\x%1").arg(unsigned(u), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// Gathers the whole text as lines before anything is printed; an empty QString in the list becomes
// a blank line between sections. Text taken from the board or the command line goes through
// shown() wherever it is added here.
QString coverageText(const QString& path, const CoverageReport& r) {
    QStringList lines;
    const auto num = [](size_t v) { return groupedNumber(qint64(v)); };
    lines << shown(path) << coverageSummary(r) << coverageFigures(r) << QString();
    lines << QStringLiteral("Unprobed nets, most pins first: %1").arg(num(r.unprobed.size()));
    // All the strings go to one arg() call, which replaces the markers in a single pass. With
    // chained calls a net named "A%2" would have its own %2 filled by the pin count.
    for (const uint32_t i : r.unprobed)
        lines << QStringLiteral("  %1  %2 pin%3")
                     .arg(shown(r.name(i).toString()), num(r.nets[i].pins),
                          r.nets[i].pins == 1 ? QString() : QStringLiteral("s"));
    lines << QString() << QStringLiteral("Orphan nails: %1").arg(num(r.orphanNails.size()));
    for (const OrphanNail& o : r.orphanNails)
        lines << QStringLiteral("  %1  %2  net %3")
                     .arg(shown(o.nail), faceName(o.face), shown(o.net));
    lines << QString()
          << QStringLiteral("Closest pairs of nails: %1").arg(num(r.closestPairs.size()));
    // The distance appears twice: as milText words it, then in brackets with up to 12 significant
    // digits, for telling apart pairs that read alike.
    for (const ClosePair& p : r.closestPairs)
        lines << QStringLiteral("  %1 - %2  %3  %4 mil (%5)")
                     .arg(shown(p.a), shown(p.b), faceName(p.pair.face), milText(p.pair.distance),
                          QString::number(p.pair.distance, 'g', 12));
    // join puts breaks only between lines, so the last one needs its own.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

int printHelp() {
    std::fputs(
        "usage: qlntool coverage FILE.qln [--json|--csv]\n"
        "The fixture coverage of a board file, read as the viewer reads it: nets probed and\n"
        "not, nails on no pin's net, and how close the nails of each face stand.\n"
        "  (default)  a readable text: the summary, the spacing classes and the lists\n"
        "  --json     nets, probedNets, coverage, probedFrom, unprobedNets, orphanNails,\n"
        "             multiNailNets, spacing, closestPairs\n"
        "  --csv      one line a net: net, pins, nails top, nails bottom, probed\n"
        "A board that cannot be read fails as qlntool load does (exit code 1): with --json its\n"
        "message is printed as error, otherwise on stderr.\n",
        stdout);
    // Becomes the exit code, since runCoverage returns this result directly: asking for help is a
    // success.
    return 0;
}

}  // namespace

// Settles all the arguments before opening the board. Returns 0 on success or help, usageError's
// code for bad arguments and kExitFailure for a BoardError; any other exception passes to the
// caller.
int runCoverage(const QStringList& args) {
    // qlntool coverage FILE [--json|--csv]
    Format format = Format::Text;
    // Needed beside format, whose starting value Text cannot show whether an option was seen.
    // Repeating the same option is refused as well.
    bool formatGiven = false;
    QString path;
    // Arguments are judged in order and the first decisive one ends the run: "a.qln --help" prints
    // the help without opening a.qln, while "--pdf --help" is a usage error.
    for (const QString& a : args) {
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) return printHelp();
        if (a == QLatin1String("--json") || a == QLatin1String("--csv")) {
            if (formatGiven)
                return usageError("coverage", QStringLiteral("one of --json and --csv"));
            format = a == QLatin1String("--json") ? Format::Json : Format::Csv;
            formatGiven = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            // Tested after the known options, so whatever still starts with two dashes is refused
            // and not taken for a file name.
            return usageError("coverage", QStringLiteral("unknown option %1").arg(a));
        } else if (!path.isNull()) {
            return usageError("coverage", QStringLiteral("one board file expected"));
        } else {
            path = a;
        }
    }
    // A null path means no file argument was met; an argument that is empty but not null counts as
    // one and goes on to the loader.
    if (path.isNull()) return usageError("coverage", QStringLiteral("a board file expected"));

    try {
        // The picture the window is created with; the figures do not depend on it.
        const LoadedBoard loaded = loadBoardFile(path, float(kPictureCreated.width),
                                                 float(kPictureCreated.height), Settings{});
        // Needs the loaded view as well as the board, as the unit scale comes from there. The
        // report is complete before the first byte is printed, so a failure up to here leaves no
        // partial report on stdout.
        const CoverageReport report = fixtureCoverage(loaded.board, loaded.view.unitScale);
        switch (format) {
            case Format::Json:
                printJson(coverageJson(report));
                break;
            case Format::Csv:
                print(netsCsv(report));
                break;
            case Format::Text:
                print(coverageText(path, report).toUtf8());
                break;
        }
        return 0;
    } catch (const BoardError& e) {
        // With --json the error goes to stdout as an object, so a script can parse the output
        // either way and tell failure by the "error" key or the exit code. Text and CSV leave
        // stdout to the report and use stderr.
        if (format == Format::Json)
            printJson(QJsonObject{{QStringLiteral("error"), e.message()}});
        else
            std::fprintf(stderr, "qlntool coverage: %s\n", qPrintable(e.message()));
    }
    // Reached only through the catch above, as the try block returns 0 at its end.
    return kExitFailure;
}

}  // namespace quillon::qlntool
