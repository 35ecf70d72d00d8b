#pragma once
// Cheap checks of a board file before its reader runs: they give clear messages for the common
// wrong files (missing, a folder, empty, text, another database version, a password). They are
// not a protection: a file that passes them is still read in a process of its own.
#include <QString>
#include <QtGlobal>

namespace quillon {

// Whether a board file is there: a regular file (a folder or a device counts as missing). The
// one test of existence, for the command line, File > Open and the load.
bool boardFileExists(const QString& path);

// Throws BoardError when the file cannot be a readable board file; returns its size otherwise.
qint64 checkBoardFile(const QString& path);

// True when a Jet 4 header page (4096 bytes or more) holds a database password.
bool jet4HasPassword(const unsigned char* header, size_t size);

}  // namespace quillon
