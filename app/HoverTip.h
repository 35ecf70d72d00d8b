#pragma once
// The read-out under the pointer: when the pointer has come to rest on the board picture for
// kRestMs with no button held, a tooltip shows what a click there would read out (the viewer's
// hoverReadOut); it goes when the pointer moves on, a button is pressed or the pointer leaves.
// Nothing is marked and panel 1 keeps its text.
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <optional>

class QWidget;

namespace quillon {

class Viewer;

class HoverTip : public QObject {
public:
    static constexpr int kRestMs = 300;

    // Watches picture's events from now on, before the pointer's own handling sees them.
    HoverTip(QWidget* picture, Viewer& viewer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rested();
    void cancel();

    QWidget* picture_;
    Viewer& viewer_;
    QTimer rest_;
    // Where the pointer was last seen, in logical pixels. A move reported where the pointer
    // already was (a window shown or closed under a still pointer) is no move.
    std::optional<QPoint> at_;
};

}  // namespace quillon
