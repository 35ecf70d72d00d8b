#pragma once
// Reads one board file into a fitted, centred board for a board picture of W x H twips.
// Pure: it touches no window and no shown model, so a failed load changes nothing on screen.
#include <QString>
#include <QStringList>

#include "boardfile/BoardError.h"
#include "model/Board.h"
#include "model/Settings.h"
#include "model/ViewState.h"

namespace quillon {

class BoardDatabase;

// What a load produces: the board, fitted and centred, the view of it, and the notices for the
// empty results ("No fond the Top pin" ...) in the order they arose, for the viewer to show once
// the load has succeeded.
struct LoadedBoard {
    Board board;
    ViewState view;
    QStringList notices;
};

// Loads `path` for a picture of W x H twips. Throws BoardError when the file is missing, is not a
// board file, has no outline ("No fond the out line"), or holds a value that cannot be used.
LoadedBoard loadBoardFile(const QString& path, float W, float H, const Settings& settings);
// The same for a file whose tables have been read already: a read can start before the picture's
// size is known. Throws BoardError as above.
LoadedBoard loadBoardFile(const BoardDatabase& db, float W, float H, const Settings& settings);

// The message shown when the path names no file.
QString missingFileMessage(const QString& path);

}  // namespace quillon
