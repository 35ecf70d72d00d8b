/*
 * Scans the numeric prefix of a text by hand and passes only that to strtod, so forms strtod would
 * also accept, such as inf or 0x10, never reach it whole.
 */
#include "model/LeadingNumber.h"

#include <cstdlib>
#include <string>

namespace quillon {

double leadingNumber(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Past the end this gives 0, which fails every test below, so the scans stop there.
    auto at = [&](qsizetype k) { return k < n ? text[k].unicode() : char16_t(0); };
    while (i < n && (at(i) == u' ' || at(i) == u'\t')) ++i;
    std::string s;
    if (at(i) == u'+' || at(i) == u'-') s += char(at(i++));
    bool digits = false;
    while (at(i) >= u'0' && at(i) <= u'9') {
        s += char(at(i++));
        digits = true;
    }
    if (at(i) == u'.') {
        s += '.';
        ++i;
        while (at(i) >= u'0' && at(i) <= u'9') {
            s += char(at(i++));
            digits = true;
        }
    }
    if (!digits) return 0.0;
    if (at(i) == u'e' || at(i) == u'E') {
        // The exponent is gathered apart from s: "5e+" has no exponent digits, so only "5" is
        // converted.
        qsizetype j = i + 1;
        std::string e = "e";
        if (at(j) == u'+' || at(j) == u'-') e += char(at(j++));
        bool expDigits = false;
        while (at(j) >= u'0' && at(j) <= u'9') {
            e += char(at(j++));
            expDigits = true;
        }
        if (expDigits) s += e;
    }
    return std::strtod(s.c_str(), nullptr);  // overflow gives +-HUGE_VAL, underflow 0
}

}  // namespace quillon
