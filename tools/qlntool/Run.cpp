// qlntool run: loads a board as the viewer does for a picture of W x H twips, carries out steps
// through the viewer's own operations with no window shown, and prints the state after the last
// step as `load` prints a board, with the status text, the mark lists and the messages shown.
#include <QJsonArray>
#include <QJsonObject>
#include <cstdio>

#include "BoardJson.h"
#include "Commands.h"
#include "RunSteps.h"
#include "ScriptWindow.h"
#include "viewer/Viewer.h"

namespace quillon::qlntool {
namespace {

QJsonObject marksJson(const Marks& marks) {
    const struct {
        const char* name;
        Side side;
        RecordKind kind;
    } lists[] = {
        {"topPinMarks", Side::Top, RecordKind::Pin},
        {"bottomPinMarks", Side::Bottom, RecordKind::Pin},
        {"topPartMarks", Side::Top, RecordKind::Part},
        {"bottomPartMarks", Side::Bottom, RecordKind::Part},
        {"topNailMarks", Side::Top, RecordKind::Nail},
        {"bottomNailMarks", Side::Bottom, RecordKind::Nail},
    };
    QJsonObject out;
    for (const auto& l : lists)
        out.insert(QLatin1String(l.name), marks.list(l.side, l.kind).text());
    return out;
}

// The nail detail window's labels and lines, or null while it has never been shown.
QJsonValue nailDetailJson(const std::optional<NailDetail>& detail) {
    if (!detail) return QJsonValue::Null;
    return QJsonObject{{QStringLiteral("labNail"), detail->nail},
                       {QStringLiteral("labNet"), detail->net},
                       {QStringLiteral("lines"), QJsonArray::fromStringList(detail->lines)}};
}

}  // namespace

int runRun(const QStringList& args) {
    // qlntool run --picture W,H FILE STEP...
    if (args.isEmpty() || args[0] != QStringLiteral("--picture"))
        return usageError("run", QStringLiteral("--picture W,H expected first"));
    if (args.size() < 3)
        return usageError("run", QStringLiteral("--picture W,H and a board file expected"));
    const auto picture = parsePicture(args[1]);
    if (!picture) return usageError("run", pictureExpected(args[1]));
    const QString file = args[2];
    // Every step is checked before anything runs.
    QString bad;
    const auto steps = planSteps(args, 3, bad);
    if (!steps)
        return usageError("run", QStringLiteral("unknown or malformed step \"%1\"").arg(bad));

    ScriptWindow window;
    Viewer viewer(window);
    PageCommands pages(viewer, window, window);
    setUpScriptPictures(viewer, picture->first, picture->second);

    QJsonObject out{
        {QStringLiteral("picture"), QJsonObject{{QStringLiteral("width"), picture->first},
                                                {QStringLiteral("height"), picture->second}}}};
    const bool loaded = viewer.openBoard(file);
    RunContext context{viewer, window, pages};
    if (loaded) {
        for (const PlannedStep& step : *steps) step.kind->run(context, step.argument);
        const BoardModel& m = viewer.model();
        const QJsonObject board = boardJson(*m.board, m.view);
        for (auto it = board.begin(); it != board.end(); ++it) out.insert(it.key(), it.value());
    } else {
        out.insert(QStringLiteral("error"), window.messageTexts().value(0));
    }
    out.insert(QStringLiteral("status"), window.status);
    out.insert(QStringLiteral("notice"), window.notice);
    out.insert(QStringLiteral("hits"), hitsJson(viewer.model(), viewer.hits()));
    out.insert(QStringLiteral("marks"), marksJson(viewer.model().marks));
    out.insert(QStringLiteral("nailDetail"), nailDetailJson(window.nailDetail));
    out.insert(QStringLiteral("navigatorVisible"), window.navigatorShown);
    out.insert(QStringLiteral("messages"), QJsonArray::fromStringList(window.messageTexts()));
    addBrowsingJson(out, viewer, window);
    printJson(out);
    return loaded ? 0 : kExitFailure;
}

}  // namespace quillon::qlntool
