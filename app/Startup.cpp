/*
 * Judges from the environment whether a display is named, then swaps Qt's message handler while
 * the application object is created. The handler and endStartup use the two heap objects behind
 * the file-level pointers without a null check, so beginStartup must come first and each call
 * needs its partner.
 */
#include "Startup.h"

#include <QByteArray>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace quillon {
namespace {

QtMessageHandler previousHandler = nullptr;
QStringList* heldMessages = nullptr;
QString* platformReason = nullptr;

void startupHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const bool platform = context.category && qstrncmp(context.category, "qt.qpa", 6) == 0;
    // Qt aborts the process once the handler returns from a fatal message, so it is left here;
    // _Exit need not flush stdio, hence the flush before it.
    if (type == QtFatalMsg) {
        const QString reason =
            platformReason->isEmpty() ? text.section(QLatin1Char('\n'), 0, 0) : *platformReason;
        std::fprintf(stderr, "quillon: cannot show a window: %s\n", qPrintable(reason));
        std::fflush(stderr);
        std::_Exit(1);
    }
    // The platform's first word on why it failed is the reason given, should it fail.
    if (platform && type != QtDebugMsg && platformReason->isEmpty()) *platformReason = text;
    heldMessages->append(qFormatLogMessage(type, context, text));
}

}  // namespace

QString missingDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = qEnvironmentVariableIsSet("DISPLAY") && !qgetenv("DISPLAY").isEmpty();
    const bool wayland = !qgetenv("WAYLAND_DISPLAY").isEmpty();
    if (platform.isEmpty() && !x11 && !wayland)
        return QStringLiteral(
            "no display: neither DISPLAY nor WAYLAND_DISPLAY is set (start it "
            "from a desktop session)");
    // Matching the prefix also covers a platform with options, such as "xcb:name"; one that needs
    // no display, such as "offscreen", falls through to the empty text.
    if (platform.startsWith("xcb") && !x11) return QStringLiteral("no display: DISPLAY is not set");
    if (platform.startsWith("wayland") && !wayland)
        return QStringLiteral("no display: WAYLAND_DISPLAY is not set");
    return QString();
}

void beginStartup() {
    heldMessages = new QStringList;
    platformReason = new QString;
    previousHandler = qInstallMessageHandler(startupHandler);
}

void endStartup() {
    // The old handler returns before the lists are deleted, or a later message would be appended
    // to freed memory.
    qInstallMessageHandler(previousHandler);
    for (const QString& m : *heldMessages) std::fprintf(stderr, "%s\n", qPrintable(m));
    delete heldMessages;
    delete platformReason;
    heldMessages = nullptr;
    platformReason = nullptr;
}

}  // namespace quillon
