#include "KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <memory>

#include "HitsDock.h"
#include "MainWindow.h"

namespace quillon {

KeyPreview::KeyPreview(MainWindow& window) : QObject(&window), window_(window) {
    qApp->installEventFilter(this);
}

std::optional<Key> KeyPreview::keyOf(const QKeyEvent& event) {
    // Shift, Ctrl and Alt are not looked at: Ctrl+A finds a nail as A does. (With Alt, a letter
    // that is a menu entry's access key reaches that entry first, which runs the same command.)
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    switch (event.key()) {
        case Qt::Key_Left:
            return Key::Left;
        case Qt::Key_Up:
            return Key::Up;
        case Qt::Key_Right:
            return Key::Right;
        case Qt::Key_Down:
            return Key::Down;
        // The "=" key of the main keyboard gives "+" when shifted; the keypad's "+" is another key.
        case Qt::Key_Equal:
            return Key::Equal;
        case Qt::Key_Plus:
            return keypad ? Key::KeypadPlus : Key::Equal;
        case Qt::Key_Minus:
            return keypad ? Key::KeypadMinus : Key::Minus;
        case Qt::Key_Underscore:
            return Key::Minus;
        case Qt::Key_Space:
            return Key::Space;
        case Qt::Key_Escape:
            return Key::Escape;
        case Qt::Key_A:
            return Key::A;
        case Qt::Key_C:
            return Key::C;
        case Qt::Key_N:
            return Key::N;
        case Qt::Key_P:
            return Key::P;
        case Qt::Key_R:
            return Key::R;
        case Qt::Key_Z:
            return Key::Z;
        case Qt::Key_F3:
            return Key::F3;
        default:
            return std::nullopt;
    }
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    // The key handed on below, on its way from the control up to the window: not acted on again.
    if (event->type() != QEvent::KeyPress || event == handedOn_) return false;
    // Only keys aimed at the main window's own controls: not a dialog, a popup menu or the menu
    // bar in keyboard use. The filter sees the key at its first receiver, the focused control,
    // before that control does.
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || target->window() != &window_) return false;
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return false;
    if (qobject_cast<QMenuBar*>(target)) return false;
    if (!window_.viewer().model().loaded()) return false;
    const auto& pressed = *static_cast<QKeyEvent*>(event);
    // The hits list's own keys (its arrows, its copy) are the list's, not the table's.
    if (HitsDock::takesKey(target, pressed)) return false;
    const std::optional<Key> key = keyOf(pressed);
    if (!key) return false;
    // The key acts, then the control sees it, as it would without the table (Space on a check
    // box both turns the board and ticks the box). The control is handed a copy, which travels
    // up from it as any key does, while this one stops here: the key acts once.
    const std::unique_ptr<QEvent> copy(event->clone());
    const QPointer<QWidget> receiver(target);
    window_.viewer().KeyDown(*key);
    if (receiver) {
        handedOn_ = copy.get();
        QCoreApplication::sendEvent(receiver, copy.get());
        handedOn_ = nullptr;
    }
    return true;
}

}  // namespace quillon
