#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPalette>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>

#include "BoardPointer.h"
#include "KeyPreview.h"
#include "LoadProgress.h"
#include "Logo.h"
#include "NailDetailWindow.h"
#include "OncePerFrame.h"
#include "OpenDialog.h"
#include "SurfaceWidget.h"
#include "Trace.h"
#include "boardfile/BoardFileCheck.h"
#include "boardfile/BoardPath.h"
#include "display/PictureLook.h"

namespace quillon {
namespace {

const QString kTitle = QStringLiteral("Quillon");
// How long after the window is first shown it lays itself out, and loads the command-line
// board, should no window manager do its part.
constexpr int kShownFallbackMs = 1000;

QFont sansSerif(double points, bool bold = true) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void placeTwips(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(twipsToPixels(w, left), twipsToPixels(w, top), twipsToPixels(w, width),
                   twipsToPixels(w, height));
}

}  // namespace

MainWindow::MainWindow(const QString& commandLine) : viewer_(*this) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("No Image"));
    setAcceptDrops(true);
    viewer_.setCommandLine(commandLine);
    // Read while the window is made and shown: its first activation finds the tables read.
    viewer_.readCommandLineAhead();
    logo_ = makeLogo();
    createControls();
    createMenus();
    createHitsPanel();
    new KeyPreview(*this);
    loadProgress_ = new LoadProgress(this, [this] { viewer_.cancelLoad(); });
    resizeRedraw_ = new OncePerFrame([this] { viewer_.Redraw(); }, this);
    // The size before maximising: 9240 x 7260 twips at 165, 450, the frame included (a move
    // places the frame; the frame's size is known once shown, see keepCreationOuterSize).
    resize(twipsToPixels(this, kFormCreated.width), twipsToPixels(this, kFormCreated.height));
    move(twipsToPixels(this, kFormCreated.left), twipsToPixels(this, kFormCreated.top));
}

MainWindow::~MainWindow() {
    saveHitsPanel();
}

