#pragma once
// A window with no screen, for the viewer run headless (qlntool run, the benchmarks) and for the
// tests: it records what the viewer shows, answers the prompts from a script, and draws a page to
// print onto an image unless given a printer of its own.
#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "viewer/WindowInterface.h"

namespace quillon {

class RecordingWindow : public WindowInterface {
public:
    // What the viewer showed.
    struct Message {
        QString text;
        MessageIcon icon;
    };
    std::vector<Message> messages;
    QStringList messageTexts() const;
    QString status;  // panel 1 of the status bar
    QString notice;  // the notice panel beside it
    QString caption = QStringLiteral("No Image");
    QString face = QStringLiteral("No image");
    bool navigatorShown = false;
    bool commandsEnabled = false;
    bool focused = false;  // the board picture was given the focus
    int busyDepth = 0;     // busy pointers shown and not yet taken away
    int busyCalls = 0;
    int surfaceUpdates = 0;
    QStringList boardsShown;  // every board shown by a load, in order (the recent files)
    std::optional<NailDetail> nailDetail;  // what the nail detail window shows, once shown
    int nailDetailShows = 0;
    int hitsShows = 0;  // lists handed to the hits panel
    // Loads off the user-interface thread: how often each was told, and the files the progress
    // dialog named.
    int loadsStarted = 0;
    int loadsEnded = 0;
    QStringList progressShown;
    // Every input box and find dialog shown, in order.
    struct Prompt {
        QString prompt;
        QString title;
        std::array<QString, 3> boxes;  // the find dialog's boxes as they started
    };
    std::vector<Prompt> prompts;

    // The script: input box answers in order, a cancel (the empty text) once used up; find
    // dialog answers in order, the boxes as typed (boxes left out keep what they started with)
    // or none for the close box, OK at once once used up.
    std::deque<QString> answers;
    std::deque<std::optional<QStringList>> findAnswers;
    // Runs while a message is up.
    std::function<void(const QString&)> onMessage;

    // A page to print goes to printer when set; otherwise it is drawn onto `page`, a white
    // letter-size image at 144 dpi (10 twips a pixel), and answered with printOutcome.
    std::function<PrintOutcome(const QString& boardFile, const PageDrawing& draw)> printer;
    PrintOutcome printOutcome{PrintOutcome::Result::Sent, QStringLiteral("Fake")};
    int pagesPrinted = 0;
    QString printedBoardFile;
    QImage page;

    void showMessage(const QString& text, MessageIcon icon) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultAnswer) override;
    std::array<QString, 3> findDialog(const QString& title, const QString& prompt,
                                      const std::array<QString, 3>& initial) override;
    void setStatusText(const QString& text) override { status = text; }
    void setNoticeText(const QString& text) override { notice = text; }
    void setCaption(const QString& text) override { caption = text; }
    void setFaceLabel(const QString& text) override { face = text; }
    void setNavigatorVisible(bool visible) override { navigatorShown = visible; }
    bool navigatorVisible() const override { return navigatorShown; }
    void enableBoardCommands() override { commandsEnabled = true; }
    void setBusy(bool busy) override;
    void focusBoardPicture() override { focused = true; }
    void surfacesChanged() override { ++surfaceUpdates; }
    PrintOutcome printPage(const QString& boardFile, const PageDrawing& draw) override;
    void loadStarted() override { ++loadsStarted; }
    void showLoadProgress(const QString& path) override { progressShown << path; }
    void loadEnded() override { ++loadsEnded; }
    void showNailDetail(const NailDetail& detail) override;
    void boardShown(const QString& path) override { boardsShown << path; }
    void showHits(const HitList&) override { ++hitsShows; }
};

}  // namespace quillon
