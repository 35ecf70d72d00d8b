#pragma once
// Numbers as text and text as numbers, the way board values are converted.
#include <QString>
#include <QStringView>
#include <optional>

#include "boardfile/BoardTables.h"

namespace quillon {

// The text form of a number stored in a column of that kind: up to 15 significant digits for
// doubles (7 for singles), exponents written E+nn, "True"/"False" for yes/no values, the date
// and time for dates.
QString numberText(double value, ColumnKind kind);

// The number a whole text reads as (blanks around it allowed): an optional sign, digits with an
// optional decimal point, an optional exponent. nullopt for anything else, and for overflow.
std::optional<double> parseNumber(QStringView text);

}  // namespace quillon
