#pragma once
// A logging category, off by default, that reports what the window shows (captions, status
// text, messages). End-to-end tests switch it on with QT_LOGGING_RULES="quillon.trace=true".
#include <QLoggingCategory>
#include <QString>

class QWidget;

Q_DECLARE_LOGGING_CATEGORY(quillonTrace)

namespace quillon {

// Traces `line` once `window` can take keys: at its first activation, so that a script waiting
// for the line types into the window and not into whatever had the focus before. (With no window
// manager, Qt activates a window it shows itself.)
void traceWhenActive(QWidget& window, const QString& line);

// Traces `line` every time the pop-up `menu` is shown: it takes the keys from then on.
void traceWhenShown(QWidget& menu, const QString& line);

}  // namespace quillon
