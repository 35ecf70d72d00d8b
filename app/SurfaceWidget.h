#pragma once
// A widget that shows a drawing surface (the board picture or the navigator).
#include <QWidget>

#include "display/DrawingSurface.h"

namespace quillon {

class SurfaceWidget : public QWidget {
    Q_OBJECT
public:
    SurfaceWidget(DrawingSurface& surface, QWidget* parent);

    // Places the widget at a rectangle given in twips, and gives the surface that outer size.
    void setTwipsGeometry(float left, float top, float width, float height);
    float twipsLeft() const { return left_; }
    float twipsTop() const { return top_; }
    DrawingSurface& surface() { return surface_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DrawingSurface& surface_;
    float left_ = 0;
    float top_ = 0;
};

// Twips to logical pixels of a widget.
int twipsToPixels(const QWidget* w, double twips);
double pixelsToTwips(const QWidget* w, double pixels);

}  // namespace quillon
