#pragma once
// The dialogs' places and sizes in twips, through the window layer's one conversion
// (twipsToPixels), and the line controls they draw their engraved separators with.
#include <QColor>
#include <QWidget>

namespace quillon {

// Places a control at left, top, width, height in twips of its parent's client area.
void setTwipsGeometry(QWidget* w, double left, double top, double width, double height);

// A dialog of a fixed size in twips, which the user cannot change. The size is the inside of the
// window: the window manager's frame comes around it, so that no control placed within the size
// is ever cut off, whatever the frame.
void setFixedSizeTwips(QWidget* dialog, double width, double height);

// A line control: a horizontal line from x1 to x2 at y (twips), widthPixels thick, in a fixed
// colour or in a colour of the system palette.
class LineControl : public QWidget {
public:
    LineControl(QWidget* parent, const QString& name, double x1, double x2, double y,
                int widthPixels, QColor color);
    LineControl(QWidget* parent, const QString& name, double x1, double x2, double y,
                int widthPixels, QPalette::ColorRole role);
    QColor color() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
    QPalette::ColorRole role_ = QPalette::NoRole;
};

}  // namespace quillon
