/*
 * Builds the sentences that report a board file which cannot be opened or holds a value that
 * cannot be used. The functions check nothing and throw nothing: the caller finds the failure,
 * picks the function and passes the details. A path goes through f() to become displayable, and a
 * value taken from a row goes through quotedValue(), so a control character in it cannot break the
 * message. The place of a value comes in as ready text, which cell() can make. No state is shared,
 * so the functions can be called in any order.
 */
#include "boardfile/BoardMessages.h"

#include <QDir>
#include <algorithm>

#include "boardfile/BoardPath.h"

namespace quillon::messages {
namespace {

// The result is for reading only. A name byte held as U+DCE9 comes out as U+FFFD, so the file
// could not be found again from this text.
QString f(const QString& path) {
    return QDir::toNativeSeparators(shownBoardPath(path));
}

}  // namespace

QString noFile(const QString& path) {
    return QStringLiteral("The board file \"%1\" does not exist.").arg(f(path));
}
QString isFolder(const QString& path) {
    return QStringLiteral("\"%1\" is a folder, not a board file.").arg(f(path));
}
QString notRegularFile(const QString& path) {
    return QStringLiteral(
               "\"%1\" is not a board file: it is not a regular file (a pipe, a "
               "device or a socket).")
        .arg(f(path));
}
// The sentence adds its own full stop after why, so why should come without one.
QString unreadable(const QString& path, const QString& why) {
    return QStringLiteral("The board file \"%1\" cannot be read: %2.").arg(f(path), why);
}
QString empty(const QString& path) {
    return QStringLiteral("The board file \"%1\" is empty.").arg(f(path));
}
QString textFile(const QString& path) {
    return QStringLiteral(
               "\"%1\" is a text file, not a board file (board files are Jet 4 "
               "databases).")
        .arg(f(path));
}
QString notJet(const QString& path) {
    return QStringLiteral("\"%1\" is not a board file: it is not a Jet 4 database.").arg(f(path));
}
QString truncated(const QString& path) {
    return QStringLiteral(
               "The board file \"%1\" is cut short: it ends before the end of its "
               "last database page.")
        .arg(f(path));
}
QString jet3(const QString& path) {
    return QStringLiteral(
               "\"%1\" is a Jet 3 database (Access 97 or older); board files are Jet 4 "
               "databases.")
        .arg(f(path));
}
QString ace(const QString& path) {
    return QStringLiteral(
               "\"%1\" is a newer Access database (ACE, .accdb); board files are Jet "
               "4 databases.")
        .arg(f(path));
}
QString password(const QString& path) {
    return QStringLiteral("The board file \"%1\" is protected by a password and cannot be opened.")
        .arg(f(path));
}
QString damaged(const QString& path, const QString& detail) {
    return QStringLiteral("The board file \"%1\" is damaged or is not a board file (%2).")
        .arg(f(path), detail);
}
QString tooLarge(const QString& path, const QString& detail) {
    return QStringLiteral("The board file \"%1\" is too large to be shown (%2).")
        .arg(f(path), detail);
}
// The reader is a path as well and gets the same treatment as the board file's.
QString readerNotStarted(const QString& path, const QString& reader, const QString& why) {
    return QStringLiteral(
               "The board file \"%1\" cannot be read: the board reader \"%2\" could "
               "not be started (%3).")
        .arg(f(path), f(reader), why);
}
QString missingTable(const QString& path, const QString& table) {
    return QStringLiteral("The board file \"%1\" has no table \"%2\".").arg(f(path), table);
}
// The text names the column before the table, the reverse of the parameters, so the order in arg()
// matters. Passing all the strings in one arg() call also keeps a "%2" inside a file name from
// being taken for a marker.
QString missingColumn(const QString& path, const QString& table, const QString& column) {
    return QStringLiteral("The board file \"%1\" has no column \"%2\" in table \"%3\".")
        .arg(f(path), column, table);
}
QString noValue(const QString& path, const QString& where) {
    return QStringLiteral("The board file \"%1\" has no value in %2.").arg(f(path), where);
}
QString notNumber(const QString& path, const QString& where, const QString& text) {
    return QStringLiteral("The board file \"%1\" has \"%2\" in %3, which is not a number.")
        .arg(f(path), quotedValue(text), where);
}
// The value stands without quotation marks here, unlike in notNumber(), but is still escaped to
// stay on one line.
QString notFinite(const QString& path, const QString& where, const QString& value) {
    return QStringLiteral("The board file \"%1\" has %2 in %3, where a finite number is expected.")
        .arg(f(path), quotedValue(value), where);
}
QString tooLargeToScale(const QString& path, const QString& where, const QString& value) {
    return QStringLiteral(
               "The board file \"%1\" has %2 in %3, a number too large to be drawn at the "
               "board's scale.")
        .arg(f(path), quotedValue(value), where);
}
QString outOf16Bits(const QString& path, const QString& where, const QString& value) {
    return QStringLiteral(
               "The board file \"%1\" has %2 in %3, outside the range -32768 to "
               "32767.")
        .arg(f(path), quotedValue(value), where);
}
QString binaryValue(const QString& path, const QString& where) {
    return QStringLiteral(
               "The board file \"%1\" has binary data in %2, where a number or a "
               "text is expected.")
        .arg(f(path), where);
}
// The word expected is followed by "are", so it has to be a plural, such as "numbers".
QString typeMismatch(const QString& path, const QString& table, const QString& column,
                     const QString& expected) {
    return QStringLiteral(
               "The board file \"%1\" has the wrong kind of values in column \"%2\" "
               "of table \"%3\": %4 are expected.")
        .arg(f(path), column, table, expected);
}
QString noField(const QString& path, const QString& result, const QString& field) {
    return QStringLiteral("The board file \"%1\" has no column \"%2\" in %3.")
        .arg(f(path), field, result);
}
// The first arg() call fills %1 and %2 and leaves %3 for the number. The row is printed as passed,
// so the caller decides where counting starts.
QString cell(const QString& table, const QString& column, qsizetype row) {
    return QStringLiteral("column \"%1\" of table \"%2\", row %3").arg(column, table).arg(row);
}

QString quotedValue(QStringView text) {
    // C0 and C1 controls but the tab, DEL, and the line and paragraph separators.
    const auto escaped = [](char16_t c) {
        // Surrogates are not in these ranges, so a character outside the BMP passes through as its
        // two unchanged units.
        return (c < 0x20 && c != u'\t') || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029;
    };
    const char16_t* p = text.utf16();
    // A text with nothing to escape, an empty one included, is returned as it is, without the loop
    // below.
    if (std::none_of(p, p + text.size(), escaped)) return text.toString();
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = p[i];
        // The order of the tests matters: NUL, line feed and carriage return are also below 0x100
        // and would otherwise come out as "\x00", "\x0A" and "\x0D". The two-digit form is padded,
        // so 0x0B gives "\x0B". Only 0x2028 and 0x2029 reach the last branch, and they have four
        // digits already.
        if (!escaped(c))
            out += QChar(c);
        else if (c == 0)
            out += QLatin1String("\\0");
        else if (c == u'\n')
            out += QLatin1String("\\n");
        else if (c == u'\r')
            out += QLatin1String("\\r");
        else if (c < 0x100)
            out += QStringLiteral("\\x") + QString::number(c, 16).rightJustified(2, u'0').toUpper();
        else
            out += QStringLiteral("\\u") + QString::number(c, 16).toUpper();
    }
    return out;
}

}  // namespace quillon::messages
