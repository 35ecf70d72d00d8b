/*
 * Shows a colour legend as a grid of three columns: swatch, name and meanings. The constructor
 * makes only the fixed parts, the note and the Close button, and leaves the grid empty. showKey()
 * empties and refills the grid at each call, so one window can be kept and shown again with
 * another key.
 */
#include "ColourKeyWindow.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "DialogFont.h"

namespace quillon {
namespace {

// A swatch as the picture shows the colour: on its black back colour, with a frame of it.
QPixmap swatch(QRgb colour) {
    // The frame's one-pixel pen covers columns 3 to 24 and rows 3 to 14, and the filled bar
    // columns 6 to 21 and rows 6 to 11. That leaves a black gap of two pixels between them and a
    // black margin of three outside.
    QPixmap pixmap(28, 18);
    pixmap.fill(Qt::black);
    QPainter p(&pixmap);
    p.setPen(QColor::fromRgb(colour));
    p.drawRect(3, 3, 21, 11);
    p.fillRect(6, 6, 16, 6, QColor::fromRgb(colour));
    return pixmap;
}

}  // namespace

ColourKeyWindow::ColourKeyWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmColourKey"));
    setWindowTitle(QStringLiteral("Colour Key"));
    setModal(false);
    setFont(dialogFont());
    auto* layout = new QVBoxLayout(this);
    grid_ = new QGridLayout;
    grid_->setHorizontalSpacing(10);
    // The meanings take the spare width; swatches and names keep to what they need.
    grid_->setColumnStretch(2, 1);
    layout->addLayout(grid_);
    auto* note = new QLabel(colourKeyNote(), this);
    note->setObjectName(QStringLiteral("lblColourKeyNote"));
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
}

void ColourKeyWindow::showKey(const std::vector<ColourMeaning>& key) {
    // takeAt() hands over the item, and deleting an item does not delete its label, so both are
    // deleted here. It returns null once the grid is empty, which ends the loop.
    while (QLayoutItem* item = grid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    int row = 0;
    for (const ColourMeaning& entry : key) {
        auto* sample = new QLabel(this);
        sample->setPixmap(swatch(entry.colour));
        auto* name = new QLabel(entry.name, this);
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);
        auto* meanings = new QLabel(entry.meanings.join(QLatin1Char('\n')), this);
        meanings->setObjectName(QStringLiteral("lblColourKey%1").arg(row + 1));
        // Meanings may run over several lines; top alignment keeps the swatch and the name level
        // with the first.
        grid_->addWidget(sample, row, 0, Qt::AlignTop);
        grid_->addWidget(name, row, 1, Qt::AlignTop);
        grid_->addWidget(meanings, row, 2, Qt::AlignTop);
        ++row;
    }
    show();
    raise();
    activateWindow();
}

}  // namespace quillon
