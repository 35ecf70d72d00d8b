#pragma once
// A scripted stand-in for the main window: records what the viewer shows and answers prompts.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <array>
#include <deque>
#include <functional>
#include <optional>

#include "viewer/WindowInterface.h"

namespace quillon::test {

struct FakeWindow : WindowInterface {
    struct Message {
        QString text;
        MessageIcon icon;
    };
    std::vector<Message> messages;
    std::deque<QString> answers;  // input box answers, in order; empty text once used up
    QString status, caption = QStringLiteral("No Image"), face = QStringLiteral("No image");
    bool navVisible = false, enabled = false, focused = false;
    int busyDepth = 0, busyCalls = 0, surfaceUpdates = 0;
    std::optional<NailDetail> nailDetail;  // what the nail detail window shows, once shown
    int nailDetailShows = 0;

    std::function<void(const QString&)> onMessage;  // runs while the message is up
    // Loads off the user-interface thread: how often each was told, and the file the progress
    // dialog named.
    int loadsStarted = 0, loadsEnded = 0;
    QStringList progressShown;

    void showMessage(const QString& text, MessageIcon icon) override {
        messages.push_back({text, icon});
        if (onMessage) onMessage(text);
    }
    struct Prompt {
        QString prompt, title;
        std::array<QString, 3> boxes;  // the find dialog's boxes as they started
    };
    std::vector<Prompt> prompts;  // every input box and find dialog shown, in order
    // Find dialog answers, in order: the three boxes, or none for the close box. Once used up,
    // OK is chosen at once.
    std::deque<std::optional<std::array<QString, 3>>> findAnswers;

    std::array<QString, 3> findDialog(const QString& title, const QString& prompt,
                                      const std::array<QString, 3>& initial) override {
        prompts.push_back({prompt, title, initial});
        if (findAnswers.empty()) return initial;
        const auto typed = findAnswers.front();
        findAnswers.pop_front();
        return typed ? *typed : std::array<QString, 3>{};
    }
    QString inputBox(const QString& prompt, const QString& title, const QString&) override {
        prompts.push_back({prompt, title, {}});
        if (answers.empty()) return QString();
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
    void setStatusText(const QString& text) override { status = text; }
    QString notice;  // the notice panel
    void setNoticeText(const QString& text) override { notice = text; }
    void setCaption(const QString& text) override { caption = text; }
    void setFaceLabel(const QString& text) override { face = text; }
    void setNavigatorVisible(bool v) override { navVisible = v; }
    bool navigatorVisible() const override { return navVisible; }
    void enableBoardCommands() override { enabled = true; }
    void setBusy(bool busy) override {
        busyDepth += busy ? 1 : -1;
        ++busyCalls;
    }
    void focusBoardPicture() override { focused = true; }
    void surfacesChanged() override { ++surfaceUpdates; }
    void loadStarted() override { ++loadsStarted; }
    void showLoadProgress(const QString& path) override { progressShown << path; }
    void loadEnded() override { ++loadsEnded; }

    // printPage draws the page onto a white letter-size image at 144 dpi (10 twips a pixel) and
    // answers with printOutcome.
    PrintOutcome printOutcome{PrintOutcome::Result::Sent, QStringLiteral("Fake")};
    int pagesPrinted = 0;
    QString printedBoardFile;
    QImage page;
    PrintOutcome printPage(const QString& boardFile, const PageDrawing& draw) override {
        ++pagesPrinted;
        printedBoardFile = boardFile;
        page = QImage(1224, 1584, QImage::Format_RGB32);
        page.setDotsPerMeterX(5669);  // 144 dpi
        page.setDotsPerMeterY(5669);
        page.fill(Qt::white);
        QPainter painter(&page);
        draw(painter);
        return printOutcome;
    }
    void showNailDetail(const NailDetail& detail) override {
        nailDetail = detail;
        ++nailDetailShows;
    }

    QStringList messageTexts() const {
        QStringList out;
        for (const auto& m : messages) out << m.text;
        return out;
    }
};

}  // namespace quillon::test
