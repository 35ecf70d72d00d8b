/*
 * Turns away a path that cannot be a readable Jet 4 database, with a message specific to the
 * reason. checkBoardFile starts with the name and what stat reports, then reads the first page
 * once and tests its signature, version, file size and password. Each test relies on those before
 * it, so their order also decides which message a file gets. No state is kept between calls.
 */
#include "boardfile/BoardFileCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

#include "boardfile/BoardError.h"
#include "boardfile/BoardMessages.h"
#include "boardfile/BoardPath.h"

namespace quillon {
namespace {

constexpr qint64 kPageSize = 4096;
constexpr qint64 kSmallestDatabase = 3 * kPageSize;  // header, free-page map, system catalog

// Bytes from 0x80 up pass, so UTF-8 and 8-bit encodings count as text; one zero byte or other
// control character is enough to say no.
bool looksLikeText(const unsigned char* p, size_t n) {
    if (n == 0) return false;
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = p[i];
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') return false;
        if (c == 0x7F) return false;
    }
    return true;
}

// RC4 keystream over the header's masked bytes.
void rc4(const unsigned char* key, size_t keyLength, unsigned char* data, size_t n) {
    unsigned char s[256];
    for (int i = 0; i < 256; ++i) s[i] = static_cast<unsigned char>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + key[static_cast<size_t>(i) % keyLength]) & 0xFF;
        std::swap(s[i], s[j]);
    }
    for (size_t k = 0, i = 0, j = 0; k < n; ++k) {
        i = (i + 1) & 0xFF;
        j = (j + s[i]) & 0xFF;
        std::swap(s[i], s[j]);
        data[k] ^= s[(s[i] + s[j]) & 0xFF];
    }
}

QString errnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error)).toLower();
}

}  // namespace

bool jet4HasPassword(const unsigned char* header, size_t size) {
    constexpr size_t kMaskedStart = 0x18, kMaskedLength = 128;
    // Offsets are rebased from the page to the masked copy: 0x42 becomes 42, and the 40 bytes end
    // at 82, within the 128.
    constexpr size_t kPassword = 0x42 - kMaskedStart, kPasswordLength = 40;
    constexpr size_t kCreated = 0x72 - kMaskedStart;
    if (size < kMaskedStart + kMaskedLength) return false;
    unsigned char masked[kMaskedLength];
    std::memcpy(masked, header + kMaskedStart, kMaskedLength);
    const unsigned char key[] = {0xC7, 0xDA, 0x39, 0x6B};
    rc4(key, sizeof key, masked, kMaskedLength);
    // The password is stored XOR the whole days of the creation date, repeated; an empty
    // password is the mask itself.
    double created;
    std::memcpy(&created, masked + kCreated, sizeof created);
    // Stays 0 for a date that is not finite or is out of range, since converting such a double to
    // int32_t is undefined.
    int32_t days = 0;
    if (std::isfinite(created) && std::fabs(created) < 2147483647.0)
        days = static_cast<int32_t>(std::floor(created));
    // The mask is the day count's bytes in memory order. On a little-endian machine 36526.75 gives
    // 36526, or AE 8E 00 00; a field repeating those four bytes means no password.
    unsigned char mask[4];
    std::memcpy(mask, &days, sizeof mask);
    for (size_t i = 0; i < kPasswordLength; ++i)
        if ((masked[kPassword + i] ^ mask[i % 4]) != 0) return true;
    return false;
}

bool boardFileExists(const QString& path) {
    const QByteArray name = boardPathBytes(path);
    struct stat st {};
    // A NUL would end the name early: no file has one in its name.
    return !name.isEmpty() && !name.contains('\0') && ::stat(name.constData(), &st) == 0 &&
           S_ISREG(st.st_mode);
}

qint64 checkBoardFile(const QString& path) {
    const QByteArray name = boardPathBytes(path);
    struct stat st {};
    if (name.isEmpty() || name.contains('\0')) throw BoardError(messages::noFile(path));
    // stat comes before open so that folders, pipes and devices are refused without being opened.
    if (::stat(name.constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) throw BoardError(messages::noFile(path));
        throw BoardError(messages::unreadable(path, errnoText(errno)));
    }
    if (S_ISDIR(st.st_mode)) throw BoardError(messages::isFolder(path));
    if (!S_ISREG(st.st_mode)) throw BoardError(messages::notRegularFile(path));
    // O_NONBLOCK keeps open from hanging if the path has become a pipe since stat.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) throw BoardError(messages::unreadable(path, errnoText(errno)));
    std::vector<unsigned char> head(kPageSize);
    size_t got = 0;
    // read may return less than asked, so it repeats until the page is full or the file ends.
    while (got < head.size()) {
        const ssize_t n = ::read(fd, head.data() + got, head.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first because close may overwrite errno.
            const int error = errno;
            ::close(fd);
            throw BoardError(messages::unreadable(path, errnoText(error)));
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    const qint64 size = st.st_size;
    if (size == 0 || got == 0) throw BoardError(messages::empty(path));

    static const unsigned char kStart[4] = {0x00, 0x01, 0x00, 0x00};
    const bool start = got >= 4 && std::memcmp(head.data(), kStart, 4) == 0;
    const bool jet = got >= 20 && std::memcmp(head.data() + 4, "Standard Jet DB\0", 16) == 0;
    const bool aceDb = got >= 20 && std::memcmp(head.data() + 4, "Standard ACE DB\0", 16) == 0;
    if (!start || !(jet || aceDb)) {
        if (looksLikeText(head.data(), std::min<size_t>(got, 512)))
            throw BoardError(messages::textFile(path));
        throw BoardError(messages::notJet(path));
    }
    if (aceDb) throw BoardError(messages::ace(path));
    if (got <= 0x14) throw BoardError(messages::truncated(path));
    // Only version 1 goes on to the remaining tests.
    const unsigned char version = head[0x14];
    if (version == 0) throw BoardError(messages::jet3(path));
    if (version >= 2) throw BoardError(messages::ace(path));
    // The size must be whole pages, at least three: 12288 passes, 12289 does not.
    if (size < kSmallestDatabase || size % kPageSize != 0)
        throw BoardError(messages::truncated(path));
    if (jet4HasPassword(head.data(), got)) throw BoardError(messages::password(path));
    return size;
}

}  // namespace quillon
