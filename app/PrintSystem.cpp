#include "PrintSystem.h"

#include <cups/cups.h>

namespace quillon {

QString noDefaultPrinterReason() {
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    const ipp_status_t status = cupsLastError();
    cupsFreeDests(count, dests);
    // The print system's own reason is a system error's name ("Bad file descriptor") that tells a
    // user nothing; what it means is said instead.
    if (count == 0 && status > IPP_STATUS_OK_EVENTS_COMPLETE)
        return QStringLiteral("The print system cannot be reached at %1: it may not be running.")
            .arg(QString::fromLocal8Bit(cupsServer()));
    return QStringLiteral("There is no default printer.");
}

QString submitPrintJob(const QString& printer, const QString& file, const QString& title,
                       const QString& media, int copies) {
    cups_option_t* options = nullptr;
    int count = 0;
    if (!media.isEmpty())
        count = cupsAddOption("media", media.toUtf8().constData(), count, &options);
    count = cupsAddOption("sides", "one-sided", count, &options);
    if (copies > 1)
        count = cupsAddOption("copies", QByteArray::number(copies).constData(), count, &options);
    // A printer name may carry an instance ("name/instance"); the job goes to the printer.
    const QByteArray queue = printer.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const int job =
        cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.constData(), file.toLocal8Bit().constData(),
                       title.toUtf8().constData(), count, options);
    cupsFreeOptions(count, options);
    if (job > 0) return QString();
    const QString reason = QString::fromLocal8Bit(cupsLastErrorString());
    return reason.isEmpty() ? QStringLiteral("the print system did not accept the job") : reason;
}

}  // namespace quillon
