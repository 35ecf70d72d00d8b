#pragma once
// The keys of the main window's key table, named apart from any toolkit: the window maps its key
// events onto them, `qlntool run` its key steps. Shift, Ctrl and Alt do not count, so a letter is
// the same key in either case and with any of them held.
#include <QStringView>
#include <optional>

namespace quillon {

enum class Key {
    Left,         // pans by a tenth of the picture's width: the board moves right
    Up,           // the board moves down by a tenth of the picture's height
    Right,        // the board moves left
    Down,         // the board moves up
    Equal,        // "=" (shifted "+") of the main keyboard: zoom in about the middle
    Minus,        // "-" (shifted "_") of the main keyboard: zoom out about the middle
    Space,        // turn the board over
    Escape,       // every highlight taken away
    A,            // find nails
    C,            // find a part
    N,            // find a net
    P,            // find pins
    R,            // rotate, then fit
    Z,            // fit
    F3,           // show or hide the navigator
    KeypadPlus,   // does nothing
    KeypadMinus,  // does nothing
};

// The key of a name as `qlntool run` spells it ("Left", "Equal", "F3", "KeypadPlus"), or none.
std::optional<Key> keyNamed(QStringView name);

}  // namespace quillon
