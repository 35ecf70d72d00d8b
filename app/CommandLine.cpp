// The manual page quillon.1 is made from the help text below at build time
// (desktop/CMakeLists.txt), so what is said here is said there: keep it in the layout help2man
// reads (a "Usage:" line, headings ending in a colon, a tag and its text two spaces apart).
#include "CommandLine.h"

#include <sys/stat.h>

#include <cstring>

namespace quillon {
namespace {

constexpr const char* kHelp = R"(Usage: quillon [BOARD.qln]
Shows the board file of a bed-of-nails test fixture (.qln): the board's outline,
its pins and part boxes, and the fixture's nails, one face at a time. It zooms,
pans, turns and rotates the board, finds parts, pins, nails and nets, and prints
the outline and the part boxes on the desktop's default printer (or saves the
page as a PDF file when there is none).

The whole argument text is one board file path, spaces included. With none, the
window opens empty: File > Open (Ctrl+O) chooses a board, and a board file
dropped on the window opens too.

Keys:
  C                   find a part
  P, A                find pins, nails (up to three)
  N                   find a net
  Esc                 take every highlight away
  =, -                zoom in, zoom out
  Z                   fit the board into the window
  arrows              pan
  Space               turn the board over
  R                   rotate the board a quarter turn
  F3                  show or hide the navigator
  F4                  show or hide the hits panel: what the last search, click or
                      nail detail found, a row each
  F5                  read the board shown again (File > Reload)
  F1                  show the key legend

Mouse:
  click               read the part, pin and net of a pad, or the nail's name,
                      type, grid and net, in the status bar; in a part box,
                      highlight the part
  left drag           pan
  right drag          draw a box to zoom into
  double-click        zoom in (left button) or out (the other buttons)
  wheel               zoom about the pointer
  right click         on a nail, with "Enable Right Mouse Function" ticked: list
                      every pin and nail on its net
  pointer at rest     a tooltip with what a click there would read out
  navigator           a click centres the view there, a drag moves it along

The File menu lists the last eight boards opened, the View menu shows or hides
pins, nails, part boxes and labels, and Help > Colour Key says what the colours
mean.

Options:
      --help          show this help and exit
      --version       show the version and exit
)";

constexpr const char* kVersion = "quillon (Quillon) " QUILLON_VERSION_TEXT "\n";

}  // namespace

const char* commandLineAnswer(int argc, char** argv) {
    if (argc != 2) return nullptr;
    // The argument text is a board's path first: a board named --help still opens.
    struct stat file {};
    if (::stat(argv[1], &file) == 0) return nullptr;
    if (std::strcmp(argv[1], "--help") == 0) return kHelp;
    if (std::strcmp(argv[1], "--version") == 0) return kVersion;
    return nullptr;
}

}  // namespace quillon
