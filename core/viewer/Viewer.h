#pragma once
// The viewer: owns the one board model and the two drawing surfaces, and carries out the named
// operations on them by calling the part that owns each: the loads (LoadJob), the view
// transforms, the renderer, the searches, the mouse tools and the print. It talks to its window
// only through WindowInterface. Callers read the model through a const view and change it only
// through these operations.
#include <QImage>
#include <QString>
#include <optional>

#include "completion/NameIndex.h"
#include "display/BoardRenderer.h"
#include "display/DrawingSurface.h"
#include "hits/HitList.h"
#include "hits/SearchHits.h"
#include "interaction/MouseTools.h"
#include "interaction/ToolContext.h"
#include "legend/ColourKey.h"
#include "model/BoardModel.h"
#include "viewer/Keys.h"
#include "viewer/LoadJob.h"
#include "viewer/WindowInterface.h"

namespace quillon {

struct LoadedBoard;
struct SearchOutcome;

class Viewer : private ToolSink {
public:
    explicit Viewer(WindowInterface& window);
    Viewer(const Viewer&) = delete;
    Viewer& operator=(const Viewer&) = delete;

    const BoardModel& model() const { return model_; }
    // The window sizes the two surfaces and shows them.
    DrawingSurface& picture() { return picture_; }      // Picture1
    DrawingSurface& navigator() { return navigator_; }  // picNavigate
    const DrawingSurface& picture() const { return picture_; }
    const DrawingSurface& navigator() const { return navigator_; }
    // The navigator's background, made by each load: the top-face outline at navigator scale.
    const std::optional<QImage>& navigatorImage() const { return navigatorImage_; }

    // The board named on the command line, loaded at the first activation at which it exists.
    void setCommandLine(const QString& path) { loads_.setCommandLine(path); }
    const QString& commandLine() const { return loads_.commandLine(); }
    // "&Show part Name": every part of the face shown is named when ticked. Takes effect at the
    // next Redraw.
    void setShowPartNames(bool show) { showPartNames_ = show; }
    bool showPartNames() const { return showPartNames_; }

    // Reads the board, fits and centres it, shows the notices of its empty results, draws it and
    // enables the board commands. Throws BoardError; a load that fails changes nothing of the
    // model or the screen and shows no notice.
    void LoadBoard(const QString& path);
    // LoadBoard for a user's request: a failure is shown as a message naming the file, and the
    // board shown before stays. Returns whether the board was loaded.
    bool openBoard(const QString& path);
    // The window became active: loads the command-line board once it exists. A board named
    // there that does not exist is said to be missing ("Can't find the file " and the path) at
    // the first activation only.
    void Activate() {
        if (const auto path = loads_.takeCommandLine()) openBoard(*path);
    }

    // openBoard off the user-interface thread, for the window, which keeps painting while the
    // file is read (LoadJob: the busy pointer, the progress dialog; the outcome is shown as
    // openBoard shows it once the read is over). False, doing nothing, while a load runs: a load
    // is never started twice.
    bool beginOpenBoard(const QString& path) { return loads_.start(path); }
    // Activate with the command-line board loaded off the user-interface thread; while another
    // load runs it does nothing (the next activation tries again).
    void beginActivate() { loads_.startCommandLine(); }
    // Starts reading the command-line board's tables now, when it exists, so that its load at
    // the first activation finds them read (or being read).
    void readCommandLineAhead() { loads_.readCommandLineAhead(); }
    // The picture has the size it is shown at: the command-line board read ahead is fitted for
    // it now, before the first activation, which then only has to show it (it is fitted again
    // should the picture have another size by then).
    void fitCommandLineAhead() { loads_.fitCommandLineAhead(); }
    bool loading() const { return loads_.running(); }
    // Ends the running load at once: its reader is killed, and the board shown, its view and its
    // marks stay as they were. No message.
    void cancelLoad() { loads_.cancel(); }
    // The path of the board shown; empty before the first load.
    const QString& boardPath() const { return boardFile_; }

    void Redraw();
    void PanBy(float dx, float dy);
    bool ZoomAbout(float factor, float cx, float cy);
    void ZoomInStep();
    void ZoomOutStep();
    void ZoomToFit();
    void turnCommand();    // TurnBoard, then Redraw
    void rotateCommand();  // RotateBoard, then ZoomToFit
    // File > Print: asks for the size, then prints the outline and the part boxes of the face
    // shown on one page (print/PrintPage.h).
    void printCommand();

    // The searches (ViewerSearch.cpp): each asks the window for its input, marks what it finds
    // and shows it.
    void FindPart();
    void FindPin();
    void FindNail();
    void FindNet();
    // FindNail and FindNet with the answer given instead of asked for: the boxes of the find
    // dialog, the input box's text, as typed (normalised as the searches normalise them).
    void findNailAnswered(const std::array<QString, 3>& typed);
    void findNetAnswered(const QString& typed);
    // Esc: every pin, nail and part mark of both faces cleared, then Redraw.
    void clearMarksCommand();
    // F3: the navigator shown if hidden, hidden if shown; nothing is redrawn.
    void toggleNavigator();
    // One key of the key table, pressed (again at each repeat of a held key), as the operation
    // it names (KeyDown.cpp). The window lets keys through only once a board is loaded; before
    // that nothing acts anyway.
    void KeyDown(Key key);

