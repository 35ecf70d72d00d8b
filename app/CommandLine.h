#pragma once
// What the viewer answers on its command line without opening a window: --help and --version,
// each alone. Any other argument text is the path of a board (a file named --help opens as
// ./--help).

namespace quillon {

// The text to print for the program's arguments, or nullptr when they name a board.
const char* commandLineAnswer(int argc, char** argv);

}  // namespace quillon
