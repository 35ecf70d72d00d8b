#pragma once
// What the main window does while a board loads off the user-interface thread: it goes on
// painting but takes no input (no command starts, no second load: keys, clicks, the wheel and
// drops meant for it are dropped), and when the load has run for a while, a progress dialog
// names the file and offers Cancel.
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <functional>

class QWidget;

namespace quillon {

class LoadProgress : public QObject {
    Q_OBJECT
public:
    // cancel ends the load; it is called by the dialog's Cancel (button, Esc or close box).
    LoadProgress(QWidget* window, std::function<void()> cancel);
    ~LoadProgress() override;

    void started();
    void showProgress(const QString& path);
    void ended();

    bool running() const { return running_; }
    QProgressDialog* dialog() const { return dialog_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void()> cancel_;
    QPointer<QProgressDialog> dialog_;
    bool running_ = false;
};

}  // namespace quillon
