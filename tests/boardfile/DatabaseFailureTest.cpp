// Every way a board file can fail to open, with the message the technician reads; and the reader
// process misbehaving (missing, crashing, hanging, sending garbage) without harm to the viewer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <cerrno>

#include "ScratchFolder.h"
#include "boardfile/BoardDatabase.h"
#include "boardfile/BoardError.h"
#include "boardfile/ReaderProcess.h"
#include "boardfile/ReaderProtocol.h"
#include "jet/JetWriter.h"
#include "jet/SyntheticBoard.h"

namespace quillon {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

QString tmp(const QString& name) {
    return scratchFolder(QStringLiteral("board-failures")) + QLatin1Char('/') + name;
}

QString writeBytes(const QString& name, const QByteArray& bytes) {
    const QString path = tmp(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    return path;
}

QByteArray goodBoard() {
    static const QByteArray bytes = [] {
        jet::SyntheticBoardOptions options;
        options.pins = 50;
        options.parts = 4;
        options.nails = 5;
        const QString path = tmp(QStringLiteral("good.qln"));
        jet::writeDatabase(path, jet::syntheticBoard(options));
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    return bytes;
}

// Opens the file and runs the nine queries, as a load does; the message of the first failure.
QString openFailure(const QString& path) {
    try {
        BoardDatabase db(path);
        for (const BoardQuery q : kAllBoardQueries) db.run(q);
    } catch (const BoardError& e) {
        return e.message();
    }
    return QStringLiteral("opened");
}

// No child of this process is left behind, running or as a zombie.
void expectNoChildren() {
    errno = 0;
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value) : name_(name) {
        had_ = qEnvironmentVariableIsSet(name);
        old_ = qgetenv(name);
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

QByteArray patched(QByteArray bytes, qsizetype at, const QByteArray& with) {
    bytes.replace(at, with.size(), with);
    return bytes;
}

TEST(DatabaseFailure, WrongFilesAreNamedForWhatTheyAre) {
    const QByteArray good = goodBoard();
    ::unlink(qPrintable(tmp(QStringLiteral("fifo"))));
    ASSERT_EQ(::mkfifo(qPrintable(tmp(QStringLiteral("fifo"))), 0600), 0);
    QDir().mkpath(tmp(QStringLiteral("folder.qln")));
    struct Case {
        QString path;
        QString message;  // %1 is the path
    };
    const QByteArray masked = [&] {  // one byte of the masked password area changed
        QByteArray b = good;
        b[0x42] = char(b[0x42] ^ 0x55);
        return b;
    }();
    const std::vector<Case> cases = {
        {tmp(QStringLiteral("absent.qln")), "The board file \"%1\" does not exist."},
        {tmp(QStringLiteral("folder.qln")), "\"%1\" is a folder, not a board file."},
        {tmp(QStringLiteral("fifo")),
         "\"%1\" is not a board file: it is not a regular file (a pipe, a device or a socket)."},
        {writeBytes("empty.qln", {}), "The board file \"%1\" is empty."},
        {writeBytes("notes.qln", "x,y,r\n1,2,3\n"),
         "\"%1\" is a text file, not a board file (board files are Jet 4 databases)."},
        {writeBytes("garbage.qln", QByteArray(8192, '\x01') + QByteArray(1, '\0')),
         "\"%1\" is not a board file: it is not a Jet 4 database."},
        {writeBytes("cut.qln", good.left(6000)),
         "The board file \"%1\" is cut short: it ends before the end of its last database page."},
        {writeBytes("header-only.qln", good.left(30)),
         "The board file \"%1\" is cut short: it ends before the end of its last database page."},
        {writeBytes("jet3.mdb", patched(good, 0x14, QByteArray(1, '\0'))),
         "\"%1\" is a Jet 3 database (Access 97 or older); board files are Jet 4 databases."},
        {writeBytes("ace.accdb", patched(good, 4, QByteArray("Standard ACE DB"))),
         "\"%1\" is a newer Access database (ACE, .accdb); board files are Jet 4 databases."},
        {writeBytes("ace2.accdb", patched(good, 0x14, QByteArray(1, '\x03'))),
         "\"%1\" is a newer Access database (ACE, .accdb); board files are Jet 4 databases."},
        {writeBytes("password.qln", masked),
         "The board file \"%1\" is protected by a password and cannot be opened."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(openFailure(c.path).toStdString(),
                  c.message.arg(QDir::toNativeSeparators(c.path)).toStdString());
    expectNoChildren();
}

TEST(DatabaseFailure, UnreadableFileSaysWhy) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const QString path = writeBytes("locked.qln", goodBoard());
    ::chmod(qPrintable(path), 0);
    EXPECT_EQ(openFailure(path), QStringLiteral("The board file \"%1\" cannot be read: permission "
                                                "denied.")
                                     .arg(path));
}

TEST(DatabaseFailure, DamagedCatalogIsDamaged) {
    // The system catalog's table definition (page 2) overwritten.
    QByteArray bytes = goodBoard();
    bytes.replace(2 * 4096, 4096, QByteArray(4096, '\x07'));
    const QString path = writeBytes("no-catalog.qln", bytes);
    EXPECT_THAT(openFailure(path).toStdString(),
                StartsWith(QStringLiteral("The board file \"%1\" is damaged or is not a board file")
                               .arg(path)
                               .toStdString()));
    expectNoChildren();
}

QString script(const char* name, const char* body) {
    const QString path = tmp(QString::fromLatin1(name));
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(QByteArray("#!/bin/sh\n") + body + "\n");
    f.close();
    ::chmod(qPrintable(path), 0755);
    return path;
}

TEST(DatabaseFailure, MisbehavingReaderBecomesAClearError) {
    const QString board = writeBytes("good.qln", goodBoard());
    struct Case {
        const char* name;
        const char* body;
        const char* detail;
    };
    const Case cases[] = {
        {"crashes.sh", "kill -SEGV $$", "(reading it crashed)"},
        {"garbage.sh", "head -c 100000 /dev/urandom", "(its reader gave an unreadable answer)"},
        {"endless.sh", "exec yes QLNR", "(its reader gave an unreadable answer)"},
        {"silent.sh", "exit 0", "(its reader gave an unreadable answer)"},
        {"hangs.sh", "exec sleep 30", "(reading it took longer than 1 seconds)"},
        {"half.sh", "printf 'QLNR\\004T'; exec sleep 30",  // a sound start, then nothing
         "(reading it took longer than 1 seconds)"},
    };
    static_assert(protocol::kVersion == 4, "half.sh writes the stream's version");
    const ScopedEnv seconds("QUILLON_READER_SECONDS", "1");
    for (const Case& c : cases) {
        const ScopedEnv reader("QUILLON_READER", QFile::encodeName(script(c.name, c.body)));
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(openFailure(board).toStdString(),
                  QStringLiteral("The board file \"%1\" is damaged or is not a board file %2.")
                      .arg(board, QString::fromLatin1(c.detail))
                      .toStdString())
            << c.name;
        EXPECT_LT(timer.elapsed(), 3000) << c.name;
        expectNoChildren();
    }
    const ScopedEnv missing("QUILLON_READER", "/nonexistent/quillon-reader");
    EXPECT_THAT(openFailure(board).toStdString(),
                HasSubstr("the board reader \"/nonexistent/quillon-reader\" could not be started"));
}

// What a reader sends is taken up to a ceiling that does not grow with the file: a reader that
// streams on and on is stopped there, and the message says why.
TEST(DatabaseFailure, AReaderThatSendsTooMuchIsStoppedAtTheCeiling) {
    const QString board = writeBytes("good.qln", goodBoard());
    // A sound stream of one table of 255 binary columns, frames of 4,096 rows (1 MB each) without
    // end: only their presence bytes are sent.
    QByteArray header("QLNR");
    header.append(char(protocol::kVersion)).append(char(protocol::kTableFrame)).append('\0');
    header.append('\1').append(char(protocol::kMaxColumns)).append('\0');
    for (int c = 0; c < protocol::kMaxColumns; ++c)
        header.append(char(protocol::kBinary)).append('\1').append('\0').append('c');
    header.append(QByteArray(4, '\0'));  // no row count stated
    QByteArray frame(1, char(protocol::kRowsFrame));
    frame.append('\0').append('\x10');  // 4,096 rows
    frame.append(QByteArray(protocol::kMaxColumns * 4096, '\1'));
    writeBytes("endless-header", header);
    writeBytes("endless-frame", frame);
    const QString reader = script(
        "endless-stream.sh",
        QStringLiteral("cd '%1' && cat endless-header && while :; do cat endless-frame; done")
            .arg(tmp(QString()))
            .toUtf8()
            .constData());
    const ScopedEnv env("QUILLON_READER", QFile::encodeName(reader));
    EXPECT_EQ(openFailure(board).toStdString(),
              QStringLiteral("The board file \"%1\" is too large to be shown (its tables hold more "
                             "than 64 MB of values).")
                  .arg(board)
                  .toStdString());
    expectNoChildren();
}

// Whether the process has ended: gone, or a zombie its new parent has not reaped yet.
bool ended(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) == "Z";
}

TEST(DatabaseFailure, TheReaderEndsWithTheViewer) {
    // A stand-in viewer starts a reader on a pipe, whose opening waits for a writer that never
    // comes, and is killed.
    const QString fifo = tmp(QStringLiteral("never-written"));
    const QString out = tmp(QStringLiteral("reader-out"));
    ::unlink(qPrintable(fifo));
    QFile::remove(out);
    ASSERT_EQ(::mkfifo(qPrintable(fifo), 0600), 0);
    QProcess viewer;
    viewer.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QStringLiteral("\"$0\" \"$1\" 30 >\"$2\" & echo $!; wait"),
                  readerProgram(), fifo, out});
    ASSERT_TRUE(viewer.waitForReadyRead(10000));
    const pid_t reader = viewer.readLine().trimmed().toInt();
    ASSERT_GT(reader, 0);
    // The stream's mark is out once the reader has asked to end with its parent.
    QElapsedTimer timer;
    timer.start();
    while (QFileInfo(out).size() < 5 && timer.elapsed() < 10000) QThread::msleep(10);
    ASSERT_GE(QFileInfo(out).size(), 5);
    EXPECT_FALSE(ended(reader));

    ::kill(pid_t(viewer.processId()), SIGKILL);
    viewer.waitForFinished(5000);
    timer.restart();
    while (!ended(reader) && timer.elapsed() < 5000) QThread::msleep(10);
    EXPECT_TRUE(ended(reader));
    if (!ended(reader)) ::kill(reader, SIGKILL);
}

// The files that crash, hang or exhaust libmdb in-process: each ends in a clear error within the
// time limit, and the next file still opens.
// With prechecks false, the reader process runs on the file even where the header checks would
// have refused it.
const QString kCrashers = QStringLiteral(QUILLON_SHARED_DIR "/fuzz-crashers/");

// The crashers live in the shared folder beside the project, which a clone elsewhere lacks.
#define SKIP_WITHOUT_CRASHERS()        \
    if (!QFileInfo(kCrashers).isDir()) \
    GTEST_SKIP() << "the known libmdb crashers are not here: " << kCrashers.toStdString()

void expectCrashersFail(const QString& folder, qint64 limitMs, bool prechecks = true) {
    QDirIterator it(kCrashers + folder, {QStringLiteral("*.mdb")}, QDir::Files);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        ++files;
        QElapsedTimer timer;
        timer.start();
        QString message;
        if (prechecks) {
            message = openFailure(path);
        } else {
            try {
                BoardDatabase db(path, runReader(path, QFileInfo(path).size()));
                for (const BoardQuery q : kAllBoardQueries) db.run(q);
                message = QStringLiteral("opened");
            } catch (const BoardError& e) {
                message = e.message();
            }
        }
        EXPECT_THAT(message.toStdString(), HasSubstr(path.toStdString()));
        EXPECT_NE(message, QStringLiteral("opened"));
        EXPECT_LT(timer.elapsed(), limitMs) << path.toStdString();
        expectNoChildren();
    }
    EXPECT_GT(files, 0);
    EXPECT_EQ(openFailure(writeBytes("good.qln", goodBoard())), QStringLiteral("opened"));
}

// These pass the header checks, so the reader meets them, under its own ten-second limit.
TEST(DatabaseFailure, KnownLibmdbCrashersAtTheFullTimeLimit) {
    SKIP_WITHOUT_CRASHERS();
    expectCrashersFail(QStringLiteral("precheck-passing"), 10'000 + 2'000);
}

TEST(DatabaseFailure, AllKnownLibmdbCrashers) {
    SKIP_WITHOUT_CRASHERS();
    const ScopedEnv seconds("QUILLON_READER_SECONDS", "2");
    expectCrashersFail(QStringLiteral("minimized"), 4'000);
    expectCrashersFail(QStringLiteral("raw"), 4'000);
}

TEST(DatabaseFailure, AllKnownLibmdbCrashersThroughTheReaderAlone) {
    SKIP_WITHOUT_CRASHERS();
    const ScopedEnv seconds("QUILLON_READER_SECONDS", "2");
    expectCrashersFail(QStringLiteral("minimized"), 4'000, false);
    expectCrashersFail(QStringLiteral("raw"), 4'000, false);
}

}  // namespace
}  // namespace quillon
