#pragma once
// frmFind: the find dialog of the pin and the nail search. Three one-line boxes; Enter in a box
// moves on to the next control, and OK (click, Alt+O or Esc) ends it; Ctrl+Enter in a box is OK at
// once. There is no cancel: the close box ends it with what was typed lost.
#include <QDialog>
#include <QLineEdit>
#include <array>

class QLabel;
class QPushButton;

namespace quillon {

// A box whose caret goes to the end of its text, nothing selected, whenever it gets the focus.
class FindBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

class FindDialog : public QDialog {
    Q_OBJECT
public:
    // Made anew for every search; it opens centred on `owner`.
    FindDialog(QWidget* owner, const QString& caption, const QString& prompt,
               const std::array<QString, 3>& initial);

    std::array<QString, 3> texts() const;
    FindBox* box(int i) const { return boxes_[size_t(i)]; }
    QPushButton* okButton() const { return ok_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::array<FindBox*, 3> boxes_{};
    QPushButton* ok_ = nullptr;
};

}  // namespace quillon