void MainWindow::createControls() {
    central_ = new QWidget(this);
    setCentralWidget(central_);

    DrawingSurface& pic = viewer_.picture();
    setLook(pic, boardPictureLook(QApplication::palette().color(QPalette::WindowText).rgb()));
    DrawingSurface& nav = viewer_.navigator();
    nav.setBackColor(QApplication::palette().color(QPalette::WindowText).rgb());
    nav.setForeColor(QApplication::palette().color(QPalette::HighlightedText).rgb());

    showPartNamesBox_ = new QCheckBox(QStringLiteral("&Show part Name"), central_);
    showPartNamesBox_->setObjectName(QStringLiteral("chkShowPartName"));
    // Controls without a font of their own use the form's, 8 point: the captions fit their boxes.
    showPartNamesBox_->setFont(sansSerif(8, false));
    placeTwips(showPartNamesBox_, 120, 0, 1695, 255);
    showPartNamesBox_->setEnabled(false);
    connect(showPartNamesBox_, &QCheckBox::clicked, this, [this](bool ticked) {
        viewer_.setShowPartNames(ticked);
        viewer_.Redraw();
        focusBoardPicture();
    });

    rightMouseBox_ = new QCheckBox(QStringLiteral("&Enable Right Mouse Function"), central_);
    rightMouseBox_->setObjectName(QStringLiteral("chkEnableRightMouse"));
    rightMouseBox_->setFont(sansSerif(8, false));
    placeTwips(rightMouseBox_, 120, 360, 2655, 195);
    rightMouseBox_->setEnabled(false);
    connect(rightMouseBox_, &QCheckBox::clicked, this, [this](bool ticked) {
        viewer_.setRightMouseEnabled(ticked);
        focusBoardPicture();
    });

    boardPicture_ = new SurfaceWidget(pic, central_);
    boardPicture_->setObjectName(QStringLiteral("Picture1"));
    boardPicture_->setFocusPolicy(Qt::StrongFocus);
    boardPicture_->setTwipsGeometry(boardPictureRect_.left, boardPictureRect_.top,
                                    boardPictureRect_.width, boardPictureRect_.height);
    boardPicture_->setEnabled(false);
    new BoardPointer(boardPicture_, viewer_);

    logoImage_ = new QLabel(central_);
    logoImage_->setObjectName(QStringLiteral("Image1"));
    logoImage_->setPixmap(QPixmap::fromImage(logo_));
    logoImage_->setScaledContents(true);
    placeTwips(logoImage_, 6480, 0, 3900, 555);

    viewLabel_ = new QLabel(QStringLiteral("View"), central_);
    viewLabel_->setObjectName(QStringLiteral("Label1"));
    viewLabel_->setFont(sansSerif(9.75));
    viewLabel_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 0);"));
    placeTwips(viewLabel_, 3360, 120, 615, 255);

    faceLabel_ = new QLabel(QStringLiteral("No image"), central_);
    faceLabel_->setObjectName(QStringLiteral("lblTB"));
    faceLabel_->setFont(sansSerif(12));
    faceLabel_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    placeTwips(faceLabel_, 4080, 120, 1215, 375);

    // The navigator floats over the board picture's top-left corner.
    navigatorPicture_ = new SurfaceWidget(nav, central_);
    navigatorPicture_->setObjectName(QStringLiteral("picNavigate"));
    navigatorPicture_->setToolTip(QStringLiteral("Press \"F3\" to show or hide it "));
    navigatorPicture_->setTwipsGeometry(navigatorRect_.left, navigatorRect_.top,
                                        navigatorRect_.width, navigatorRect_.height);
    navigatorPicture_->hide();
    navigatorPicture_->raise();

    statusPanel_ = new QLabel(this);
    statusPanel_->setObjectName(QStringLiteral("stbBarPanel1"));
    // Our own panel beside it, for what became of a command: panel 1 keeps the read-outs. A long
    // notice is cut at the panel's edge rather than widening the window.
    noticePanel_ = new QLabel(this);
    noticePanel_->setObjectName(QStringLiteral("stbBarNotice"));
    noticePanel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->setObjectName(QStringLiteral("stbBar"));
    statusBar()->addWidget(statusPanel_, 1);
    statusBar()->addWidget(noticePanel_, 1);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setFixedHeight(twipsToPixels(this, kStatusBarHeight));
}

QAction* MainWindow::action(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

QString MainWindow::statusText() const {
    return statusPanel_->text();
}

void MainWindow::showMessage(const QString& text, MessageIcon icon) {
    QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    kTitle, text, QMessageBox::Ok, this);
    traceWhenActive(box, QStringLiteral("message: ") + text);
    box.exec();
}

QString MainWindow::inputBox(const QString& prompt, const QString& title,
                             const QString& defaultAnswer) {
    return askText(prompt, title, defaultAnswer, {});
}

std::array<QString, 3> MainWindow::findDialog(const QString& caption, const QString& prompt,
                                              const std::array<QString, 3>& initial) {
    return askFindBoxes(caption, prompt, initial, {});
}

void MainWindow::setStatusText(const QString& text) {
    qCInfo(quillonTrace).noquote() << "status:" << text;
    statusPanel_->setText(text);
}

void MainWindow::copyReadOut() {
    const QString text = statusText();
    if (text.isEmpty()) return;  // nothing read out yet: the clipboard keeps what it holds
    qCInfo(quillonTrace).noquote() << "copied:" << text;
    QGuiApplication::clipboard()->setText(text);
}

QString MainWindow::noticeText() const {
    return noticePanel_->text();
}

void MainWindow::setNoticeText(const QString& text) {
    qCInfo(quillonTrace).noquote() << "notice:" << text;
    noticePanel_->setText(text);
}

void MainWindow::setCaption(const QString& text) {
    qCInfo(quillonTrace).noquote() << "caption:" << text;
    setWindowTitle(text);
}

