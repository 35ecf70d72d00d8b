#pragma once
// The desktop's system-information tool. Linux has no registry naming one, so the first of a short
// list of well-known tools found on PATH is started, detached and without a shell.
#include <QStringList>

namespace quillon {

// The tools looked for, in order.
QStringList systemInformationTools();

// Starts the first tool found. False when none is installed or it could not be started.
bool startSystemInformationTool();

}  // namespace quillon
