#pragma once
// Reads one board file into a fitted, centred set of records for a board picture of W x H twips.
// Pure: it touches no window and no shown model, so a failed load changes nothing on screen.
#include <QString>
#include <functional>

#include "boardfile/BoardError.h"
#include "model/BoardModel.h"

namespace quillon {

// What a load produces, fitted and centred: everything the shown model takes over when the load
// has succeeded.
struct LoadedBoard {
    BoardArrays arrays;
    double centerX = 0;
    double centerY = 0;
    double boardWidth = 0;
    double boardHeight = 0;
    int32_t zoomScale = 0;
};

// The tuning constants the loader reads.
struct LoaderSettings {
    int16_t pinSize = 130;
    float partMargin = 1.1f;
    PaletteIndex baseColor = 7;
    PaletteIndex partBaseColor = 8;
};

LoaderSettings loaderSettingsOf(const BoardModel& model);

// Called for each of the loader's own notices ("No fond the Top pin" ...), in order, as the load
// goes; the load carries on after it returns.
using LoaderNotice = std::function<void(const QString&)>;

// The file has no outline: its notice has been given already, nothing more is to be said.
class NoOutline : public BoardError {
public:
    using BoardError::BoardError;
};

// Loads `path` for a picture of W x H twips. Throws BoardError when the file is missing, is not a
// board file, or holds a value that cannot be used; the notices for empty results come first.
// An empty outline is given as the notice "No fond the out line", then thrown as NoOutline.
LoadedBoard loadBoardFile(const QString& path, float W, float H, const LoaderSettings& settings,
                          const LoaderNotice& notice);

// The notice shown when the file has no outline rows.
QString noOutlineNotice();
// The message shown when the path names no file.
QString missingFileMessage(const QString& path);

}  // namespace quillon
