// File > Print: the size prompt, the page handed to the window's printer, and what the user is
// told of it.
#include <QLocale>
#include <cmath>
#include <optional>

#include "print/PrintPage.h"
#include "print/PrintedBoard.h"
#include "viewer/Viewer.h"

namespace quillon {
namespace {

// The reply as a size: a number greater than 0, in the user's notation or the plain one. A group
// separator is refused, so that "1,5" is never read as 15.
std::optional<float> printSizeOf(const QString& reply) {
    const QString text = reply.trimmed();
    QLocale user;
    user.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    float s = user.toFloat(text, &ok);
    if (!ok) s = QLocale::c().toFloat(text, &ok);
    if (!ok || !std::isfinite(s) || !(s > 0)) return std::nullopt;
    return s;
}

}  // namespace

void Viewer::PrintCommand() {
    const QString reply = window_.inputBox(QStringLiteral("Please input size "),
                                           QStringLiteral("Input"), QStringLiteral("2"));
    if (reply.isEmpty()) return;  // cancelled: nothing is printed
    const std::optional<float> s = printSizeOf(reply);
    if (!s) {
        window_.showMessage(
            QStringLiteral("Nothing was printed: \"%1\" is not a size. The size is a number "
                           "greater than 0 (2 prints at twice the size on the screen).")
                .arg(reply),
            MessageIcon::Error);
        return;
    }
    const PrintedBoard board = printedBoardOf(model_);
    const PrintOutcome outcome = window_.printPage(
        boardFile_, [&board, s](QPainter& painter) { PrintPage(painter, board, *s); });
    switch (outcome.result) {
        case PrintOutcome::Result::Sent:
            window_.setStatusText(QStringLiteral("Sent to the printer %1").arg(outcome.detail));
            break;
        case PrintOutcome::Result::SavedAsPdf:
            window_.setStatusText(QStringLiteral("Saved as %1").arg(outcome.detail));
            break;
        case PrintOutcome::Result::NotPrinted:
            break;
        case PrintOutcome::Result::Failed:
            window_.showMessage(outcome.detail, MessageIcon::Error);
            break;
    }
}

}  // namespace quillon
