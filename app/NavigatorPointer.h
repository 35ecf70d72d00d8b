#pragma once
// The navigator that steers: a left press in the navigator centres the board picture on the
// point of the board the navigator shows there, and a drag keeps doing so as the pointer moves,
// so that the frame follows it. The board is redrawn at most once a frame, at the latest point.
#include <QObject>
#include <QPointF>

class QWidget;

namespace quillon {

class OncePerFrame;
class Viewer;

class NavigatorPointer : public QObject {
public:
    // Watches navigator's events from now on.
    NavigatorPointer(QWidget* navigator, Viewer& viewer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void steer();

    QWidget* navigator_;
    Viewer& viewer_;
    OncePerFrame* frame_;
    QPointF target_;  // in twips of the navigator
};

}  // namespace quillon
