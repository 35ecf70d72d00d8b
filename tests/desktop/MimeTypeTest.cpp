// Board files as a desktop sees them with the MIME package installed beside the desktop's own
// types (in a data folder of the test's, made by update-mime-database, read through Qt).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>

#include "TestBoards.h"

namespace {

// A data folder with the shared-mime-info database of the desktop's types and ours; returns
// false when update-mime-database fails.
bool makeMimeDatabase(const QTemporaryDir& data) {
    const QString packages = data.filePath(QStringLiteral("mime/packages"));
    QDir().mkpath(packages);
    QFile::copy(QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml"),
                packages + QStringLiteral("/freedesktop.org.xml"));
    QFile::copy(QStringLiteral(QUILLON_SOURCE_DIR "/desktop/quillon-mime.xml"),
                packages + QStringLiteral("/quillon.xml"));
    return QProcess::execute(QStringLiteral("update-mime-database"),
                             {data.filePath(QStringLiteral("mime"))}) == 0;
}

}  // namespace

TEST(MimeType, BoardFilesAreQuillonBoardsAndOtherJetFilesStayJetDatabases) {
    QTemporaryDir data;
    ASSERT_TRUE(makeMimeDatabase(data));
    // Read before anything in this process asks for a MIME type.
    qputenv("XDG_DATA_DIRS", data.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", data.filePath(QStringLiteral("home")).toLocal8Bit());

    QTemporaryDir dir;
    const QString board = quillon::test::writeBoard(dir, QStringLiteral("example.qln"),
                                                    quillon::test::exampleBoard());
    QFile::copy(board, dir.filePath(QStringLiteral("EXAMPLE.QLN")));
    QFile::copy(board, dir.filePath(QStringLiteral("example")));

    const QMimeDatabase db;
    const QMimeType type = db.mimeTypeForName(QStringLiteral("application/x-quillon-board"));
    ASSERT_TRUE(type.isValid());
    EXPECT_EQ(type.comment(), QStringLiteral("Quillon board file"));
    EXPECT_EQ(type.iconName(), QStringLiteral("quillon"));
    EXPECT_TRUE(type.inherits(QStringLiteral("application/vnd.ms-access")));
    const struct {
        const char* file;
        const char* type;
    } cases[] = {
        {"example.qln", "application/x-quillon-board"},
        {"EXAMPLE.QLN", "application/x-quillon-board"},
        // Without the extension a Jet 4 file stays what it was: a Jet database.
        {"example", "application/vnd.ms-access"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db.mimeTypeForFile(dir.filePath(QString::fromLatin1(c.file))).name(),
                  QString::fromLatin1(c.type))
            << c.file;
}
