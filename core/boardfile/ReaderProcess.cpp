#include "boardfile/ReaderProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "boardfile/BoardError.h"
#include "boardfile/BoardMessages.h"
#include "boardfile/ReaderProtocol.h"
#include "boardfile/ReaderStream.h"

extern char** environ;

namespace quillon {
namespace {

using Clock = std::chrono::steady_clock;

struct TimedOut {};

// The read end of the reader's pipe, read against a deadline and a cap on the bytes.
class PipeSource : public ByteSource {
public:
    PipeSource(int fd, Clock::time_point deadline, qint64 cap)
        : fd_(fd), deadline_(deadline), cap_(cap) {}
    qsizetype read(char* buf, qsizetype max) override {
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now())
                    .count();
            if (left <= 0) throw TimedOut{};
            pollfd p{fd_, POLLIN, 0};
            const int ready = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 1000)));
            if (ready < 0 && errno == EINTR) continue;
            if (ready < 0) {
                ended_ = true;
                return 0;
            }
            if (ready == 0) continue;
            const ssize_t n = ::read(fd_, buf, static_cast<size_t>(max));
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (n <= 0) {
                ended_ = true;
                return 0;
            }
            total_ += n;
            if (total_ > cap_)
                throw MalformedStream("the reader sent far more than the file holds");
            return n;
        }
    }

    // True once the reader closed its end: it has ended or is ending.
    bool ended() const { return ended_; }
    qint64 received() const { return total_; }

private:
    int fd_;
    bool ended_ = false;
    Clock::time_point deadline_;
    qint64 cap_;
    qint64 total_ = 0;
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

