#pragma once
// Form1, the main window: controls at their creation places, the menu bar, the window services
// the viewer uses, and the mapping of Qt events to viewer operations.
#include <QFileDialog>
#include <QMainWindow>
#include <QPointer>

#include "export/PageCommands.h"
#include "export/PageWindow.h"
#include "viewer/Viewer.h"
#include "viewer/WindowInterface.h"
#include "viewer/WindowLayout.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;

namespace quillon {

class ColourKeyWindow;
class CoverageWindow;
class HitsDock;
class LoadProgress;
class OncePerFrame;
class NailDetailWindow;
class RecentFilesMenu;
class SurfaceWidget;

class MainWindow : public QMainWindow, public WindowInterface, public PageWindow {
    Q_OBJECT
public:
    explicit MainWindow(const QString& commandLine);
    ~MainWindow() override;

    Viewer& viewer() { return viewer_; }
    QAction* action(const QString& objectName) const;
    SurfaceWidget* boardPicture() const { return boardPicture_; }
    SurfaceWidget* navigatorWidget() const { return navigatorPicture_; }
    QString statusText() const;
    // The notice panel beside panel 1 (setNoticeText).
    QString noticeText() const;
    // The hits panel (MainWindowHits.cpp).
    HitsDock* hitsDock() const { return hitsDock_; }
    // frmNailDetail, none until the first right click on a nail.
    NailDetailWindow* nailDetailWindow() const { return nailDetail_; }
    // Tools > Fixture Coverage...: the report of the board shown, in its window (made at the
    // first use and kept); none until then.
    void showFixtureCoverage();
    CoverageWindow* coverageWindow() const { return coverage_; }

    // WindowInterface
    void showMessage(const QString& text, MessageIcon icon) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultAnswer) override;
    std::array<QString, 3> findDialog(const QString& caption, const QString& prompt,
                                      const std::array<QString, 3>& initial) override;
    void setStatusText(const QString& text) override;
    void setNoticeText(const QString& text) override;
    void setCaption(const QString& text) override;
    void setFaceLabel(const QString& text) override;
    void setNavigatorVisible(bool visible) override;
    bool navigatorVisible() const override;
    void enableBoardCommands() override;
    void setBusy(bool busy) override;
    void focusBoardPicture() override;
    void surfacesChanged() override;
    PrintOutcome printPage(const QString& boardFile, const PageDrawing& draw) override;
    void loadStarted() override;
    void showLoadProgress(const QString& path) override;
    void loadEnded() override;
    void showNailDetail(const NailDetail& detail) override;
    void boardReplaced() override;  // MainWindowCoverage.cpp
    // With suggestions in their boxes, and the hits panel (MainWindowHits.cpp).
    QString searchInputBox(const QString& prompt, const QString& title,
                           const Suggestions& suggest) override;
    std::array<QString, 3> searchFindDialog(const QString& caption, const QString& prompt,
                                            const std::array<QString, 3>& initial,
                                            const Suggestions& suggest) override;
    void showHits(const HitList& hits) override;

    // PageWindow (MainWindowPages.cpp)
    bool previewPage(const QString& boardFile, const PageDrawing& draw) override;
    PrintOutcome printFitted(const QString& boardFile, bool landscape, bool partNames,
                             const FitPageDrawing& draw) override;
    std::optional<PictureChoice> askPicture(const PictureChoice& suggested) override;

    // File > Open with a chosen path (the dialog's result, or a dropped file).
    void openChosenFile(const QString& path);
    // Copy (Ctrl+Insert): the status read-out (panel 1) to the clipboard, when there is one.
    void copyReadOut();

    // Beyond the written behaviour (MainWindowBrowsing.cpp): the boards opened last, in the File
    // menu; one of them chosen (a board gone since is taken out of the list, saying so); the
    // colour key (Help > Colour Key), none until first shown.
    void boardShown(const QString& path) override;
    RecentFilesMenu* recentFilesMenu() const { return recentFiles_; }
    void openRecentFile(const QString& path);
    ColourKeyWindow* colourKeyWindow() const { return colourKey_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createControls();
    void createMenus();
    void layOut();
    void placeNavigatorOnce();
    bool atShownSize() const;
    void fileOpen();
    void keepCreationOuterSize(bool sizeGiven);
    // The read-out under the pointer, the navigator that steers, Reload, the recent files, the
    // View menu and the colour key.
    void setUpBrowsing(QMenu* file, QMenu* help);
    void showColourKey();
    QString askText(const QString& prompt, const QString& title, const QString& defaultAnswer,
                    const Suggestions& suggest);
    std::array<QString, 3> askFindBoxes(const QString& caption, const QString& prompt,
                                        const std::array<QString, 3>& initial,
                                        const Suggestions& suggest);
    // The hits panel and its View menu entry, where the user left them (MainWindowHits.cpp).
    void createHitsPanel();
    void saveHitsPanel();
    QMenu* viewMenu();
    // The pixels docked panels take beside and below the central widget.
    QSize dockRoom() const;

    Viewer viewer_;
    PageCommands pages_{viewer_, *this, *this};  // Print Preview, Print to Fit, Export Picture
    QWidget* central_ = nullptr;
    SurfaceWidget* boardPicture_ = nullptr;
    SurfaceWidget* navigatorPicture_ = nullptr;
    QCheckBox* showPartNamesBox_ = nullptr;
    QCheckBox* rightMouseBox_ = nullptr;
    QLabel* faceLabel_ = nullptr;
    QLabel* viewLabel_ = nullptr;
    QLabel* logoImage_ = nullptr;
    QLabel* statusPanel_ = nullptr;
    QLabel* noticePanel_ = nullptr;
    QFileDialog* openDialog_ = nullptr;  // kept, so it remembers its folder between uses
    NailDetailWindow* nailDetail_ = nullptr;
    CoverageWindow* coverage_ = nullptr;
    RecentFilesMenu* recentFiles_ = nullptr;
    ColourKeyWindow* colourKey_ = nullptr;
    HitsDock* hitsDock_ = nullptr;
    QSize lastDockRoom_{0, 0};  // what dockRoom was at the last layout
    QImage logo_;
    TwipsRect boardPictureRect_ = kPictureCreated;
    TwipsRect navigatorRect_ = kNavigatorCreated;
    bool activationQueued_ = false;
    LoadProgress* loadProgress_ = nullptr;
    OncePerFrame* resizeRedraw_ = nullptr;  // the board redrawn at the picture's new size
    QString lastOpened_;                    // the file last chosen in File > Open or dropped
    bool shownBefore_ = false;
    bool creationSizeKept_ = false;
};

}  // namespace quillon
