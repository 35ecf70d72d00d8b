#pragma once
// The size File > Print asks for, and what the user is told of a page handed to the printer:
// shared by the commands that print the written page (Print, and Print Preview's Print).
#include <optional>

#include "viewer/WindowInterface.h"

namespace quillon {

struct PrintedBoard;

// Asks for the size with the print's own prompt ("Please input size ", default 2). The size, or
// none when the prompt was cancelled or the reply refused (the refusal shown as a message): not a
// number greater than 0, or so large that the page's lines would lie beyond what a page can take.
std::optional<float> askPrintSize(WindowInterface& window, const PrintedBoard& board);

// What became of a page: the printer it was sent to or the file it was saved as in the notice
// panel (panel 1 keeps the last read-out), a failure as a message, nothing when not printed.
void showPrintOutcome(WindowInterface& window, const PrintOutcome& outcome);

}  // namespace quillon
