#pragma once
// An exported picture written to a file: PNG (the board picture's pixels), SVG or PDF (vector
// shapes and text, one page of the picture's size). The format is the file name's suffix.
#include <QString>
#include <optional>

#include "display/PictureLook.h"

namespace quillon {

class ExportScene;

enum class PictureFormat { Png, Svg, Pdf };

// By the suffix, in any case: ".png", ".svg" or ".pdf"; none for another.
std::optional<PictureFormat> pictureFormatOf(const QString& file);

// Writes the picture; the file is replaced only once it is whole. The empty text when written,
// else a sentence for the user naming the file and what went wrong.
QString writePicture(const QString& file, const ExportScene& scene, const PictureLook& look,
                     bool showPartNames);

}  // namespace quillon
