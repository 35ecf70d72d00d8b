#pragma once
// frmNailDetail: the nail, its net and every pin and nail of the board on that net. Modeless and
// owned by the main window; one instance, refilled and brought forward by every later right click
// on a nail, also after it was closed.
#include <QDialog>

#include "interaction/NailDetail.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace quillon {

class NailDetailWindow : public QDialog {
    Q_OBJECT
public:
    explicit NailDetailWindow(QWidget* owner);

    // Fills the window; a closed window opens again at its own place on the screen, an open one
    // is refreshed where it is; either way it comes forward.
    void showDetail(const NailDetail& detail);

    QLabel* nailLabel() const { return nailLabel_; }     // labNail
    QLabel* netLabel() const { return netLabel_; }       // labNet
    QListWidget* detailList() const { return list_; }    // lstDetail
    QPushButton* closeButton() const { return close_; }  // cmdClose

private:
    QLabel* nailLabel_ = nullptr;
    QLabel* netLabel_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace quillon
