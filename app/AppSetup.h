#pragma once

namespace quillon {

// Application-wide settings made right after the application object exists: the name shown in
// dialogs and the font that stands in for "MS Sans Serif", pinned so text draws the same on
// every machine.
void setUpApplication();

}  // namespace quillon
