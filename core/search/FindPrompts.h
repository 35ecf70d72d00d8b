#pragma once
// The titles and prompts the four searches ask with. Each prompt ends with an example taken from
// index 0 of a top-face array; a face without such records gives an empty example.
#include <QString>

#include "model/Board.h"

namespace quillon {

inline const QString kFindPartTitle = QStringLiteral("Find Componet(Part)");
inline const QString kFindNetTitle = QStringLiteral("Find Net");
inline const QString kFindPinCaption = QStringLiteral("Find Pin");
inline const QString kFindNailCaption = QStringLiteral("Find Nail");

// Two lines, joined by CR LF: a part name, or a part with a pin number.
QString findPartPrompt(const Board& board);
QString findNetPrompt(const Board& board);
QString findPinPrompt(const Board& board);
QString findNailPrompt(const Board& board);

}  // namespace quillon
