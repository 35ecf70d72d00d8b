#include "boardfile/BoardPath.h"

#include <QUrl>

namespace quillon {
namespace {

constexpr char16_t kFirstKept = 0xDC80;  // byte 0x80; 0xFF is 0xDCFF
constexpr char16_t kReplacement = 0xFFFD;

bool isKeptByte(char16_t c) {
    return c >= kFirstKept && c <= 0xDCFF;
}

bool continuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at p (RFC 3629: no overlong forms, no
// surrogates, nothing past U+10FFFF), or 0.
int sequenceLength(const unsigned char* p, qsizetype left) {
    const unsigned char b = p[0];
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        if (b == 0xE0) low = 0xA0;
        if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        if (b == 0xF0) low = 0x90;
        if (b == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (left < length || p[1] < low || p[1] > high) return 0;
    for (int i = 2; i < length; ++i)
        if (!continuation(p[i])) return 0;
    return length;
}

void appendUtf8(char32_t c, QByteArray& out) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

}  // namespace

QString boardPathFromBytes(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    QString path;
    path.reserve(n);
    for (qsizetype i = 0; i < n;) {
        if (p[i] < 0x80) {
            path += QChar(p[i++]);
            continue;
        }
        const int length = sequenceLength(p + i, n - i);
        if (length == 0) {
            path += QChar(char16_t(0xDC00 + p[i++]));
            continue;
        }
        path += QString::fromUtf8(reinterpret_cast<const char*>(p + i), length);
        i += length;
    }
    return path;
}

QByteArray boardPathBytes(const QString& path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    const char16_t* s = QStringView(path).utf16();
    const qsizetype n = path.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
            appendUtf8(QChar::surrogateToUcs4(c, s[i + 1]), bytes);
            ++i;
        } else if (isKeptByte(c)) {
            bytes += char(c - 0xDC00);
        } else if (QChar::isSurrogate(c)) {
            appendUtf8(kReplacement, bytes);  // no byte of a name: as Qt would write it
        } else {
            appendUtf8(c, bytes);
        }
    }
    return bytes;
}

QString boardPathFromUrl(const QUrl& url) {
    // The encoded path keeps the bytes that are not UTF-8 as %XX, where toLocalFile() would
    // replace them.
    const QByteArray bytes =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    const QString path = boardPathFromBytes(bytes);
    // A host is kept in front of the path, as QUrl::toLocalFile() keeps it.
    const QString host = url.host();
    if (host.isEmpty()) return path;
    QString local = QStringLiteral("//") + host;
    if (!path.isEmpty() && !path.startsWith(u'/')) local += u'/';
    return local + path;
}

QString shownBoardPath(const QString& path) {
    QString shown = path;
    const char16_t* s = QStringView(path).utf16();
    for (qsizetype i = 0; i < path.size(); ++i) {
        const bool paired = i > 0 && QChar::isHighSurrogate(s[i - 1]);
        if (isKeptByte(s[i]) && !paired) shown[i] = QChar(kReplacement);
    }
    return shown;
}

}  // namespace quillon
