/*
 * Turns stored numbers into display text by column kind and reads text back as a double.
 * numberText picks the digit count or the date form, and dateText hands values it cannot place on
 * the calendar to digitsText. parseNumber checks the grammar itself and leaves just the conversion
 * to strtod.
 */
#include "boardfile/ValueText.h"

#include <QDateTime>
#include <cmath>
#include <cstdlib>
#include <string>

namespace quillon {
namespace {

QString digitsText(double value, int digits) {
    if (value == 0) return QStringLiteral("0");  // never "-0"
    // Fifteen digits hide binary noise, so 0.1 + 0.2 reads 0.3; large values switch to an
    // exponent, so 1e20 reads 1E+20.
    QString s = QString::number(value, 'g', digits);
    return s.replace(u'e', u'E');
}

QString dateText(double days) {
    // Day 0 is 30 December 1899; the fraction is the time of day.
    static const QDateTime kEpoch(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    if (!std::isfinite(days) || std::fabs(days) > 3e6) return digitsText(days, 15);
    const double whole = std::trunc(days);
    // The fraction runs forward from midnight even before day 0: -1.25 is day -1 plus 0.25, giving
    // 1899-12-29 06:00:00.
    const double time = std::fabs(days - whole);
    const QDateTime t = kEpoch.addDays(static_cast<qint64>(whole))
                            .addMSecs(static_cast<qint64>(std::llround(time * 86400000.0)));
    if (t.time() == QTime(0, 0)) return t.toString(QStringLiteral("yyyy-MM-dd"));
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace

QString numberText(double value, ColumnKind kind) {
    switch (kind) {
        case ColumnKind::Boolean:
            return value != 0 ? QStringLiteral("True") : QStringLiteral("False");
        case ColumnKind::Single:
            return digitsText(value, 7);
        case ColumnKind::DateTime:
            return dateText(value);
        default:
            return digitsText(value, 15);
    }
}

std::optional<double> parseNumber(QStringView text) {
    qsizetype i = 0, n = text.size();
    while (i < n && text[i].isSpace()) ++i;
    while (n > i && text[n - 1].isSpace()) --n;
    std::string s;
    // Gives 0 past the trimmed end, which is no digit, sign or point, so the scans below stop
    // there without bounds tests.
    auto at = [&](qsizetype k) { return k < n ? text[k].unicode() : char16_t(0); };
    if (at(i) == u'+' || at(i) == u'-') s += char(at(i++));
    bool digits = false;
    while (at(i) >= u'0' && at(i) <= u'9') {
        s += char(at(i++));
        digits = true;
    }
    if (at(i) == u'.') {
        s += char(at(i++));
        while (at(i) >= u'0' && at(i) <= u'9') {
            s += char(at(i++));
            digits = true;
        }
    }
    // "5." and ".5" pass; an empty text, a lone sign or a lone point ends here.
    if (!digits) return std::nullopt;
    if (at(i) == u'e' || at(i) == u'E') {
        s += 'e';
        ++i;
        if (at(i) == u'+' || at(i) == u'-') s += char(at(i++));
        bool expDigits = false;
        while (at(i) >= u'0' && at(i) <= u'9') {
            s += char(at(i++));
            expDigits = true;
        }
        if (!expDigits) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    const double v = std::strtod(s.c_str(), nullptr);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace quillon
