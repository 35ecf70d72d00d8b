// qlntool make: a board file from a JSON description of its tables.
#include <stdexcept>

#include "Commands.h"
#include "jet/Description.h"
#include "jet/JetWriter.h"

namespace quillon::qlntool {

int runMake(const QStringList& args) {
    for (const QString& a : args)
        if (a.startsWith(QLatin1Char('-')))
            return usageError("make", QStringLiteral("unknown option \"%1\"").arg(a));
    if (args.size() != 2)
        return usageError("make", QStringLiteral("a description and an output file expected, "
                                                 "%1 arguments given")
                                      .arg(args.size()));
    const QString& description = args[0];
    std::vector<uint8_t> bytes;
    // A value that does not fit its column is a fault of the description: it names that file.
    try {
        bytes = jet::databaseBytes(jet::readDescription(description));
    } catch (const std::runtime_error& e) {
        const QString what = QString::fromUtf8(e.what());
        if (what.startsWith(description + QLatin1Char(':'))) throw;
        throw std::runtime_error(QStringLiteral("%1: %2").arg(description, what).toStdString());
    }
    jet::writeDatabaseBytes(args[1], bytes);
    return 0;
}

}  // namespace quillon::qlntool
