#include "boardfile/ReaderProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include "boardfile/BoardError.h"
#include "boardfile/BoardMessages.h"
#include "boardfile/BoardPath.h"
#include "boardfile/ReadCancel.h"
#include "boardfile/ReaderProtocol.h"
#include "boardfile/ReaderStream.h"

extern char** environ;

namespace quillon {
namespace {

using Clock = std::chrono::steady_clock;

struct TimedOut {};

// The read end of the reader's pipe, read against a deadline and the ceiling on the stream, and
// watched together with a cancel token when there is one.
class PipeSource : public ByteSource {
public:
    PipeSource(int fd, Clock::time_point deadline, const ReadCancel* cancel)
        : fd_(fd), deadline_(deadline), cancel_(cancel) {}
    qsizetype read(char* buf, qsizetype max) override {
        for (;;) {
            if (cancel_) cancel_->check();
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now())
                    .count();
            if (left <= 0) throw TimedOut{};
            pollfd p[2] = {{fd_, POLLIN, 0}, {cancel_ ? cancel_->fd() : -1, POLLIN, 0}};
            const int ready = ::poll(p, 2, static_cast<int>(std::min<long long>(left, 1000)));
            if (ready < 0 && errno == EINTR) continue;
            if (ready < 0) {
                ended_ = true;
                return 0;
            }
            if (ready == 0 || p[0].revents == 0) continue;  // a cancel is seen at the loop's top
            const ssize_t n = ::read(fd_, buf, static_cast<size_t>(max));
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (n <= 0) {
                ended_ = true;
                return 0;
            }
            total_ += n;
            if (uint64_t(total_) > protocol::kMaxStreamBytes)
                throw LimitExceeded(LimitExceeded::What::LargeBoard,
                                    QStringLiteral("its tables hold more than %1 MB of values")
                                        .arg(protocol::kMaxStreamBytes >> 20));
            return n;
        }
    }

