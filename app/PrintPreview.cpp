/*
 * Shows the page in Qt's preview widget and reports whether the user chose Print; the printing
 * itself is left to the caller. previewPage sets its printer up with preparePrinter, as printing
 * does, so that both lay the page out alike. The dialog draws the page whenever the widget asks
 * for it.
 */
#include "PrintPreview.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <functional>

#include "PagePrinter.h"
#include "Trace.h"

namespace quillon {

PrintPreviewDialog::PrintPreviewDialog(QWidget* owner, QPrinter& printer, const PageDrawing& draw)
    : QDialog(owner), preview_(new QPrintPreviewWidget(&printer, this)) {
    setObjectName(QStringLiteral("PrintPreviewDialog"));
    setWindowTitle(QStringLiteral("Print Preview"));
    preview_->setObjectName(QStringLiteral("preview"));
    // The drawing is captured by value because this handler runs after the constructor has
    // returned. The painter ends with the handler's scope, which completes the page.
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, [draw](QPrinter* p) {
        QPainter painter(p);
        draw(painter);
    });

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* print = buttons->addButton(QStringLiteral("&Print"), QDialogButtonBox::AcceptRole);
    print->setObjectName(QStringLiteral("print"));
    print->setDefault(true);
    buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("close"));
    const struct {
        const char* name;
        QString caption;
        std::function<void()> act;
    } zooms[] = {
        {"zoomIn", QStringLiteral("Zoom &In"), [this] { preview_->zoomIn(); }},
        {"zoomOut", QStringLiteral("Zoom &Out"), [this] { preview_->zoomOut(); }},
        {"fitPage", QStringLiteral("&Fit Page"), [this] { preview_->fitInView(); }},
    };
    for (const auto& z : zooms) {
        // ActionRole buttons emit neither accepted nor rejected, so zooming leaves the dialog
        // open.
        QPushButton* b = buttons->addButton(z.caption, QDialogButtonBox::ActionRole);
        b->setObjectName(QString::fromLatin1(z.name));
        // Without this, Enter on a focused zoom button would zoom; now it goes to the default
        // button, Print.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, z.act);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(preview_, 1);
    layout->addWidget(buttons);
    // Large enough to read a page: most of the screen's height, at the paper's shape.
    const QRect screen =
        (owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen())
            ->availableGeometry();
    // On an available area of 1920 by 1080, h is 864 and the width 864 * 3 / 4 + 40 = 688. On 800
    // by 1280 the width would be 808, so the limit of 640 applies.
    const int h = screen.height() * 4 / 5;
    resize(std::min(screen.width() * 4 / 5, h * 3 / 4 + 40), h);
}

bool previewPage(QWidget* owner, const PageDrawing& draw) {
    // Declared before the dialog, whose preview keeps using it, so that it is destroyed after it.
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, QPrinterInfo::defaultPrinterName());
    PrintPreviewDialog dialog(owner, printer, draw);
    traceWhenActive(dialog, QStringLiteral("dialog: Print Preview"));
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace quillon
