#pragma once
// What the viewer answers on its command line without opening a window: --help and --version,
// each alone and when no file has that name. Any other argument text is the path of a board.

namespace quillon {

// The text to print for the program's arguments, or nullptr when they name a board.
const char* commandLineAnswer(int argc, char** argv);

}  // namespace quillon
