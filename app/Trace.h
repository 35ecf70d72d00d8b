#pragma once
// A logging category, off by default, that reports what the window shows (captions, status
// text, messages). End-to-end tests switch it on with QT_LOGGING_RULES="quillon.trace=true".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(quillonTrace)