    // The logo at its natural size, centred in the empty board picture.
    void PaintStartupLogo(const QImage& logo);

    // The pointer on the board picture, handed to the mouse tools; positions in twips of the
    // picture. Nothing happens before a board is loaded. Buttons are PointerButton values; a move
    // gives the set of buttons held.
    void MouseDown(int button, float x, float y) {
        if (model_.loaded()) mouseTools_.MouseDown(button, x, y);
    }
    void MouseMove(int buttons, float x, float y) {
        if (model_.loaded()) mouseTools_.MouseMove(buttons, x, y);
    }
    void MouseUp(int button, float x, float y) {
        if (model_.loaded()) mouseTools_.MouseUp(button, x, y);
    }
    void DblClick() {
        if (model_.loaded()) mouseTools_.DblClick();
    }
    void mouseWheel(float x, float y, int angle) {
        if (model_.loaded()) mouseTools_.mouseWheel(x, y, angle);
    }
    const PointerGesture& gesture() const { return mouseTools_.gesture(); }
    // "&Enable Right Mouse Function": a right or middle click lists the net of a nail when ticked.
    void setRightMouseEnabled(bool enabled) { mouseTools_.setRightMouseEnabled(enabled); }
    bool rightMouseEnabled() const { return mouseTools_.rightMouseEnabled(); }

    // Beyond the written behaviour (ViewerBrowsing.cpp).
    // What a click at (x, y) of the board picture would read out, found without changing any
    // colour or list: the read-out under the pointer. Empty over nothing, or with no board.
    QString hoverReadOut(float x, float y) const;
    // A point of the navigator, in its twips: the view is moved so that the board picture is
    // centred on the point of the board the navigator shows there (a click; each step of a
    // drag), and redrawn.
    void centreOnNavigatorPoint(float x, float y);
    // File > Reload: the board shown read again from its file, as File > Open reads a board
    // (off the user-interface thread: progress, Cancel, a failure that changes nothing), shown
    // in the view it had when its size did not change, else fitted. False, doing nothing, with
    // no board shown or while a load runs.
    bool reloadCommand();
    // The same read on the user-interface thread (scripts), its failure told as openBoard tells
    // it. Returns whether the board was shown again.
    bool reloadBoard();
    // The View menu: a layer shown or hidden (neither drawn nor picked), then Redraw.
    void setLayerShown(Layer layer, bool shown);
    // Help > Colour Key: what the colours of the pictures mean.
    std::vector<ColourMeaning> colourKey() const;
    // The hits panel's list (ViewerHits.cpp): what the last search, pick or nail detail found.
    const HitList& hits() const { return hits_; }
    // A hit of the list brought into view as a search brings its hit (turned when it lies on the
    // face not shown, zoomed to findZoomScale, centred) and read out in panel 1; the marks stay
    // as they are. A row past the end of the list does nothing.
    void selectHit(size_t row);
    // The list written to a CSV file (a line a hit, under the column titles), whole or not at
    // all: "Saved as" the file in the notice panel, or a message saying why it was not.
    bool exportHits(const QString& path);
    // The names of the board that complete what was typed into a search's box, from an index
    // made once per load, at its first use.
    QStringList suggestions(NameKind kind, const QString& typed);

private:
    // The end of every load once the board has been read: the notices, then the shown board
    // replaced (keeping its view when a reload reads it at its size). Throws BoardError when it
    // cannot be shown, changing nothing.
    void showLoadedBoard(const QString& path, LoadedBoard loaded, bool reload);
    // LoadBoard, with reload as showLoadedBoard takes it; loadTold tells its failure as a
    // message.
    void readAndShow(const QString& path, bool reload);
    bool loadTold(const QString& path, bool reload);
    // What a search left to show: its status text, then a redraw, a hit centred or the board
    // fitted.
    void showSearchOutcome(const SearchOutcome& outcome);
    // What a search answers beyond its written read-out (ViewerHits.cpp): its hits listed, and
    // the notice of one that found nothing. Nothing for a search that asked nothing.
    void answerSearch(std::optional<SearchAnswer> answer);
    void showHits(HitList hits);
    Suggestions suggestionsFor(NameKind kind);
    // The lists made of the board shown go with it when a load replaces it.
    void forgetBoardLists();
    // The mouse tools' results, passed on to the window; a pick and the nail detail are listed
    // in the hits panel too.
    void showReadOut(const QString& text) override { window_.setStatusText(text); }
    void showPick(const PickResult& picked) override;
    void showNailDetail(const NailDetail& detail) override;
    void redraw() override { Redraw(); }
    void pictureChanged() override { window_.surfacesChanged(); }

    WindowInterface& window_;
    BoardModel model_;
    DrawingSurface picture_;
    DrawingSurface navigator_;
    BoardRenderer renderer_;
    std::optional<QImage> navigatorImage_;
    bool showPartNames_ = false;
    QString boardFile_;  // the file of the board shown, which names its printed page
    HitList hits_;
    std::optional<NameIndex> names_;  // made at the first suggestion asked for
    LoadJob loads_{window_, model_.settings, picture_,
                   [this](const QString& path, LoadedBoard loaded, bool reload) {
                       showLoadedBoard(path, std::move(loaded), reload);
                   }};
    MouseTools mouseTools_{ToolContext{model_, picture_, *this}};
};

}  // namespace quillon
