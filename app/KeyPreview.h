#pragma once
// The main window's key table, seen before the control that has the focus: a key of the table
// acts whichever of the window's controls has the focus, and the control sees it afterwards.
// Keys act only once a board is loaded, as the viewer tells.
#include <QObject>
#include <optional>

#include "viewer/Keys.h"

class QKeyEvent;

namespace quillon {

class MainWindow;

class KeyPreview : public QObject {
    Q_OBJECT
public:
    explicit KeyPreview(MainWindow& window);

    // The key of the table a key event stands for, modifiers aside; none for any other key.
    static std::optional<Key> keyOf(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainWindow& window_;
    const QEvent* handedOn_ = nullptr;  // the copy being handed to the focused control
};

}  // namespace quillon
