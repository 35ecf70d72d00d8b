#pragma once
// The desktop's print system (CUPS), for what Qt's print support does not tell: why there is no
// default printer, and whether a job was accepted.
#include <QString>

namespace quillon {

// Why no default printer was found: none is set, or the print system cannot be reached.
QString noDefaultPrinterReason();

// Hands a rendered job (a PDF file) to the print system, in that many copies. The empty text
// when the job was accepted, else the print system's reason.
QString submitPrintJob(const QString& printer, const QString& file, const QString& title,
                       const QString& media, int copies = 1);

}  // namespace quillon
