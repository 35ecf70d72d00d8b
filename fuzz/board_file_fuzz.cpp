// End to end: the input is a board file, opened as the viewer opens it (checks, the reader
// process with its limits, the stream) and read whole. A crash, hang or runaway of the reader
// must come back as a BoardError; anything else that escapes is a finding. Set
// QUILLON_READER_SECONDS low (scripts/fuzz-reader.sh does) so hangs cost seconds, not minutes.
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>

#include "ReadEverything.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quillon;
    // The input's file lasts for this input only: nothing is left in the temporary folder.
    static const QString path =
        QDir::temp().filePath(QStringLiteral("quillon-fuzz-file-%1.qln").arg(::getpid()));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
                static_cast<qint64>(size)) {
            QFile::remove(path);
            return 0;
        }
    }
    try {
        fuzz::readEverything(BoardDatabase(path), 1 << 30);
    } catch (const BoardError&) {
    }
    QFile::remove(path);
    return 0;
}
