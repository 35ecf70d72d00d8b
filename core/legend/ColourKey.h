#pragma once
// What the colours of the board picture and the navigator mean (Help > Colour Key), read from
// the tuning constants and the colours the surfaces draw with, so that the key says what the
// picture shows: each colour once, with everything it marks.
#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

#include "model/Settings.h"

namespace quillon {

struct ColourMeaning {
    QRgb colour = 0;
    QString name;          // "white", "green", ... or "#rrggbb" for a colour of no palette entry
    QStringList meanings;  // in the order the key lists them
};

// labelColour: the board picture's fore colour (its labels and the rubber band); frameColour:
// the navigator's (its view frame).
std::vector<ColourMeaning> colourKey(const Settings& settings, QRgb labelColour, QRgb frameColour);

// How the searches count their hits, which the key's search colours name.
QString colourKeyNote();

// The name of a colour: that of its entry in the 16-colour palette, else its "#rrggbb".
QString colourName(QRgb colour);

}  // namespace quillon
