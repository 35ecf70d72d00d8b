// The print's size prompt and what the user is told of a page (PrintSize.h), and File > Print.
#include <QLocale>
#include <cmath>
#include <limits>

#include "print/PrintPage.h"
#include "print/PrintedBoard.h"
#include "viewer/PrintSize.h"
#include "viewer/Viewer.h"

namespace quillon {
namespace {

// What a reply to the size prompt is.
struct SizeReply {
    enum class Kind { Size, NotASize, TooLarge, TooSmall };
    Kind kind = Kind::NotASize;
    float size = 0;
};

// The reply as a size: a number greater than 0, in the user's notation or the plain one, that
// single precision holds. A group separator is refused, so that "1,5" is never read as 15.
SizeReply sizeOf(const QString& reply) {
    const QString text = reply.trimmed();
    QLocale user;
    user.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    double d = user.toDouble(text, &ok);
    if (!ok) d = QLocale::c().toDouble(text, &ok);
    // A number too large for a double is read as infinity, and not ok.
    if (std::isinf(d) && d > 0) return {SizeReply::Kind::TooLarge};
    if (!ok || !(d > 0)) return {SizeReply::Kind::NotASize};
    if (d > double(std::numeric_limits<float>::max())) return {SizeReply::Kind::TooLarge};
    const auto s = float(d);
    if (s == 0) return {SizeReply::Kind::TooSmall};
    return {SizeReply::Kind::Size, s};
}

// A reply as the messages quote it: whole when short, else its start and an ellipsis.
QString quoted(const QString& reply) {
    constexpr qsizetype kLongest = 30;
    if (reply.size() <= kLongest) return reply;
    qsizetype cut = kLongest - 1;
    if (reply.at(cut - 1).isHighSurrogate()) --cut;  // never half a character
    return reply.left(cut) + QChar(0x2026);
}

// Inches as the messages give them: whole inches, or three figures when there are many.
QString inches(double twips) {
    const double in = twips / 1440.0;
    if (in < 1e12) return QLocale().toString(qlonglong(std::llround(in)));
    return QLocale().toString(in, 'g', 3);
}

const QString kSizeHint = QStringLiteral("(2 prints at twice the size on the screen)");

QString refusal(const SizeReply& size, const QString& reply) {
    switch (size.kind) {
        case SizeReply::Kind::TooLarge:
            return QStringLiteral("Nothing was printed: the size \"%1\" is too large %2.")
                .arg(quoted(reply), kSizeHint);
        case SizeReply::Kind::TooSmall:
            return QStringLiteral("Nothing was printed: the size \"%1\" is too small %2.")
                .arg(quoted(reply), kSizeHint);
        default:
            return QStringLiteral(
                       "Nothing was printed: \"%1\" is not a size. The size is a number "
                       "greater than 0 %2.")
                .arg(quoted(reply), kSizeHint);
    }
}

}  // namespace

std::optional<float> askPrintSize(WindowInterface& window, const PrintedBoard& board) {
    const QString reply = window.inputBox(QStringLiteral("Please input size "),
                                          QStringLiteral("Input"), QStringLiteral("2"));
    if (reply.isEmpty()) return std::nullopt;  // cancelled: nothing is printed
    const SizeReply size = sizeOf(reply);
    if (size.kind != SizeReply::Kind::Size) {
        window.showMessage(refusal(size, reply), MessageIcon::Error);
        return std::nullopt;
    }
    const float s = size.size;
    // A page whose lines lie beyond what a printer can be handed is not drawn wrong or blank:
    // it is not printed, and the user is told why.
    if (const double reach = printedReach(board, s); reach > kMaxPrintedTwips) {
        window.showMessage(
            QStringLiteral("Nothing was printed: at the size \"%1\" the board's lines would reach "
                           "%2 inches from the corner of the page, and a page can be drawn only "
                           "to %3 inches. Choose a smaller size, or zoom out first.")
                .arg(quoted(reply), inches(reach), inches(kMaxPrintedTwips)),
            MessageIcon::Error);
        return std::nullopt;
    }
    return s;
}

void showPrintOutcome(WindowInterface& window, const PrintOutcome& outcome) {
    switch (outcome.result) {
        case PrintOutcome::Result::Sent:
            window.setNoticeText(QStringLiteral("Sent to the printer %1").arg(outcome.detail));
            break;
        case PrintOutcome::Result::SavedAsPdf:
            window.setNoticeText(QStringLiteral("Saved as %1").arg(outcome.detail));
            break;
        case PrintOutcome::Result::NotPrinted:
            break;
        case PrintOutcome::Result::Failed:
            window.showMessage(outcome.detail, MessageIcon::Error);
            break;
    }
}

void Viewer::printCommand() {
    const PrintedBoard board = printedBoardOf(model_);
    const std::optional<float> s = askPrintSize(window_, board);
    if (!s) return;
    showPrintOutcome(window_, window_.printPage(boardFile_, [&board, size = *s](QPainter& painter) {
        drawPrintedPage(painter, board, size);
    }));
}

}  // namespace quillon
