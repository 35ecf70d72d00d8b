#pragma once
// frmHelp: the key legend of the main window, a fixed text, shown modally from Help > Contents and
// F1. A new window each time, destroyed when closed.
#include <QDialog>

namespace quillon {

class WindowInterface;

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner);
};

// Help > Contents: shows a new help window and waits until it is closed. An error on the way is
// shown afterwards in a message box with its description and no icon; the viewer carries on.
void showHelpContents(QWidget* owner, WindowInterface& window);

}  // namespace quillon