// Starts the reader with its standard output on writeFd, its standard input on requestFd (or
// /dev/null when there is none), and these arguments after the program's name.
pid_t spawnReader(const QByteArray& program, const std::vector<QByteArray>& args, int writeFd,
                  int requestFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (requestFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, requestFd, STDIN_FILENO);
    else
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

// A reader for one file: the process, the read end of its stream, and (for a reader started
// ahead) the socket its request goes to.
struct Started {
    pid_t pid = -1;
    int stream = -1;
    int request = -1;
};

void killAndReap(pid_t pid) {
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// The reader started ahead of the next load, so that a load does not wait for a process to
// start (a few milliseconds here). Only the reader beside this program is started ahead: one that
// $QUILLON_READER names is started for its load.
class ReaderAhead {
public:
    static ReaderAhead& instance() {
        static ReaderAhead ahead;
        return ahead;
    }
    // Starts one when there is none; failures are left to the load, which starts its own.
    void start(const QString& program) {
        if (!qEnvironmentVariableIsEmpty("QUILLON_READER")) return;
        const std::lock_guard lock(mutex_);
        if (idle_.pid > 0) return;
        int out[2];
        int request[2];
        if (::pipe2(out, O_CLOEXEC) != 0) return;
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, request) != 0) {
            ::close(out[0]);
            ::close(out[1]);
            return;
        }
        const pid_t pid = spawnReader(QFile::encodeName(program), {QByteArrayLiteral("--wait")},
                                      out[1], request[1]);
        ::close(out[1]);
        ::close(request[1]);
        if (pid < 0) {
            ::close(out[0]);
            ::close(request[0]);
            return;
        }
        idle_ = {pid, out[0], request[0]};
        program_ = program;
    }
    // The reader started ahead, handed over with its request sent; pid -1 when there is none
    // for this program or it is gone.
    Started take(const QString& program, const QString& path, int seconds) {
        Started s;
        {
            const std::lock_guard lock(mutex_);
            s = idle_;
            idle_ = {};
            if (s.pid > 0 && program_ != program) {
                discard(s);
                return {};
            }
        }
        if (s.pid <= 0) return {};
        if (::waitpid(s.pid, nullptr, WNOHANG) != 0) {  // it ended while it waited: reaped now
            discard({-1, s.stream, s.request});
            return {};
        }
        if (!sendRequest(s.request, path, seconds)) {
            discard(s);
            return {};
        }
        ::close(s.request);
        s.request = -1;
        return s;
    }
    void discard() {
        const std::lock_guard lock(mutex_);
        discard(idle_);
        idle_ = {};
    }
    pid_t idlePid() {
        const std::lock_guard lock(mutex_);
        return idle_.pid;
    }

private:
    static void discard(const Started& s) {
        if (s.pid > 0) killAndReap(s.pid);
        if (s.stream >= 0) ::close(s.stream);
        if (s.request >= 0) ::close(s.request);
    }
    static bool sendRequest(int fd, const QString& path, int seconds) {
        const QByteArray file = QFile::encodeName(path);
        if (file.isEmpty() || file.contains('\0') ||
            size_t(file.size()) > protocol::kMaxRequestPathBytes)
            return false;
        QByteArray request;
        const auto limit = static_cast<uint32_t>(seconds);
        const auto length = static_cast<uint32_t>(file.size());
        request.append(reinterpret_cast<const char*>(&limit), 4);
        request.append(reinterpret_cast<const char*>(&length), 4);
        request.append(file);
        for (qsizetype sent = 0; sent < request.size();) {
            const ssize_t n =
                ::send(fd, request.constData() + sent, size_t(request.size() - sent), MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            sent += n;
        }
        return true;
    }

    std::mutex mutex_;
    Started idle_;
    QString program_;
};

// Starts the next reader ahead when a load ends, however it ends.
class StartAheadAfter {
public:
    explicit StartAheadAfter(const QString& program) : program_(program) {}
    ~StartAheadAfter() { ReaderAhead::instance().start(program_); }
    StartAheadAfter(const StartAheadAfter&) = delete;
    StartAheadAfter& operator=(const StartAheadAfter&) = delete;

private:
    const QString& program_;
};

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

void startReaderAhead() {
    ReaderAhead::instance().start(readerProgram());
}

void stopReaderAhead() {
    ReaderAhead::instance().discard();
}

pid_t readerAheadPid() {
    return ReaderAhead::instance().idlePid();
}

namespace {

// A reader started ahead that ended before it answered: it never met the file.
struct GoneBeforeAnswer {};

Started startFor(const QString& program, const QString& path, int seconds) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        throw BoardError(
            messages::readerNotStarted(path, program, QString::fromLocal8Bit(strerror(errno))));
    Fd writeEnd(fds[1]);
    const pid_t pid =
        spawnReader(QFile::encodeName(program),
                    {QFile::encodeName(path), QByteArray::number(seconds)}, writeEnd.get(), -1);
    if (pid < 0) {
        const int error = errno;
        ::close(fds[0]);
        throw BoardError(
            messages::readerNotStarted(path, program, QString::fromLocal8Bit(strerror(error))));
    }
    return {pid, fds[0], -1};
}

BoardTables readFrom(const Started& started, bool ahead, const QString& path, qint64 fileSize,
                     int seconds) {
    Fd readEnd(started.stream);
    Child child(started.pid);
    ::fcntl(readEnd.get(), F_SETPIPE_SZ, 1 << 20);  // fewer wake-ups; a smaller pipe works too

    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    PipeSource source(readEnd.get(), deadline, 64 * 1024 * 1024 + 16 * fileSize);
    ReaderResult result;
    QString failure;
    try {
        // Reserving ahead on the row counts the file states: up to twice its size in all.
        result = decodeReaderStream(source, size_t(2 * fileSize) + (size_t(1) << 20));
    } catch (const TimedOut&) {
        child.kill();
        child.waitBlocking();
        throw BoardError(messages::damaged(
            path, QStringLiteral("reading it took longer than %1 seconds").arg(seconds)));
    } catch (const MalformedStream&) {
        failure = QStringLiteral("its reader gave an unreadable answer");
    }
    // A reader answers with the stream's mark before it opens the file; one started ahead that
    // ended without a byte was gone before the file was handed to it.
    if (ahead && source.received() == 0 && source.ended()) {
        child.waitBlocking();
        throw GoneBeforeAnswer{};
    }
    // A reader that sent garbage and goes on is killed at once. One whose stream has ended is
    // ending: its exit status tells a crash from a sound end.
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

}  // namespace

BoardTables runReader(const QString& path, qint64 fileSize) {
    const QString program = readerProgram();
    const int seconds = readerTimeLimit(fileSize);
    const StartAheadAfter next(program);
    const Started ahead = ReaderAhead::instance().take(program, path, seconds);
    if (ahead.pid > 0) {
        try {
            return readFrom(ahead, true, path, fileSize, seconds);
        } catch (const GoneBeforeAnswer&) {
            // started afresh below
        }
    }
    return readFrom(startFor(program, path, seconds), false, path, fileSize, seconds);
}

}  // namespace quillon
