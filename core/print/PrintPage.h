#pragma once
// The printed page, drawn onto any QPainter (a printer, a PDF file, an image). Coordinates are
// twips from the top-left corner of the device's paint area (a printer's printable area) at the
// device's resolution, and a display coordinate c is printed at s x c, so that with s = 1 the
// page shows the board at its size on the screen. Whatever falls outside the paint area is
// clipped, as a printer clips it. Nothing but the outline and the part boxes is printed.
class QPainter;

namespace quillon {

struct PrintedBoard;

// Sets the painter to twips, clipped to the paint area, then PrintOutline and PrintParts. Lines
// are one device pixel wide, a printer's default; the painter is left as it was.
void drawPrintedPage(QPainter& painter, const PrintedBoard& board, float s);

// On a painter already in twips. The outline in pure red: point i is joined to point i + 1 when
// both have the same group, so a change of group starts a new piece and nothing closes the chain.
void PrintOutline(QPainter& painter, const PrintedBoard& board, float s);
// The outline of each part's box, not filled, in the palette colour of the part.
void PrintParts(QPainter& painter, const PrintedBoard& board, float s);

// How far from the page's corner a line may be drawn: 200,000 inches (about 5 km), in twips.
// Beyond it a printer of 9,600 dots an inch, the finest made, would be handed coordinates past
// the 32-bit range that print devices and PDF writers hold (Qt's PDF writer garbles numbers of
// 2^32 and more). No page comes near it; only an absurd size, or a view zoomed in far, does.
inline constexpr double kMaxPrintedTwips = 200000.0 * 1440.0;

// The farthest any line of the page lies from the page's corner at size s, across or down, in
// twips (computed in double, so it is finite for any finite size); 0 for a page without lines.
double printedReach(const PrintedBoard& board, float s);

}  // namespace quillon