    // True once the reader closed its end: it has ended or is ending.
    bool ended() const { return ended_; }

private:
    int fd_;
    bool ended_ = false;
    Clock::time_point deadline_;
    qint64 total_ = 0;
    const ReadCancel* cancel_;
};

// The child process: killed and reaped on every way out, so no reader outlives a load and no
// zombie stays behind.
class Child {
public:
    explicit Child(pid_t pid) : pid_(pid) {}
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (!reaped_) {
            kill();
            waitBlocking();
        }
    }
    void kill() {
        if (!reaped_) ::kill(pid_, SIGKILL);
        killed_ = true;
    }
    // Waits until the child ends or the deadline passes; true when it ended.
    bool waitUntil(Clock::time_point deadline) {
        for (;;) {
            const pid_t r = ::waitpid(pid_, &status_, WNOHANG);
            if (r == pid_) {
                reaped_ = true;
                return true;
            }
            if (r < 0 && errno != EINTR) {
                reaped_ = true;  // not ours any more (reaped elsewhere): nothing left to wait for
                status_ = -1;
                return true;
            }
            if (Clock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    void waitBlocking() {
        while (!reaped_) {
            const pid_t r = ::waitpid(pid_, &status_, 0);
            if (r == pid_ || (r < 0 && errno != EINTR)) reaped_ = true;
        }
    }
    bool exitedCleanly() const {
        return reaped_ && status_ != -1 && WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
    }
    bool signalled(int sig) const {
        return reaped_ && status_ != -1 && WIFSIGNALED(status_) && WTERMSIG(status_) == sig;
    }
    bool crashed() const { return reaped_ && status_ != -1 && WIFSIGNALED(status_) && !killed_; }

private:
    pid_t pid_;
    int status_ = 0;
    bool reaped_ = false;
    bool killed_ = false;
};

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// Starts the reader with its standard output on writeFd, its standard input and error on
// /dev/null, and these arguments after the program's name.
pid_t spawnReader(const QByteArray& program, const std::vector<QByteArray>& args, int writeFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, writeFd, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<char*> argv{const_cast<char*>(program.constData())};
    for (const QByteArray& a : args) argv.push_back(const_cast<char*>(a.constData()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, program.constData(), &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (error != 0) {
        errno = error;
        return -1;
    }
    return pid;
}

}  // namespace

QString readerProgram() {
    const QByteArray env = qgetenv("QUILLON_READER");
    if (!env.isEmpty()) return QFile::decodeName(env);
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QFileInfo(self).absolutePath() + QStringLiteral("/quillon-reader");
}

int readerTimeLimit(qint64 fileSize) {
    // Tests and the fuzzing script shorten it; nothing else sets it.
    bool ok = false;
    const int forced = qEnvironmentVariableIntValue("QUILLON_READER_SECONDS", &ok);
    if (ok && forced > 0) return forced;
    return 10 + static_cast<int>(std::min<qint64>(fileSize / 50'000'000, 600));
}

BoardTables runReader(const QString& path, qint64 fileSize, const ReadCancel* cancel) {
    if (cancel) cancel->check();
    const QString program = readerProgram();
    const int seconds = readerTimeLimit(fileSize);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        throw BoardError(
            messages::readerNotStarted(path, program, QString::fromLocal8Bit(strerror(errno))));
    Fd readEnd(fds[0]);
    Fd writeEnd(fds[1]);
    const pid_t pid =
        spawnReader(QFile::encodeName(program), {boardPathBytes(path), QByteArray::number(seconds)},
                    writeEnd.get());
    if (pid < 0)
        throw BoardError(
            messages::readerNotStarted(path, program, QString::fromLocal8Bit(strerror(errno))));
    writeEnd.close();
    Child child(pid);
    ::fcntl(readEnd.get(), F_SETPIPE_SZ, 1 << 20);  // fewer wake-ups; a smaller pipe works too

    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    PipeSource source(readEnd.get(), deadline, cancel);
    ReaderResult result;
    QString failure;
    std::optional<LimitExceeded> limit;
    try {
        // Reserving ahead on the row counts the file states: up to twice its size in all, and
        // never more than the ceiling on the stream.
        result = decodeReaderStream(
            source, size_t(std::min<uint64_t>(2 * uint64_t(fileSize) + (uint64_t(1) << 20),
                                              protocol::kMaxStreamBytes)));
    } catch (const ReadCancelled&) {
        child.kill();
        child.waitBlocking();
        throw;
    } catch (const TimedOut&) {
        child.kill();
        child.waitBlocking();
        throw BoardError(messages::damaged(
            path, QStringLiteral("reading it took longer than %1 seconds").arg(seconds)));
    } catch (const LimitExceeded& e) {
        limit = e;
        failure = e.detail();
    } catch (const MalformedStream&) {
        failure = QStringLiteral("its reader gave an unreadable answer");
    }
    // A reader that sent garbage, or more than is taken, and goes on is killed at once. One whose
    // stream has ended is ending: its exit status tells a crash from a sound end.
    if (!failure.isEmpty() && !source.ended()) child.kill();
    readEnd.close();
    if (!child.waitUntil(deadline)) {
        child.kill();
        child.waitBlocking();
        if (failure.isEmpty())
            throw BoardError(messages::damaged(
                path, QStringLiteral("reading it took longer than %1 seconds").arg(seconds)));
    }
    if (child.signalled(SIGXCPU))
        throw BoardError(messages::damaged(
            path, QStringLiteral("reading it took longer than %1 seconds").arg(seconds)));
    if (child.crashed())
        throw BoardError(messages::damaged(path, QStringLiteral("reading it crashed")));
    if (limit && limit->kind() == LimitExceeded::What::LargeBoard)
        throw BoardError(messages::tooLarge(path, failure));
    if (!failure.isEmpty()) throw BoardError(messages::damaged(path, failure));
    if (!child.exitedCleanly())
        throw BoardError(messages::damaged(path, QStringLiteral("its reader stopped early")));
    switch (result.verdict) {
        case ReaderVerdict::Read:
            return std::move(result.tables);
        case ReaderVerdict::NotJet:
            throw BoardError(messages::notJet(path));
        case ReaderVerdict::NoCatalog:
            throw BoardError(
                messages::damaged(path, QStringLiteral("its list of tables cannot be read")));
        case ReaderVerdict::Damaged:
            break;
    }
    throw BoardError(messages::damaged(path, QStringLiteral("a table cannot be read")));
}

}  // namespace quillon
