#pragma once
// Board file paths that keep every byte of the name the file system knows. A Linux file name is
// bytes; Qt reads it as UTF-8, and a name that is not UTF-8 (a Latin-1 "café.qln") loses its bytes
// there, so the file could not be found again. Here each byte that is not part of valid UTF-8 is
// held as one of the code points U+DC80..U+DCFF (a lone low surrogate, which no valid UTF-8
// gives) and given back as that byte. A path without such bytes is the usual QString.
#include <QByteArray>
#include <QString>

class QUrl;

namespace quillon {

// The path of a name as the file system has it (a command-line argument).
QString boardPathFromBytes(const QByteArray& bytes);

// The name the file system knows, byte for byte. A path that is plain Unicode gives its UTF-8.
QByteArray boardPathBytes(const QString& path);

// The local file a file: URL names (a dropped file), its name's bytes kept.
QString boardPathFromUrl(const QUrl& url);

// The path as a message or a caption shows it: each byte kept as above shows as U+FFFD.
QString shownBoardPath(const QString& path);

}  // namespace quillon
