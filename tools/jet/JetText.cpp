#include "JetText.h"

namespace quillon::jet::detail {

namespace {

// A two-byte stretch of the compressed form must hold no 0x00 byte (one reader looks for the mode
// switch at any byte), and NUL itself would read as a switch; such text stays UTF-16.
bool compressible(const QString& text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0 || (u >= 0x100 && (u & 0xFF) == 0)) return false;
    }
    return true;
}

qsizetype compressedSize(const QString& text) {
    qsizetype size = 2;
    bool wide = false;
    for (QChar c : text) {
        const bool needsWide = c.unicode() >= 0x100;
        if (needsWide != wide) {
            ++size;  // mode switch
            wide = needsWide;
        }
        size += needsWide ? 2 : 1;
    }
    return size;
}

}  // namespace

void appendUtf16(const QString& text, std::vector<uint8_t>& out) {
    for (QChar c : text) {
        out.push_back(static_cast<uint8_t>(c.unicode() & 0xFF));
        out.push_back(static_cast<uint8_t>(c.unicode() >> 8));
    }
}

bool appendText(const QString& text, std::vector<uint8_t>& out) {
    // Raw text starting with U+FEFF would read as compressed, so it is always compressed.
    const bool mustCompress = !text.isEmpty() && text.front().unicode() == 0xFEFF;
    if (!compressible(text)) {
        if (mustCompress) return false;
        appendUtf16(text, out);
        return true;
    }
    if (!mustCompress && compressedSize(text) >= 2 * text.size()) {
        appendUtf16(text, out);
        return true;
    }
    out.push_back(0xFF);
    out.push_back(0xFE);
    bool wide = false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool needsWide = u >= 0x100;
        if (needsWide != wide) {
            out.push_back(0x00);
            wide = needsWide;
        }
        out.push_back(static_cast<uint8_t>(u & 0xFF));
        if (needsWide) out.push_back(static_cast<uint8_t>(u >> 8));
    }
    return true;
}

}  // namespace quillon::jet::detail
