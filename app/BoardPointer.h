#pragma once
// The pointer on the board picture (Picture1): Qt's mouse and wheel events, positions turned from
// logical pixels into twips, handed to the viewer's pointer operations.
#include <QObject>
#include <QPointF>
#include <optional>

class QMouseEvent;
class QWidget;

namespace quillon {

class Viewer;

class BoardPointer : public QObject {
    Q_OBJECT
public:
    // Watches picture's events from now on; picture tracks the pointer also with no button held.
    BoardPointer(QWidget* picture, Viewer& viewer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointF twips(const QPointF& pixels) const;
    void press(const QMouseEvent* e);

    QWidget* picture_;
    Viewer& viewer_;
    std::optional<QPointF> lastMove_;  // logical pixels of the last move handed over
};

}  // namespace quillon
