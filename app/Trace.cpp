/*
 * Defines the category at warning level, so info messages stay silent by default.
 */
#include "Trace.h"

Q_LOGGING_CATEGORY(quillonTrace, "quillon.trace", QtWarningMsg)