void MainWindow::setFaceLabel(const QString& text) {
    qCInfo(quillonTrace).noquote() << "face:" << text;
    faceLabel_->setText(text);
}

void MainWindow::setNavigatorVisible(bool visible) {
    qCInfo(quillonTrace) << (visible ? "navigator: shown" : "navigator: hidden");
    navigatorPicture_->setVisible(visible);
    if (visible) navigatorPicture_->raise();
}

bool MainWindow::navigatorVisible() const {
    return navigatorPicture_->isVisible();
}

void MainWindow::enableBoardCommands() {
    for (QWidget* w : findChildren<QWidget*>()) w->setEnabled(true);
    for (QAction* a : findChildren<QAction*>()) a->setEnabled(true);
}

void MainWindow::setBusy(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void MainWindow::focusBoardPicture() {
    boardPicture_->setFocus();
}

void MainWindow::surfacesChanged() {
    const BoardModel& m = viewer_.model();
    if (m.loaded())
        qCInfo(quillonTrace).noquote() << QStringLiteral("redraw: zoomScale=%1 face=%2")
                                              .arg(m.view.zoomScale)
                                              .arg(faceLabel(m.view.side()));
    boardPicture_->update();
    navigatorPicture_->update();
}

void MainWindow::loadStarted() {
    loadProgress_->started();
}

void MainWindow::showLoadProgress(const QString& path) {
    loadProgress_->showProgress(path);
}

void MainWindow::loadEnded() {
    loadProgress_->ended();
}

void MainWindow::showNailDetail(const NailDetail& detail) {
    qCInfo(quillonTrace).noquote()
        << "nailDetail:" << detail.nail << detail.net << detail.lines.join(QLatin1Char(','));
    if (!nailDetail_) nailDetail_ = new NailDetailWindow(this);
    nailDetail_->showDetail(detail);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    keepCreationOuterSize(true);
    layOut();
}

void MainWindow::layOut() {
    const QRect frame = frameGeometry();
    const TwipsRect before = boardPictureRect_;
    // The room docked panels take beside and below the board picture (none while hidden).
    lastDockRoom_ = dockRoom();
    boardPictureRect_ = layOutBoardPicture(
        boardPictureRect_, float(pixelsToTwips(this, frame.width() - lastDockRoom_.width())),
        float(pixelsToTwips(this, frame.height() - lastDockRoom_.height())), kStatusBarHeight);
    boardPicture_->setTwipsGeometry(boardPictureRect_.left, boardPictureRect_.top,
                                    boardPictureRect_.width, boardPictureRect_.height);
    // Its size in twips, and where it lies in the window in pixels.
    const QPoint at = boardPicture_->mapTo(this, QPoint(0, 0));
    qCInfo(quillonTrace).noquote() << QStringLiteral("layout: picture %1 %2 at %3,%4")
                                          .arg(boardPictureRect_.width)
                                          .arg(boardPictureRect_.height)
                                          .arg(at.x())
                                          .arg(at.y());
    if (atShownSize()) placeNavigatorOnce();
    // The board at the picture's new size, with its view kept: once a frame while the edge is
    // dragged.
    if (boardPictureRect_.width != before.width || boardPictureRect_.height != before.height)
        resizeRedraw_->request();
}

// The window is shown maximised, and the navigator takes its size from the first layout at
// that size. A window manager maximises a window after mapping it at its normal size, so the
// resizes before that do not count.
bool MainWindow::atShownSize() const {
    if (!isVisible()) return false;
    if (!isMaximized() || !screen()) return true;
    const QRect available = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    return frame.width() * 10 >= available.width() * 9 &&
           frame.height() * 10 >= available.height() * 9;
}

void MainWindow::placeNavigatorOnce() {
    if (navigatorRect_.left == kNavigatorLeft) return;
    navigatorRect_ = placeNavigator(navigatorRect_, boardPictureRect_);
    navigatorPicture_->setTwipsGeometry(navigatorRect_.left, navigatorRect_.top,
                                        navigatorRect_.width, navigatorRect_.height);
    qCInfo(quillonTrace).noquote() << QStringLiteral("layout: navigator %1 %2")
                                          .arg(navigatorRect_.width)
                                          .arg(navigatorRect_.height);
    viewer_.PaintStartupLogo(logo_);
    // The window is laid out at the size it is shown at: the command-line board can be fitted.
    viewer_.fitCommandLineAhead();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    const bool first = !shownBefore_;
    shownBefore_ = true;
    keepCreationOuterSize(false);
    // The resize that comes with the show comes before the window counts as visible: laid out
    // again now, so that a window shown at its size places its navigator at once.
    layOut();
    QTimer::singleShot(kShownFallbackMs, this, [this, first] {
        // Should the window never reach its maximised size (no window manager), lay out anyway.
        layOut();
        placeNavigatorOnce();
        // Should no activation come (no window manager, or one that gives new windows no
        // focus), the command-line board is loaded all the same, once.
        if (first) viewer_.beginActivate();
    });
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) keepCreationOuterSize(false);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    // Loaded once the activation has been handled, so the window is laid out and shown first.
    if (activationQueued_) return;
    activationQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        activationQueued_ = false;
        viewer_.beginActivate();
    });
}

