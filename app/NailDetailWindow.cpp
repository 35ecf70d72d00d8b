#include "NailDetailWindow.h"

#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "SurfaceWidget.h"

namespace quillon {
namespace {

// Places and sizes in twips: the window on the screen, its controls in the window.
constexpr double kLeft = 1545, kTop = 1485, kWidth = 3975, kHeight = 5520;

void placeTwips(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(twipsToPixels(w, left), twipsToPixels(w, top), twipsToPixels(w, width),
                   twipsToPixels(w, height));
}

}  // namespace

NailDetailWindow::NailDetailWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmNailDetail"));
    setWindowTitle(QStringLiteral("Nail Detail"));
    setModal(false);
    // The form's own font, which its controls take.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8);
    setFont(font);
    setFixedSize(twipsToPixels(this, kWidth), twipsToPixels(this, kHeight));

    nailLabel_ = new QLabel(this);
    nailLabel_->setObjectName(QStringLiteral("labNail"));
    placeTwips(nailLabel_, 120, 120, 1095, 255);
    netLabel_ = new QLabel(this);
    netLabel_->setObjectName(QStringLiteral("labNet"));
    placeTwips(netLabel_, 1440, 120, 2055, 255);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstDetail"));
    list_->setSortingEnabled(false);
    placeTwips(list_, 120, 600, 3615, 4155);
    close_ = new QPushButton(QStringLiteral("&Close"), this);
    close_->setObjectName(QStringLiteral("cmdClose"));
    placeTwips(close_, 720, 4920, 2055, 495);
    // The default button (Enter) and the cancel button (Esc, which a dialog's reject handles).
    close_->setDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
}

void NailDetailWindow::showDetail(const NailDetail& detail) {
    nailLabel_->setText(detail.nail);
    netLabel_->setText(detail.net);
    list_->clear();
    list_->addItems(detail.lines);
    if (!isVisible()) {
        // Opened afresh: at its own place on the screen, not centred on the main window.
        const QPoint origin = parentWidget() && parentWidget()->screen()
                                  ? parentWidget()->screen()->geometry().topLeft()
                                  : QPoint();
        move(origin + QPoint(twipsToPixels(this, kLeft), twipsToPixels(this, kTop)));
        list_->setCurrentRow(-1);
        close_->setFocus();
    }
    show();
    raise();
    activateWindow();
}

}  // namespace quillon
