#pragma once
// File > Export Picture's dialog: the file (its suffix names the format), what it shows (the
// view as shown or the whole face), which face, and the picture's size in pixels.
#include <QDialog>
#include <optional>

#include "export/PageWindow.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace quillon {

class ExportDialog : public QDialog {
    Q_OBJECT
public:
    ExportDialog(QWidget* owner, const PictureChoice& suggested);
    // The choices as they stand; a file named without a suffix is a PNG.
    PictureChoice choice() const;

private:
    void browse();

    QLineEdit* file_;
    QRadioButton* view_;
    QRadioButton* wholeFace_;
    QComboBox* face_;
    QSpinBox* width_;
    QSpinBox* height_;
    QPushButton* exportButton_;
};

// The dialog, modal; none when cancelled.
std::optional<PictureChoice> askPicture(QWidget* owner, const PictureChoice& suggested);

}  // namespace quillon
