#pragma once
// What the viewer needs of its window. The real window implements it with Qt widgets; tests
// implement it with a scripted stand-in.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "hits/HitList.h"
#include "interaction/NailDetail.h"

class QPainter;

namespace quillon {

enum class MessageIcon { None, Error };

// One printed page: draws onto a painter whose origin is the top-left corner of the printable
// area, at the device's resolution.
using PageDrawing = std::function<void(QPainter&)>;

// Suggestions for a search's box as the user types into it: the names that may complete the
// text typed.
using Suggestions = std::function<QStringList(const QString& typed)>;

// What became of a page handed to the window to print.
struct PrintOutcome {
    enum class Result { Sent, SavedAsPdf, NotPrinted, Failed };
    Result result = Result::NotPrinted;
    QString detail;  // Sent: the printer; SavedAsPdf: the file; Failed: the message for the user
};

class WindowInterface {
public:
    virtual ~WindowInterface() = default;

    // A modal message box with one OK button and the caption "Quillon".
    virtual void showMessage(const QString& text, MessageIcon icon) = 0;
    // A modal input box; the empty text when cancelled. A CR LF in the prompt starts a new line.
    virtual QString inputBox(const QString& prompt, const QString& title,
                             const QString& defaultAnswer) = 0;
    // The find dialog frmFind, modal, with its caption, its one-line prompt and the three boxes
    // starting with `initial`: the boxes as the user left them when OK (or Esc) ends it, three
    // empty texts when its close box does. A window without the dialog answers as if closed.
    virtual std::array<QString, 3> findDialog(const QString& caption, const QString& prompt,
                                              const std::array<QString, 3>& initial) {
        (void)caption, (void)prompt, (void)initial;
        return {};
    }
    // Panel 1 of the status bar: the read-outs of picks and searches.
    virtual void setStatusText(const QString& text) = 0;
    // The status bar's notice panel, beside panel 1: what became of a command (a print sent or
    // saved), so that panel 1 keeps the last read-out. The empty text clears it. A window
    // without it shows nothing.
    virtual void setNoticeText(const QString& text) { (void)text; }
    virtual void setCaption(const QString& text) = 0;
    // The label that names the face shown (lblTB).
    virtual void setFaceLabel(const QString& text) = 0;
    virtual void setNavigatorVisible(bool visible) = 0;
    virtual bool navigatorVisible() const = 0;
    // Enables every control and menu entry, for good.
    virtual void enableBoardCommands() = 0;
    // The hourglass pointer while a board loads.
    virtual void setBusy(bool busy) = 0;
    virtual void focusBoardPicture() = 0;
    // The board picture or the navigator changed and must be shown again.
    virtual void surfacesChanged() = 0;
    // One page on the desktop's default printer, with no dialog. Where there is none, or the
    // print system cannot be reached, says so and offers to save the page as a PDF file instead,
    // named after the board file; NotPrinted when the user declines.
    virtual PrintOutcome printPage(const QString& boardFile, const PageDrawing& draw) = 0;

    // A board is read off the user-interface thread, from loadStarted to loadEnded: the window
    // keeps painting and takes no command meanwhile. showLoadProgress comes when the read has
    // taken a while: a progress dialog naming the file, whose Cancel calls Viewer::cancelLoad;
    // loadEnded closes it. Windows without a user (scripts) need none of them.
    virtual void loadStarted() {}
    virtual void showLoadProgress(const QString& path) { (void)path; }
    virtual void loadEnded() {}
    // A board read from path is shown (any load, a reload too): the File menu lists it among
    // the boards opened last. A window without the list does nothing.
    virtual void boardShown(const QString& path) { (void)path; }
    // The nail detail window (frmNailDetail), modeless: made at its first use and kept, filled
    // with detail, shown, and brought forward. A window without it shows nothing.
    virtual void showNailDetail(const NailDetail& detail) { (void)detail; }
    // A load has replaced the board shown (its last step): what describes the board shown, such
    // as the fixture coverage window, is made again. A window without such needs nothing.
    virtual void boardReplaced() {}

    // The input box and the find dialog of a search, as inputBox and findDialog ask, their boxes
    // offering `suggest`'s names as the user types (only a help to typing: what is typed is
    // what is returned). A window without suggestions asks as inputBox and findDialog do.
    virtual QString searchInputBox(const QString& prompt, const QString& title,
                                   const Suggestions& suggest) {
        (void)suggest;
        return inputBox(prompt, title, {});
    }
    virtual std::array<QString, 3> searchFindDialog(const QString& caption, const QString& prompt,
                                                    const std::array<QString, 3>& initial,
                                                    const Suggestions& suggest) {
        (void)suggest;
        return findDialog(caption, prompt, initial);
    }
    // The hits panel lists `hits`, the viewer's own list, which stays as it is until the next
    // call. The panel is shown and hidden by the user alone. A window without it shows nothing.
    virtual void showHits(const HitList& hits) { (void)hits; }
};

}  // namespace quillon
