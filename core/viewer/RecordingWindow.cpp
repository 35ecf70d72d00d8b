/*
 * Stands in for a screen: what the viewer shows is stored or counted, and what it asks is answered
 * at once from queues consumed front to back. The queues must therefore be filled before the
 * operation that asks.
 */
#include "viewer/RecordingWindow.h"

#include <QPainter>

namespace quillon {

QStringList RecordingWindow::messageTexts() const {
    QStringList out;
    for (const Message& m : messages) out << m.text;
    return out;
}

void RecordingWindow::showMessage(const QString& text, MessageIcon icon) {
    messages.push_back({text, icon});
    // Runs after the push, so the callback already finds this message in the list.
    if (onMessage) onMessage(text);
}

QString RecordingWindow::inputBox(const QString& prompt, const QString& title, const QString&) {
    prompts.push_back({prompt, title, {}});
    // The offered default is ignored: with no answers left, askPrintSize gets empty text and
    // prints nothing.
    if (answers.empty()) return QString();
    QString answer = answers.front();
    answers.pop_front();
    return answer;
}

std::array<QString, 3> RecordingWindow::findDialog(const QString& title, const QString& prompt,
                                                   const std::array<QString, 3>& initial) {
    prompts.push_back({prompt, title, initial});
    if (findAnswers.empty()) return initial;
    const std::optional<QStringList> typed = findAnswers.front();
    findAnswers.pop_front();
    if (!typed) return {};
    std::array<QString, 3> boxes = initial;
    // Typed {"A"} over {"x", "y", "z"} gives {"A", "y", "z"}; entries past the third are dropped.
    for (qsizetype i = 0; i < typed->size() && i < 3; ++i) boxes[size_t(i)] = typed->at(i);
    return boxes;
}

void RecordingWindow::setBusy(bool busy) {
    busyDepth += busy ? 1 : -1;
    ++busyCalls;
}

PrintOutcome RecordingWindow::printPage(const QString& boardFile, const PageDrawing& draw) {
    ++pagesPrinted;
    printedBoardFile = boardFile;
    // With a printer set, page and printOutcome stay untouched.
    if (printer) return printer(boardFile, draw);
    page = QImage(1224, 1584, QImage::Format_RGB32);
    page.setDotsPerMeterX(5669);  // 144 dpi
    page.setDotsPerMeterY(5669);
    page.fill(Qt::white);
    QPainter painter(&page);
    draw(painter);
    return printOutcome;
}

void RecordingWindow::showNailDetail(const NailDetail& detail) {
    nailDetail = detail;
    ++nailDetailShows;
}

}  // namespace quillon
