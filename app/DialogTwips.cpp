/*
 * Converts twip positions and sizes to pixels for the widget concerned and draws horizontal
 * separators as thin child widgets filled with one colour.
 */
#include "DialogTwips.h"

#include <QPainter>

#include "SurfaceWidget.h"

namespace quillon {

void setTwipsGeometry(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(twipsToPixels(w, left), twipsToPixels(w, top), twipsToPixels(w, width),
                   twipsToPixels(w, height));
}

void setFixedSizeTwips(QWidget* dialog, double width, double height) {
    dialog->setFixedSize(twipsToPixels(dialog, width), twipsToPixels(dialog, height));
}

LineControl::LineControl(QWidget* parent, const QString& name, double x1, double x2, double y,
                         int widthPixels, QColor color)
    : QWidget(parent), color_(color) {
    setObjectName(name);
    // The width is the difference of two converted ends, so the line stops exactly at the pixel of
    // x2: -15 to 8400 at 15 twips to the pixel gives -1 to 560, 561 wide.
    const int left = twipsToPixels(this, x1);
    setGeometry(left, twipsToPixels(this, y), twipsToPixels(this, x2) - left, widthPixels);
}

LineControl::LineControl(QWidget* parent, const QString& name, double x1, double x2, double y,
                         int widthPixels, QPalette::ColorRole role)
    : LineControl(parent, name, x1, x2, y, widthPixels, QColor()) {
    role_ = role;
}

// A role is looked up at each call, so the line follows a changed palette.
QColor LineControl::color() const {
    return role_ == QPalette::NoRole ? color_ : palette().color(role_);
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), color());
}

}  // namespace quillon
