#pragma once
// Starting without a display: Qt ends such a process with an abort and a page of advice. The
// viewer says what is wrong in one line instead and exits with an error code.
#include <QString>

namespace quillon {

// Why no window can be shown, judged from the environment before Qt starts (no display named
// for the platform Qt will use); the empty text when one may be.
QString missingDisplay();

// Around the creation of the application object: from beginStartup, a platform that cannot be
// started (a display named but not reachable) ends the process with one line naming the reason
// and exit code 1. Qt's other messages meanwhile are held, and shown at endStartup.
void beginStartup();
void endStartup();

}  // namespace quillon
