#pragma once
// Runs the reader process (quillon-reader) on one board file and decodes what it sends. The
// reader runs libmdb, which is not safe on malformed files, so it runs apart, one per load: under
// a memory and a CPU limit it sets on itself, ending with this process, with a wall-clock
// deadline kept here, its stderr discarded. What it sends is taken up to a ceiling that does not
// grow with the file. A crash, a kill or garbage becomes a BoardError; the viewer goes on.
#include <QString>
#include <QtGlobal>

#include "boardfile/BoardTables.h"

namespace quillon {

class ReadCancel;

// The reader program: $QUILLON_READER when set, else quillon-reader beside this program.
QString readerProgram();

// Seconds the reader may take for a file of this size: 10, and one more for every 50 MB
// ($QUILLON_READER_SECONDS, when set, instead).
int readerTimeLimit(qint64 fileSize);

// Reads the board tables of the file at path (size in bytes, from checkBoardFile). Throws
// BoardError. With a cancel token, a cancel ends the reader at once and throws ReadCancelled.
BoardTables runReader(const QString& path, qint64 fileSize, const ReadCancel* cancel = nullptr);

}  // namespace quillon