// The creation size is the outer size, frame included; the frame is known once the window is
// framed (by the window manager, after it has mapped the window). The first time the window
// shows at its normal size, still at the client size it was made with, it gets the client size
// that makes that outer size: at once when shown, or when first restored from maximised.
// The size that counts is also the one the window system reports: the widget's own may still
// be the one it was made with while the window manager has given it another (matchbox maps a
// window full screen without calling it maximised), and a window manager that keeps every window
// at the size it chose does not answer a request it refuses, so that the widget would take a size
// the screen never shows.
void MainWindow::keepCreationOuterSize(bool sizeGiven) {
    if (creationSizeKept_ || !isVisible() || !windowHandle() ||
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    const QSize made(twipsToPixels(this, kFormCreated.width),
                     twipsToPixels(this, kFormCreated.height));
    // Both the widget's size and the window system's must be the made one: either may be the
    // stale one for a moment (the widget's before its resize event, the window's before it is
    // shown).
    if (size() != made || windowHandle()->geometry().size() != made) {
        // Once the size is given (a resize, not a state change that comes before it), it is one
        // of the window manager's or the user's own: kept.
        if (sizeGiven) creationSizeKept_ = true;
        return;
    }
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull()) return;  // no frame, or not known yet
    creationSizeKept_ = true;
    resize(made.shrunkBy(frame));
}

void MainWindow::fileOpen() {
    if (viewer_.loading()) return;
    // Made when first shown, as every window but the main one, and kept: it remembers how the
    // user left it.
    if (!openDialog_) openDialog_ = makeOpenDialog(this);
    traceWhenActive(*openDialog_, QStringLiteral("dialog: open"));
    // In the folder of the board shown, or else of the file last chosen.
    prepareOpenDialog(openDialog_,
                      viewer_.boardPath().isEmpty() ? lastOpened_ : viewer_.boardPath());
    if (openDialog_->exec() != QDialog::Accepted) return;  // cancelled: nothing happens
    const QStringList files = openDialog_->selectedFiles();
    if (files.isEmpty()) return;
    openChosenFile(files.first());
}

void MainWindow::openChosenFile(const QString& path) {
    if (viewer_.loading()) return;  // a load is never started twice
    lastOpened_ = path;
    if (!boardFileExists(path)) {
        showMessage(QStringLiteral("Can't find the File"), MessageIcon::Error);
        return;
    }
    viewer_.beginOpenBoard(path);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    const auto urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.first().isLocalFile()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const auto urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile()) return;
    event->acceptProposedAction();
    const QString path = boardPathFromUrl(urls.first());
    // Loaded after the drop has been answered, so the dragging program is not kept waiting.
    QTimer::singleShot(0, this, [this, path] { openChosenFile(path); });
}

}  // namespace quillon
