#pragma once
// Texts compared without regard to case, as the queries group and order part names and match
// faces: the same results as QStringView::compare with Qt::CaseInsensitive, with the plain ASCII
// texts of board files taken without a call per character.
#include <QStringView>

namespace quillon {

namespace folded {
inline char16_t lowerAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
}
}  // namespace folded

// Negative, zero or positive as a sorts before, with or after b.
inline int compareFolded(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* pa = a.utf16();
    const char16_t* pb = b.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = pa[i];
        const char16_t cb = pb[i];
        if (ca == cb) continue;
        // Past ASCII, case folding is Unicode's (the Kelvin sign folds to k): Qt decides.
        if ((ca | cb) >= 0x80) return a.compare(b, Qt::CaseInsensitive);
        const char16_t la = folded::lowerAscii(ca);
        const char16_t lb = folded::lowerAscii(cb);
        if (la != lb) return la < lb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

inline bool equalFolded(QStringView a, QStringView b) {
    // Folding maps each character to one of the same length in UTF-16.
    return a.size() == b.size() && compareFolded(a, b) == 0;
}

}  // namespace quillon
