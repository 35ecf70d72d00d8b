/*
 * Paints the 900 x 133 logo in code, back to front: gradient, pads and traces on the left, nail
 * diamonds on the right, then the name between them. It draws text, so the application object must
 * exist first.
 */
#include "Logo.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace quillon {

QImage makeLogo() {
    QImage img(900, 133, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 900, 0);
    bg.setColorAt(0, QColor(0, 40, 20));
    bg.setColorAt(1, QColor(0, 110, 60));
    p.fillRect(img.rect(), bg);
    // A strip of board: pads and a few traces.
    p.setPen(QPen(QColor(200, 170, 60), 3));
    for (int i = 0; i < 8; ++i) p.drawEllipse(QPointF(40 + i * 28, 40), 7, 7);
    for (int i = 0; i < 8; ++i) p.drawEllipse(QPointF(40 + i * 28, 95), 7, 7);
    p.setPen(QPen(QColor(255, 230, 120), 2));
    // Joins every second upper pad to the lower pad one column on, edge to edge: i = 0 runs from
    // (40, 47) to (68, 88).
    for (int i = 0; i < 8; i += 2) p.drawLine(QPointF(40 + i * 28, 47), QPointF(68 + i * 28, 88));
    // Nails: diamonds.
    p.setPen(QPen(QColor(255, 255, 0), 2));
    for (int i = 0; i < 4; ++i) {
        // Remainder gives the column, integer division the row: i = 3 is centred at (840, 95).
        const QPointF c(790 + (i % 2) * 50, 40 + (i / 2) * 55);
        const QPointF d[] = {c + QPointF(0, -14), c + QPointF(-14, 0), c + QPointF(0, 14),
                             c + QPointF(14, 0)};
        p.drawPolygon(d, 4);
    }
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(72);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(270, 0, 500, 133), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Quillon"));
    return img;
}

}  // namespace quillon
