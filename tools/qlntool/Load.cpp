// qlntool load: the model the viewer's loader makes of a board file for a picture of W x H twips,
// as JSON (every field and record but the pictures, and the notices shown while loading).
#include <QJsonArray>
#include <QStringList>

#include "BoardJson.h"
#include "Commands.h"
#include "boardfile/BoardError.h"
#include "boardfile/BoardLoader.h"

namespace quillon::qlntool {

int runLoad(const QStringList& args) {
    // qlntool load --picture W,H FILE
    if (args.isEmpty() || args[0] != QStringLiteral("--picture"))
        return usageError("load", QStringLiteral("--picture W,H expected first"));
    if (args.size() != 3)
        return usageError("load", args.size() < 3
                                      ? QStringLiteral("--picture W,H and a board file expected")
                                      : QStringLiteral("one board file expected"));
    const auto picture = parsePicture(args[1]);
    if (!picture) return usageError("load", pictureExpected(args[1]));

    QJsonObject out{
        {QStringLiteral("picture"), QJsonObject{{QStringLiteral("width"), picture->first},
                                                {QStringLiteral("height"), picture->second}}}};
    try {
        const LoadedBoard loaded =
            loadBoardFile(args[2], picture->first, picture->second, Settings{});
        const QJsonObject board = boardJson(loaded.board, loaded.view);
        for (auto it = board.begin(); it != board.end(); ++it) out.insert(it.key(), it.value());
        out.insert(QStringLiteral("messages"), QJsonArray::fromStringList(loaded.notices));
        printJson(out);
        return 0;
    } catch (const BoardError& e) {
        out.insert(QStringLiteral("messages"), QJsonArray{e.message()});
        out.insert(QStringLiteral("error"), e.message());
    }
    printJson(out);
    return 1;
}

}  // namespace quillon::qlntool
