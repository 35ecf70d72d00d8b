#pragma once

class QIcon;

namespace quillon {

// The application's icon at every size built in (made from icons/quillon.svg).
QIcon applicationIcon();

// Application-wide settings made right after the application object exists: the name shown in
// dialogs, the version, the icon of every window and the font that stands in for "MS Sans Serif",
// pinned so text draws the same on every machine.
void setUpApplication();

}  // namespace quillon
