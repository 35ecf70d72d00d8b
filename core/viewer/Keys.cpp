/*
 * Turns a key's spelling into its Key by an exact, case-sensitive search of a fixed table: "Left"
 * gives Key::Left, while "left" or an empty name gives none.
 */
#include "viewer/Keys.h"

namespace quillon {

std::optional<Key> keyNamed(QStringView name) {
    // A Key added to the enum needs a row here, or no name leads to it.
    static constexpr struct {
        const char16_t* name;
        Key key;
    } kNames[] = {
        {u"Left", Key::Left},
        {u"Up", Key::Up},
        {u"Right", Key::Right},
        {u"Down", Key::Down},
        {u"Equal", Key::Equal},
        {u"Minus", Key::Minus},
        {u"Space", Key::Space},
        {u"Escape", Key::Escape},
        {u"A", Key::A},
        {u"C", Key::C},
        {u"N", Key::N},
        {u"P", Key::P},
        {u"R", Key::R},
        {u"Z", Key::Z},
        {u"F3", Key::F3},
        {u"KeypadPlus", Key::KeypadPlus},
        {u"KeypadMinus", Key::KeypadMinus},
    };
    for (const auto& entry : kNames)
        if (name == QStringView(entry.name)) return entry.key;
    return std::nullopt;
}

}  // namespace quillon
