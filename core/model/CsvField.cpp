/*
 * Quotes a text for a CSV line only when its commas, quotes, line breaks or outer spaces need it.
 */
#include "model/CsvField.h"

namespace quillon {

QString csvField(const QString& text) {
    const bool quote = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                       text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) ||
                       text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' '));
    if (!quote) return text;
    QString doubled = text;
    // Doubled before the outer pair goes on: a"b becomes "a""b".
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

}  // namespace quillon
