/*
 * Lays out and draws a page that holds a board's lines as large as the paper allows. The extent of
 * the lines goes through fitLayout, which gives a title strip, one scale and an offset;
 * printFitPage draws everything from that layout. The title quotes the same scale, so it is made
 * after the layout. Lengths are paper twips throughout, and the painter is scaled to them once.
 */
#include "export/FitPage.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "display/PictureLook.h"
#include "display/Twips.h"
#include "print/PrintPage.h"
#include "print/PrintedBoard.h"

namespace quillon {
namespace {

// In paper twips: the title's text and its line with the room under it, and the names' text.
constexpr double kTitleText = 200;  // 10 points
constexpr double kTitleLine = 420;
constexpr double kNameText = 120;  // 6 points
// The lines keep a hair from the edge of the printable area, so that none is lost there.
constexpr double kFilled = 0.98;
constexpr double kTwipsPerCm = kTwipsPerInch / 2.54;

// The pixel size replaces the 10 points asked for. The painter is scaled so that one unit is one
// twip, hence 200 pixels here come out as 200 twips on paper.
QFont textFont(double twips, bool bold) {
    QFont f = sansSerifFont(10, bold);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(twips))));
    return f;
}

}  // namespace

FitLayout fitLayout(const Extent& lines, double areaWidth, double areaHeight) {
    FitLayout layout;
    // On an area lower than the title line the title takes all of it and the drawing's height is
    // 0.
    layout.title = QRectF(0, 0, areaWidth, std::min(kTitleLine, areaHeight));
    layout.drawing = QRectF(0, layout.title.bottom(), areaWidth,
                            std::max(0.0, areaHeight - layout.title.height()));
    if (lines.empty()) return layout;
    const double w = lines.width(), h = lines.height();
    // The tighter direction decides: lines of 1000 by 500 in a room of 10000 by 8000 allow 10 and
    // 16, so the size is 9.8. A direction without length sets no limit.
    const double room = kFilled * std::min(w > 0 ? layout.drawing.width() / w : HUGE_VAL,
                                           h > 0 ? layout.drawing.height() / h : HUGE_VAL);
    // A single point gives infinite room and a drawing without height gives none; both fall back
    // to 1, which keeps the title's division by the size valid.
    layout.size = std::isfinite(room) && room > 0 ? static_cast<float>(room) : 1.0f;
    const double s = layout.size;
    // The offset is added after scaling. With the lines' centre at 500, size 9.8 and the room's
    // centre at 5000, it is 5000 - 4900 = 100.
    layout.dx = layout.drawing.center().x() - lines.centerX() * s;
    layout.dy = layout.drawing.center().y() - lines.centerY() * s;
    return layout;
}

bool fitsLandscape(const PrintedBoard& board) {
    const Extent e = printedExtent(board);
    return e.width() > e.height();
}

QString fitTitleText(const FitTitle& title, float size) {
    const QLocale locale;
    // Size times zoomScale is paper twips per board unit. At size 1 and zoomScale 250, about 567
    // twips per cm give 2.27 board units per cm.
    const double unitsPerCm = kTwipsPerCm / (double(size) * title.zoomScale);
    const QString face =
        title.face == Side::Top ? QStringLiteral("Top face") : QStringLiteral("Bottom face");
    const QString sep = QStringLiteral("  \u00b7  ");
    return title.file + sep + face + sep + title.date.toString(Qt::ISODate) + sep +
           QStringLiteral("%1 board units per cm").arg(locale.toString(unitsPerCm, 'g', 3));
}

void printFitPage(QPainter& painter, const PrintedBoard& board, const FitTitle& title,
                  bool partNames) {
    const QPaintDevice* device = painter.device();
    const double toX = twipsToPixels(1, device->logicalDpiX());
    const double toY = twipsToPixels(1, device->logicalDpiY());
    const FitLayout layout =
        fitLayout(printedExtent(board), device->width() / toX, device->height() / toY);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Set before the scaling, because this rectangle is in device pixels.
    painter.setClipRect(QRect(0, 0, device->width(), device->height()));
    painter.scale(toX, toY);

    painter.setPen(Qt::black);
    painter.setFont(textFont(kTitleText, true));
    painter.drawText(layout.title, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     fitTitleText(title, layout.size));

    // Moved only after the title is drawn, since the title's rectangle counts from the area's
    // corner. From here on positions are display coordinates times layout.size.
    painter.translate(layout.dx, layout.dy);
    PrintOutline(painter, board, layout.size);
    PrintParts(painter, board, layout.size);
    if (partNames) {
        const QFont names = textFont(kNameText, false);
        painter.setFont(names);
        painter.setPen(Qt::black);
        const double ascent = QFontMetricsF(names).ascent();
        // Stops at the shorter list, so a part without an entry in partNames goes unnamed.
        for (size_t i = 0; i < board.parts.size() && i < board.partNames.size(); ++i) {
            const PrintedBoard::Box& b = board.parts[i];
            const QString& name = board.partNames[i];
            if (name.isEmpty()) continue;
            // Inside the box along its top edge, as the board picture names a part.
            const double x = std::min(b.x1, b.x2) * layout.size;
            // y is the box's top edge, while drawText at a point takes the baseline; the ascent
            // makes up the difference.
            const double y = std::min(b.y1, b.y2) * layout.size;
            painter.drawText(QPointF(x, y + ascent), name);
        }
    }
    painter.restore();
}

}  // namespace quillon
