// The main window's part in the hits panel and in the searches' suggestions: the panel made where
// the user left it, with its entry in the View menu; the board picture laid out in the room a
// docked panel leaves; the search dialogs' boxes offering the board's names.
#include <QAction>
#include <QEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <functional>

#include "FindDialog.h"
#include "HitsDock.h"
#include "MainWindow.h"
#include "SuggestionList.h"
#include "Trace.h"

namespace quillon {
namespace {

// Calls back whenever the watched widget changes size.
class ResizeWatch : public QObject {
public:
    ResizeWatch(QWidget* watched, std::function<void()> resized)
        : QObject(watched), resized_(std::move(resized)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) resized_();
        return false;
    }

private:
    std::function<void()> resized_;
};

}  // namespace

void MainWindow::createHitsPanel() {
    hitsDock_ = new HitsDock(*this, viewer_);
    QAction* toggle = hitsDock_->toggleViewAction();
    toggle->setObjectName(QStringLiteral("mnuViewHits"));
    toggle->setText(QStringLiteral("&Hits"));
    toggle->setShortcut(QKeySequence(Qt::Key_F4));
    QMenu* view = viewMenu();
    if (!view->isEmpty()) view->addSeparator()->setObjectName(QStringLiteral("mnuViewBar1"));
    view->addAction(toggle);
    hitsDock_->restorePlace();
    // A panel shown, hidden, moved or resized changes the room the board picture has, not the
    // window's size: laid out again then. With no panel docked the room stays nothing.
    new ResizeWatch(central_, [this] {
        if (dockRoom() != lastDockRoom_) layOut();
    });
}

void MainWindow::saveHitsPanel() {
    if (hitsDock_) hitsDock_->savePlace();
}

QMenu* MainWindow::viewMenu() {
    for (QAction* a : menuBar()->actions())
        if (a->objectName() == QStringLiteral("mnuView") && a->menu()) return a->menu();
    // After the written menus: "&View" takes no access key of theirs.
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->menuAction()->setObjectName(QStringLiteral("mnuView"));
    return view;
}

QSize MainWindow::dockRoom() const {
    if (!hitsDock_ || !hitsDock_->isVisible() || hitsDock_->isFloating()) return {0, 0};
    // The central widget's room without docks: the window's width, between the menu bar and the
    // status bar.
    const int top = menuBar()->geometry().bottom() + 1;
    const int height = statusBar()->geometry().top() - top;
    return {std::max(0, width() - central_->width()), std::max(0, height - central_->height())};
}

void MainWindow::showHits(const HitList&) {
    hitsDock_->listChanged();
}

QString MainWindow::askText(const QString& prompt, const QString& title,
                            const QString& defaultAnswer, const Suggestions& suggest) {
    QInputDialog dialog(this);
    traceWhenActive(dialog, QStringLiteral("dialog: ") + title);
    dialog.setWindowTitle(title);
    QString label = prompt;
    label.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    dialog.setLabelText(label);
    dialog.setTextValue(defaultAnswer);
    if (suggest) new SuggestionList(dialog.findChild<QLineEdit*>(), suggest);
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.textValue();
}

std::array<QString, 3> MainWindow::askFindBoxes(const QString& caption, const QString& prompt,
                                                const std::array<QString, 3>& initial,
                                                const Suggestions& suggest) {
    FindDialog dialog(this, caption, prompt, initial);  // a new one each time, gone on return
    if (suggest)
        for (int i = 0; i < 3; ++i) new SuggestionList(dialog.box(i), suggest);
    traceWhenActive(dialog, QStringLiteral("dialog: ") + caption);
    if (dialog.exec() != QDialog::Accepted) return {};  // its close box: what was typed is lost
    return dialog.texts();
}

QString MainWindow::searchInputBox(const QString& prompt, const QString& title,
                                   const Suggestions& suggest) {
    return askText(prompt, title, {}, suggest);
}

std::array<QString, 3> MainWindow::searchFindDialog(const QString& caption, const QString& prompt,
                                                    const std::array<QString, 3>& initial,
                                                    const Suggestions& suggest) {
    return askFindBoxes(caption, prompt, initial, suggest);
}

}  // namespace quillon
