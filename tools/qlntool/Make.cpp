// qlntool make: a board file from a JSON description of its tables.
#include "Commands.h"
#include "jet/Description.h"
#include "jet/JetWriter.h"

namespace quillon::qlntool {

int runMake(const QStringList& args) {
    if (args.size() != 2 || args[0].startsWith(QLatin1Char('-'))) return usageError("make");
    jet::writeDatabase(args[1], jet::readDescription(args[0]));
    return 0;
}

}  // namespace quillon::qlntool
