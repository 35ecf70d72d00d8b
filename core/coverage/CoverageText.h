#pragma once
// The coverage report as people and spreadsheets read it: the summary line, numbers with
// thousands separators, and the lists as CSV (RFC 4180: fields quoted where they must be, lines
// ending in CR LF), the same from the window's exports and from qlntool.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "coverage/FixtureCoverage.h"
#include "model/CsvField.h"  // csvField, for the lists written here

namespace quillon {

// "1,234": a count with a comma between each group of three digits, whatever the locale.
QString groupedNumber(qint64 n);
// probed of all as a percentage with one decimal, halves to even: "94.9". Short of all never
// reads "100.0", and above none never "0.0": it says 99.9 and 0.1 instead.
QString coveragePercent(size_t probed, size_t all);
// "1,234 of 1,300 nets probed (94.9 %)".
QString coverageSummary(const CoverageReport& report);

// The figures beside the summary, a line each: the faces the nets are probed from, the nets with
// two nails or more, the pins and nails counted, and the nails by spacing.
QStringList coverageFigures(const CoverageReport& report);

// "top" or "bottom".
QString faceName(Side side);
// A distance in board units in mil, one decimal: "40.0".
QString milText(double distance);

// One line a net: net, pins, nails top, nails bottom, probed ("yes" or "no"), by net name.
QByteArray netsCsv(const CoverageReport& report);
// The window's lists, each with its header line, in the report's order.
QByteArray unprobedNetsCsv(const CoverageReport& report);  // net, pins
QByteArray orphanNailsCsv(const CoverageReport& report);   // nail, net, face
QByteArray closestPairsCsv(const CoverageReport& report);  // a, b, face, distance, mil

}  // namespace quillon
