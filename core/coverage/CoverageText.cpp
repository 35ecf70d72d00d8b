/*
 * Turns a finished CoverageReport into text: short sentences for people and CSV tables for
 * spreadsheets. The sentence builders pass their counts through groupedNumber, while the CSV
 * builders write plain digits and hand a header and rows of strings to csvLines, which does the
 * quoting and encoding for them all. Nothing here changes the report or keeps state between calls,
 * so the functions can be called in any order.
 */
#include "coverage/CoverageText.h"

#include <QStringList>
#include <algorithm>
#include <cstdint>

namespace quillon {

namespace {

// Each field is quoted before the join, so a comma inside a name is not taken for a separator.
// Rows are not checked against the header: a caller must give them the same number of fields in
// the same order.
QByteArray csvLines(const QStringList& header, const std::vector<QStringList>& rows) {
    QByteArray out;
    const auto line = [&out](const QStringList& fields) {
        QStringList quoted;
        quoted.reserve(fields.size());
        for (const QString& f : fields) quoted.append(csvField(f));
        out += quoted.join(QLatin1Char(',')).toUtf8();
        out += "\r\n";
    };
    line(header);
    for (const QStringList& row : rows) line(row);
    return out;
}

// Digits without grouping, unlike groupedNumber, whose commas would make a spreadsheet field need
// quotes.
QString count(size_t n) {
    return QString::number(qulonglong(n));
}

}  // namespace

QString groupedNumber(qint64 n) {
    // Negated as unsigned, because the lowest qint64 has no positive counterpart and negating it
    // as signed would overflow.
    const QString digits = QString::number(n < 0 ? -qulonglong(n) : qulonglong(n));
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits remains: for "1234" that is at i = 1,
        // with three left. The test on i keeps "123" from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += QLatin1Char(',');
        out += digits[i];
    }
    return n < 0 ? QLatin1Char('-') + out : out;
}

QString coveragePercent(size_t probed, size_t all) {
    // A board without nets would otherwise divide by zero below.
    if (all == 0) return QStringLiteral("0.0");
    // Tenths of a per cent, in whole numbers: probed x 1000 / all, halves to even.
    const uint64_t scaled = uint64_t(probed) * 1000;
    uint64_t tenths = scaled / all;
    const uint64_t rest = scaled % all;
    // 1 of 16 gives 62 with rest 8, a tie on an even number, so it stays "6.2"; 3 of 16 gives 187
    // with rest 8 and goes up to "18.8".
    if (2 * rest > all || (2 * rest == all && tenths % 2 == 1)) ++tenths;
    // These bounds must follow the rounding, which can itself reach the ends: 1999 of 2000 rounds
    // to 1000 tenths and is brought back to 999, and 1 of 3000 rounds to 0 and is raised to 1.
    if (probed < all) tenths = std::min<uint64_t>(tenths, 999);
    if (probed > 0) tenths = std::max<uint64_t>(tenths, 1);
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

QString coverageSummary(const CoverageReport& report) {
    return QStringLiteral("%1 of %2 nets probed (%3 %)")
        .arg(groupedNumber(qint64(report.probedNets)), groupedNumber(qint64(report.nets.size())),
             coveragePercent(report.probedNets, report.nets.size()));
}

QStringList coverageFigures(const CoverageReport& r) {
    const auto n = [](size_t v) { return groupedNumber(qint64(v)); };
    return {
        QStringLiteral("Probed from the top only %1, from the bottom only %2, from both faces %3")
            .arg(n(r.probedTopOnly), n(r.probedBottomOnly), n(r.probedBoth)),
        QStringLiteral("Nets with two nails or more: %1").arg(n(r.multiNailNets)),
        QStringLiteral("Pins %1, nails %2").arg(n(r.pins), n(r.nails)),
        QStringLiteral("Nails by the distance to the nearest nail on the same face: at least "
                       "100 mil %1, 75 to 100 mil %2, 50 to 75 mil %3, below 50 mil %4")
            .arg(n(r.spacing.atLeast100), n(r.spacing.from75), n(r.spacing.from50),
                 n(r.spacing.below50))};
}

QString faceName(Side side) {
    return side == Side::Top ? QStringLiteral("top") : QStringLiteral("bottom");
}

QString milText(double distance) {
    return QString::number(distance * kMilPerUnit, 'f', 1);
}

QByteArray netsCsv(const CoverageReport& report) {
    // Pointers are sorted rather than the nets, whose positions the indices in report.unprobed
    // refer to.
    std::vector<const NetCoverage*> byName;
    byName.reserve(report.nets.size());
    for (const NetCoverage& n : report.nets) byName.push_back(&n);
    std::sort(byName.begin(), byName.end(), [&](const NetCoverage* a, const NetCoverage* b) {
        return report.name(*a) < report.name(*b);
    });
    std::vector<QStringList> rows;
    rows.reserve(byName.size());
    for (const NetCoverage* n : byName)
        rows.push_back({report.name(*n).toString(), count(n->pins), count(n->nailsTop),
                        count(n->nailsBottom),
                        n->probed() ? QStringLiteral("yes") : QStringLiteral("no")});
    return csvLines({QStringLiteral("net"), QStringLiteral("pins"), QStringLiteral("nails top"),
                     QStringLiteral("nails bottom"), QStringLiteral("probed")},
                    rows);
}

QByteArray unprobedNetsCsv(const CoverageReport& report) {
    std::vector<QStringList> rows;
    rows.reserve(report.unprobed.size());
    // Each entry is an index into report.nets, used unchecked for both the name and the pin count.
    for (const uint32_t i : report.unprobed)
        rows.push_back({report.name(i).toString(), count(report.nets[i].pins)});
    return csvLines({QStringLiteral("net"), QStringLiteral("pins")}, rows);
}

QByteArray orphanNailsCsv(const CoverageReport& report) {
    std::vector<QStringList> rows;
    rows.reserve(report.orphanNails.size());
    for (const OrphanNail& n : report.orphanNails)
        rows.push_back({n.nail, n.net, faceName(n.face)});
    return csvLines({QStringLiteral("nail"), QStringLiteral("net"), QStringLiteral("face")}, rows);
}

QByteArray closestPairsCsv(const CoverageReport& report) {
    std::vector<QStringList> rows;
    rows.reserve(report.closestPairs.size());
    // The distance appears twice: in board units with up to 12 significant digits, and in mil
    // rounded to one decimal.
    for (const ClosePair& p : report.closestPairs)
        rows.push_back({p.a, p.b, faceName(p.pair.face), QString::number(p.pair.distance, 'g', 12),
                        milText(p.pair.distance)});
    return csvLines({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("face"),
                     QStringLiteral("distance"), QStringLiteral("mil")},
                    rows);
}

}  // namespace quillon
