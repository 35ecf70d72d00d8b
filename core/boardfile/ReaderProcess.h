#pragma once
// Runs the reader process (quillon-reader) on one board file and decodes what it sends. The
// reader runs libmdb, which is not safe on malformed files, so it runs apart: under a memory
// and a CPU limit it sets on itself, with a wall-clock deadline kept here, its stderr discarded.
// A crash, a kill or garbage becomes a BoardError; the viewer goes on.
#include <sys/types.h>

#include <QString>
#include <QtGlobal>

#include "boardfile/BoardTables.h"

namespace quillon {

// The reader program: $QUILLON_READER when set, else quillon-reader beside this program.
QString readerProgram();

// Seconds the reader may take for a file of this size: 10, and one more for every 50 MB
// ($QUILLON_READER_SECONDS, when set, instead).
int readerTimeLimit(qint64 fileSize);

// Reads the board tables of the file at path (size in bytes, from checkBoardFile). Throws
// BoardError.
BoardTables runReader(const QString& path, qint64 fileSize);

// A reader is started ahead of each load, idle until the load hands it its file, so that opening
// a board does not wait for a process to start: at start-up and after every load (not for a
// reader that $QUILLON_READER names). Each still reads one file only. It ends by itself when
// this program does; stopReaderAhead ends it at once, and readerAheadPid tells which it is.
void startReaderAhead();
void stopReaderAhead();
pid_t readerAheadPid();

}  // namespace quillon
