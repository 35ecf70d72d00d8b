#pragma once
// The window of `qlntool run`: no window at all, only a record of what the viewer showed (the
// status text and the notice, the messages, caption, face label, navigator) and the answers a
// script gives to its prompts and dialogs; pages and previews go to the files a step names.
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

#include "export/PageWindow.h"
#include "viewer/WindowInterface.h"

namespace quillon::qlntool {

class ScriptWindow : public WindowInterface, public PageWindow {
public:
    QString status;
    QString notice;  // the notice panel beside the status text
    QStringList messages;
    QString caption = QStringLiteral("No Image");
    QString face = QStringLiteral("No image");
    bool navigatorShown = false;
    bool commandsEnabled = false;
    std::deque<QString> answers;  // input box answers, in order; a cancel once used up
    // The nail detail window's contents, once shown.
    std::optional<NailDetail> nailDetail;

    void showMessage(const QString& text, MessageIcon) override { messages.append(text); }
    QString inputBox(const QString&, const QString&, const QString&) override {
        if (answers.empty()) return QString();
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
    // Find dialog answers, in order: the boxes as typed (boxes left out keep what they started
    // with), or none for the close box. Once used up, OK is chosen at once.
    std::deque<std::optional<QStringList>> findAnswers;
    std::array<QString, 3> findDialog(const QString&, const QString&,
                                      const std::array<QString, 3>& initial) override {
        if (findAnswers.empty()) return initial;
        const std::optional<QStringList> typed = findAnswers.front();
        findAnswers.pop_front();
        if (!typed) return {};
        std::array<QString, 3> boxes = initial;
        for (qsizetype i = 0; i < typed->size() && i < 3; ++i) boxes[size_t(i)] = typed->at(i);
        return boxes;
    }
    void setStatusText(const QString& text) override { status = text; }
    void setNoticeText(const QString& text) override { notice = text; }
    void setCaption(const QString& text) override { caption = text; }
    void setFaceLabel(const QString& text) override { face = text; }
    void setNavigatorVisible(bool visible) override { navigatorShown = visible; }
    bool navigatorVisible() const override { return navigatorShown; }
    void enableBoardCommands() override { commandsEnabled = true; }
    void setBusy(bool) override {}
    void focusBoardPicture() override {}
    void surfacesChanged() override {}
    // No printer here: a print goes to this PDF file (an A4 page at 1200 dpi) when a step named
    // one, and otherwise says so as the window would.
    QString pdfFile;
    PrintOutcome printPage(const QString&, const PageDrawing& draw) override {
        if (pdfFile.isEmpty())
            return {PrintOutcome::Result::Failed, QStringLiteral("qlntool run cannot print.")};
        return writePage(pdfFile, QPageLayout::Portrait, draw);
    }
    // The print preview shows its page in this PDF file, as printPage would write it, and is
    // closed (not printed) unless previewPrints.
    QString previewFile;
    bool previewPrints = false;
    bool previewPage(const QString&, const PageDrawing& draw) override {
        if (!previewFile.isEmpty()) {
            const PrintOutcome shown = writePage(previewFile, QPageLayout::Portrait, draw);
            if (shown.result == PrintOutcome::Result::Failed) messages.append(shown.detail);
        }
        return previewPrints;
    }
    // Print to Fit's dialog answered: the page on A4 in the orientation it starts with, to this
    // file, the parts named or not.
    QString fitFile;
    bool fitNames = false;
    PrintOutcome printFitted(const QString&, bool landscape, bool,
                             const FitPageDrawing& draw) override {
        if (fitFile.isEmpty()) return {};
        const bool names = fitNames;
        return writePage(fitFile, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                         [&](QPainter& painter) { draw(painter, names); });
    }
    // The export's dialog answered with this choice, or cancelled.
    std::optional<PictureChoice> pictureChoice;
    std::optional<PictureChoice> askPicture(const PictureChoice&) override { return pictureChoice; }

    void showNailDetail(const NailDetail& detail) override { nailDetail = detail; }

private:
    static PrintOutcome writePage(const QString& file, QPageLayout::Orientation orientation,
                                  const PageDrawing& draw) {
        QPdfWriter writer(file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(orientation);
        writer.setResolution(1200);
        QPainter painter;
        if (!painter.begin(&writer))
            return {PrintOutcome::Result::Failed,
                    QStringLiteral("The file \"%1\" cannot be written.").arg(file)};
        draw(painter);
        painter.end();
        return {PrintOutcome::Result::SavedAsPdf, file};
    }
};

}  // namespace quillon::qlntool
