// qlntool: the command-line companion of the viewer. Dispatches to the commands of Commands.h.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>

#include "Commands.h"
#include "boardfile/BoardPath.h"
#include "display/PictureLook.h"

namespace quillon::qlntool {

namespace {

void printUsage(FILE* to) {
    std::fputs("usage:\n", to);
    for (const Command& c : kCommands) std::fprintf(to, "  qlntool %s %s\n", c.name, c.usage);
}

}  // namespace

int usageError(const char* command, const QString& what) {
    std::fprintf(stderr, "qlntool %s: %s\n", command, qPrintable(what));
    for (const Command& c : kCommands)
        if (qstrcmp(c.name, command) == 0)
            std::fprintf(stderr, "usage: qlntool %s %s\n", c.name, c.usage);
    return kExitUsage;
}

std::optional<std::pair<float, float>> parsePicture(const QString& text) {
    const QStringList wh = text.split(QLatin1Char(','));
    if (wh.size() != 2) return std::nullopt;
    bool okW = false, okH = false;
    const float W = wh[0].toFloat(&okW);
    const float H = wh[1].toFloat(&okH);
    if (!okW || !okH || !(W > 0) || !(H > 0)) return std::nullopt;
    return std::pair{W, H};
}

QString pictureExpected(const QString& text) {
    return QStringLiteral("--picture %1: W,H expected, in twips, both greater than 0").arg(text);
}

}  // namespace quillon::qlntool

int main(int argc, char** argv) {
    using namespace quillon::qlntool;
    // `run` and `render` draw the board as the viewer does, names included, and text needs a GUI
    // application: one on the offscreen platform, which needs no display. The other commands
    // keep a plain one, which says nothing of the desktop on stderr.
    std::unique_ptr<QCoreApplication> app;
    if (argc > 1 && (std::strcmp(argv[1], "run") == 0 || std::strcmp(argv[1], "render") == 0)) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        app = std::make_unique<QGuiApplication>(argc, argv);
        quillon::substituteSansSerif();
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // From argv's bytes rather than QCoreApplication::arguments(): a board file whose name is not
    // UTF-8 keeps its bytes.
    QStringList args;
    for (int i = 1; i < argc; ++i) args.append(quillon::boardPathFromBytes(argv[i]));
    if (args.isEmpty()) {
        std::fputs("qlntool: no command given\n", stderr);
        printUsage(stderr);
        return kExitUsage;
    }
    const QString name = args.takeFirst();
    if (name == QLatin1String("--help") || name == QLatin1String("-h") ||
        name == QLatin1String("help")) {
        std::fputs(qPrintable(helpText()), stdout);
        return 0;
    }
    if (name == QLatin1String("--version")) {
        std::fputs(qPrintable(versionText()), stdout);
        return 0;
    }
    for (const Command& c : kCommands) {
        if (name != QLatin1String(c.name)) continue;
        try {
            return c.run(args);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "qlntool %s: %s\n", c.name, e.what());
            return kExitFailure;
        }
    }
    std::fprintf(stderr, "qlntool: unknown command \"%s\"\n", qPrintable(name));
    printUsage(stderr);
    return kExitUsage;
}
