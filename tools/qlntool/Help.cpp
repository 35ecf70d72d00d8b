// qlntool --help and --version. The manual page qlntool.1 is made from this text at build time
// (desktop/CMakeLists.txt), so what is said here is said there: keep it in the layout help2man
// reads (a "Usage:" line, headings ending in a colon, tags and their text on separate lines).
#include <QString>
#include <QStringList>

#include "Commands.h"
#include "RunSteps.h"

namespace quillon::qlntool {
namespace {

// A tag's text starts in this column, where help2man takes a line as the text of the tag above.
constexpr int kTextColumn = 22;
constexpr int kWidth = 80;

// Words laid out on lines of at most kWidth columns, each line starting with indent.
QString wrapped(const QStringList& words, const QString& indent) {
    QString text, line = indent;
    for (const QString& word : words) {
        if (line.size() > indent.size() && line.size() + 1 + word.size() > kWidth) {
            text += line + QLatin1Char('\n');
            line = indent;
        }
        if (line.size() > indent.size()) line += QLatin1Char(' ');
        line += word;
    }
    return text + line + QLatin1Char('\n');
}

QString wrapped(const char* text, int indent) {
    return wrapped(QString::fromUtf8(text).split(QLatin1Char(' ')), QString(indent, u' '));
}

}  // namespace

QString helpText() {
    QString help = QStringLiteral("Usage: qlntool COMMAND [ARGUMENT]...\n");
    help += wrapped(
        "Reads and writes Quillon board files (.qln) and runs the viewer's own code on them, "
        "headless: no window is shown and no display is needed.",
        0);
    help += QLatin1Char('\n');
    help += wrapped(
        "The exit status is 0 when the command is done, 1 when it fails (the message names the "
        "file, and the table, row and column where they apply) and 2 when its arguments are "
        "wrong (the message then shows the command's usage).",
        0);
    help += QStringLiteral("\nCommands:\n");
    for (const Command& c : kCommands) {
        help +=
            QStringLiteral("  qlntool %1 %2\n").arg(QLatin1String(c.name), QLatin1String(c.usage));
        help += wrapped(c.summary, kTextColumn);
    }
    help += QStringLiteral("\nSteps of run:\n");
    QStringList names;
    for (const StepKind* k : allStepKinds()) names.append(QLatin1String(k->name) + u',');
    names.last().chop(1);
    help += wrapped(names, QStringLiteral("  "));
    help += QLatin1Char('\n');
    help += wrapped(
        "A step is one argument; what a step takes follows a colon, as in pan:DX,DY or "
        "find-pin:T1|T2|T3, with coordinates in twips of the board picture.",
        2);
    help += QStringLiteral(
        "\nOptions:\n"
        "  -h, --help          show this help and exit\n"
        "      --version       show the version and exit\n");
    return help;
}

QString versionText() {
    return QStringLiteral("qlntool (Quillon) " QUILLON_VERSION_TEXT "\n");
}

}  // namespace quillon::qlntool
