/*
 * Builds the colour key as a list with one entry for each distinct RGB value. Every use of a
 * colour goes through one helper, which adds the meaning to the entry already holding that colour
 * or appends a new, named one. The order of the calls therefore sets the order of the entries and
 * of the meanings within each.
 */
#include "legend/ColourKey.h"

#include <array>

#include "model/Palette.h"

namespace quillon {

QString colourKeyNote() {
    return QStringLiteral(
        "A search counts its hits in the order it finds them, the top face first, after the "
        "boxes left empty: a Find Pin or Find Nail with one name colours its hit as the third. "
        "A found pin colours its part alike, and Esc does not take that colour back from the "
        "part.");
}

QString colourName(QRgb colour) {
    static const std::array<const char*, 16> kNames = {
        "black",       "dark blue", "dark green", "dark cyan",   "dark red", "dark magenta",
        "dark yellow", "white",     "grey",       "blue",        "green",    "cyan",
        "red",         "magenta",   "yellow",     "bright white"};
    // The given colour's alpha is replaced by 255 before the comparison, so transparency does not
    // affect the name; the lowest matching index wins.
    for (int i = 0; i < 16; ++i)
        if (qRgb(qRed(colour), qGreen(colour), qBlue(colour)) == qbColor(PaletteIndex(i)))
            return QString::fromLatin1(kNames[size_t(i)]);
    return QColor(colour).name();
}

std::vector<ColourMeaning> colourKey(const Settings& settings, QRgb labelColour, QRgb frameColour) {
    std::vector<ColourMeaning> key;
    const auto add = [&](QRgb colour, const QString& meaning) {
        // Made opaque first, so that colours differing only in alpha share one entry.
        colour = qRgb(qRed(colour), qGreen(colour), qBlue(colour));
        for (ColourMeaning& entry : key) {
            if (entry.colour != colour) continue;
            entry.meanings.append(meaning);
            return;
        }
        key.push_back({colour, colourName(colour), {meaning}});
    };
    const auto palette = [&](PaletteIndex index, const QString& meaning) {
        add(qbColor(index), meaning);
    };
    const auto& find = settings.findColors;

    palette(settings.baseColor, QStringLiteral("Pins and nails"));
    palette(settings.partBaseColor, QStringLiteral("Part boxes"));
    palette(settings.pickColor, QStringLiteral("A pin or a nail picked with a click"));
    palette(settings.partPickColor,
            QStringLiteral("A part picked with a click, or found by Find Part"));
    // The pick colour has its entry by now, so this only adds a meaning to it.
    palette(settings.pickColor, QStringLiteral("Every pin and nail of the net found by Find Net"));
    // Find Pin and Find Part colour the top face's hits alike, the bottom face's by their count;
    // Find Nail colours every hit by its count.
    palette(find[2],
            QStringLiteral("Pins found on the top face by Find Pin or Find Part, and their parts"));
    const QString counted = QStringLiteral(
        "A search hit counted %1 (Find Nail; Find Pin and Find Part on the bottom "
        "face)");
    // The index is the hit's count modulo 4: hit 5 takes find[1] and hit 8 takes find[0]. The
    // find[2] line joins the entry made for the top face's pins.
    palette(find[1], counted.arg(QStringLiteral("1, 5, 9 ...")));
    palette(find[2], counted.arg(QStringLiteral("2, 6, 10 ...")));
    palette(find[3], counted.arg(QStringLiteral("3, 7, 11 ...")));
    palette(find[0], counted.arg(QStringLiteral("4, 8, 12 ...")));
    add(kOutlineColor, QStringLiteral("The board outline, in the picture and in the navigator"));
    // The caller's colours are RGB values, not palette indices, so they go straight to add; one
    // equal to an earlier colour still joins its entry.
    add(labelColour, QStringLiteral("Names: of marked pins (part.pin), parts and nails, and of "
                                    "every part while \"Show part Name\" is ticked"));
    add(labelColour, QStringLiteral("The box drawn with the right button held (box zoom)"));
    add(frameColour,
        QStringLiteral("The navigator's frame: the part of the board the picture shows"));
    return key;
}

}  // namespace quillon
