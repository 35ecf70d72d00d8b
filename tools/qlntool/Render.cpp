// qlntool render: the board picture, or the whole face, as a PNG, SVG or PDF file, as File >
// Export Picture writes it, after optional run steps, with no window shown.
#include <QJsonArray>
#include <QJsonObject>
#include <cstdio>

#include "BoardJson.h"
#include "Commands.h"
#include "RunSteps.h"
#include "ScriptWindow.h"
#include "export/PictureFile.h"
#include "viewer/Viewer.h"
#include "viewer/WindowLayout.h"

namespace quillon::qlntool {
namespace {

// "PX,PY": whole numbers of pixels, 1 to 32767 each.
std::optional<QSize> parseSize(const QString& text) {
    const QStringList wh = text.split(QLatin1Char(','));
    // "640" gives one part and "640,480,2" three, and both are refused here; "640," passes but
    // fails below, since toInt does not take an empty part.
    if (wh.size() != 2) return std::nullopt;
    bool okW = false, okH = false;
    const int w = wh[0].toInt(&okW);
    const int h = wh[1].toInt(&okH);
    if (!okW || !okH || w < 1 || h < 1 || w > kMaxPicturePixels || h > kMaxPicturePixels)
        return std::nullopt;
    return QSize(w, h);
}

}  // namespace

// Options and steps are all checked before the viewer is made, so a usage error comes before the
// board is opened or a picture written. Later failures go to stderr with kExitFailure, and the
// JSON is printed only after exportPicture has returned no error.
int runRender(const QStringList& args) {
    // qlntool render FILE OUT [--picture W,H] [--size PX,PY] [--face top|bottom] [--whole-face]
    //                [STEP...]
    if (args.size() < 2)
        return usageError("render", QStringLiteral("a board file and a picture file expected"));
    const QString file = args[0];
    PictureChoice choice;
    choice.file = args[1];
    if (!pictureFormatOf(choice.file))
        return usageError(
            "render",
            QStringLiteral("%1: the picture file must end in .png, .svg or .pdf").arg(choice.file));
    std::pair<float, float> picture{kPictureCreated.width, kPictureCreated.height};
    qsizetype i = 2;
    // Options end at the first argument without a leading "--", and i is then the index of the
    // first step. For FILE OUT --face top fit, i is 2 at --face, moves to 3 for its value and
    // stops at 4, where planSteps starts. An option written after a step is therefore looked up as
    // a step.
    for (; i < args.size() && args[i].startsWith(QStringLiteral("--")); ++i) {
        const QString& option = args[i];
        // Handled ahead of the value check because it takes no value; continue still runs the
        // loop's ++i.
        if (option == QStringLiteral("--whole-face")) {
            choice.request.framing = Framing::WholeFace;
            continue;
        }
        if (i + 1 >= args.size())
            return usageError("render", QStringLiteral("%1: a value expected").arg(option));
        const QString& value = args[++i];
        if (option == QStringLiteral("--picture")) {
            const auto p = parsePicture(value);
            if (!p) return usageError("render", pictureExpected(value));
            picture = *p;
        } else if (option == QStringLiteral("--size")) {
            const auto size = parseSize(value);
            if (!size)
                return usageError("render",
                                  QStringLiteral("--size %1: PX,PY expected, whole numbers of "
                                                 "pixels from 1 to %2")
                                      .arg(value)
                                      .arg(kMaxPicturePixels));
            choice.request.pixels = *size;
        } else if (option == QStringLiteral("--face")) {
            if (value == QStringLiteral("top"))
                choice.request.face = Side::Top;
            else if (value == QStringLiteral("bottom"))
                choice.request.face = Side::Bottom;
            else
                return usageError("render",
                                  QStringLiteral("--face %1: top or bottom expected").arg(value));
        } else {
            return usageError("render", QStringLiteral("unknown option \"%1\"").arg(option));
        }
    }
    QString bad;
    const auto steps = planSteps(args, i, bad);
    if (!steps)
        return usageError("render", QStringLiteral("unknown or malformed step \"%1\"").arg(bad));

    ScriptWindow window;
    Viewer viewer(window);
    PageCommands pages(viewer, window, window);
    setUpScriptPictures(viewer, picture.first, picture.second);
    // The picture sizes are set before this, as in runRun, so that the board is loaded for the
    // size asked for.
    if (!viewer.openBoard(file)) {
        std::fprintf(stderr, "qlntool render: %s\n", qPrintable(window.messageTexts().value(0)));
        return kExitFailure;
    }
    RunContext context{viewer, window, pages};
    // A step returns nothing, so one that fails with a message, such as save-picture on a file
    // that cannot be written, does not stop the rest: the message is reported under "messages" and
    // the exit status can still be 0.
    for (const PlannedStep& step : *steps) step.kind->run(context, step.argument);
    // The size left out: the board picture's own pixels as the steps leave it.
    const QString error = pages.exportPicture(choice);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "qlntool render: %s\n", qPrintable(error));
        return kExitFailure;
    }
    // Without --size the request keeps a default QSize, which is -1 x -1 and not valid, so the
    // size reported is that of the picture's own image.
    const QSize pixels = choice.request.pixels.isValid()
                             ? choice.request.pixels
                             : viewer.picture().persistentImage().size();
    printJson(QJsonObject{
        {QStringLiteral("file"), choice.file},
        {QStringLiteral("pixels"), QJsonObject{{QStringLiteral("width"), pixels.width()},
                                               {QStringLiteral("height"), pixels.height()}}},
        {QStringLiteral("face"),
         faceLabel(choice.request.face.value_or(viewer.model().view.side()))},
        {QStringLiteral("messages"), QJsonArray::fromStringList(window.messageTexts())}});
    return 0;
}

}  // namespace quillon::qlntool
