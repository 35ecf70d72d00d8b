// Board paths keep the bytes of a file name that is not UTF-8, from the command line or a drop to
// the checks and the reader: a Latin-1 name is found, read and shown.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "TestBoards.h"
#include "boardfile/BoardError.h"
#include "boardfile/BoardFileCheck.h"
#include "boardfile/BoardLoader.h"
#include "boardfile/BoardPath.h"

namespace quillon {
namespace {

TEST(BoardPath, EveryByteOfANameComesBack) {
    const QByteArray names[] = {
        "/tmp/caf\xE9.qln",           // Latin-1
        "/tmp/caf\xC3\xA9.qln",       // the same name in UTF-8
        "\xF0\x9F\x94\x8C.qln",       // four bytes, a surrogate pair in the path
        "a\xED\xA0\x80z",             // a surrogate written in UTF-8 is not UTF-8
        "\xC0\xAF\xE0\x80\xAF",       // overlong forms
        "\xF4\x90\x80\x80",           // past U+10FFFF
        "\xE2\x82",                   // cut short at the end
        "\xE2\x82x\xFF\xFE\x80\xBF",  // cut short, then stray bytes
        "\xF0\x9F\x94\x8C\xE9",       // a pair followed by a kept byte
        "",
    };
    for (const QByteArray& bytes : names) {
        const QString path = boardPathFromBytes(bytes);
        EXPECT_EQ(boardPathBytes(path), bytes) << bytes.toHex().toStdString();
        // A name that is UTF-8 is the usual QString, and one that is not never equals one.
        EXPECT_EQ(path == QString::fromUtf8(bytes), bytes.isValidUtf8())
            << bytes.toHex().toStdString();
    }
    EXPECT_EQ(boardPathBytes(QStringLiteral("/tmp/\u00e9 \U0001F50C.qln")),
              QByteArray("/tmp/\xC3\xA9 \xF0\x9F\x94\x8C.qln"));
}

TEST(BoardPath, AKeptByteShowsAsTheReplacementCharacter) {
    EXPECT_EQ(shownBoardPath(boardPathFromBytes("/tmp/caf\xE9.qln")),
              QStringLiteral("/tmp/caf\uFFFD.qln"));
    EXPECT_EQ(shownBoardPath(QStringLiteral("/tmp/caf\u00e9 \U0001F50C.qln")),
              QStringLiteral("/tmp/caf\u00e9 \U0001F50C.qln"));
    EXPECT_EQ(missingFileMessage(boardPathFromBytes("/nowhere/caf\xE9.qln")),
              QStringLiteral("Can't find the file /nowhere/caf\uFFFD.qln"));
}

TEST(BoardPath, ADroppedFileKeepsTheBytesOfItsName) {
    const struct {
        const char* url;
        QByteArray bytes;
    } cases[] = {
        {"file:///tmp/caf%E9.qln", "/tmp/caf\xE9.qln"},
        {"file:///tmp/caf%C3%A9%20b.qln", "/tmp/caf\xC3\xA9 b.qln"},
        {"file:///tmp/a%2523%25.qln", "/tmp/a%23%.qln"},
        {"file://server/share/%FF.qln", "//server/share/\xFF.qln"},
    };
    for (const auto& c : cases) {
        const QUrl url = QUrl::fromEncoded(c.url);
        ASSERT_TRUE(url.isLocalFile()) << c.url;
        EXPECT_EQ(boardPathBytes(boardPathFromUrl(url)), c.bytes) << c.url;
        if (c.bytes.isValidUtf8()) {
            EXPECT_EQ(boardPathFromUrl(url), url.toLocalFile()) << c.url;
        }
    }
}

TEST(BoardPath, ABoardWhoseNameIsLatin1IsFoundReadAndLoaded) {
    QTemporaryDir dir;
    const QString written = test::writeBoard(dir, QStringLiteral("b.qln"), test::exampleBoard());
    const QByteArray bytes = QFile::encodeName(dir.path()) + "/caf\xE9 b.qln";
    ASSERT_EQ(::rename(QFile::encodeName(written).constData(), bytes.constData()), 0);
    const QString path = boardPathFromBytes(bytes);

    EXPECT_TRUE(boardFileExists(path));
    EXPECT_GT(checkBoardFile(path), 0);
    const LoadedBoard loaded = loadBoardFile(path, 9000, 6000, Settings{});
    EXPECT_GT(loaded.board.top.pins.size(), 0u);

    // Its name read as Qt reads it has lost the byte: that is no file.
    EXPECT_FALSE(boardFileExists(QFile::decodeName(bytes)));
    // A NUL ends no name early: "b.qln\0x" is not "b.qln".
    const QByteArray sound = QFile::encodeName(dir.path()) + "/b.qln";
    ASSERT_EQ(::symlink(bytes.constData(), sound.constData()), 0);
    EXPECT_TRUE(boardFileExists(QFile::decodeName(sound)));
    const QString withNul = QFile::decodeName(sound) + QChar(0) + QStringLiteral("x");
    EXPECT_FALSE(boardFileExists(withNul));
    try {
        checkBoardFile(withNul);
        ADD_FAILURE() << "a name with a NUL was read";
    } catch (const BoardError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("The board file \"")));
        EXPECT_TRUE(e.message().endsWith(QStringLiteral("\" does not exist.")));
    }
}

}  // namespace
}  // namespace quillon
