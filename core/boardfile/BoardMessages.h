#pragma once
// The texts of every board-file failure, in one place so they read alike. Each names the file
// and, where it applies, the table, column and row.
#include <QString>

namespace quillon::messages {

QString noFile(const QString& path);
QString isFolder(const QString& path);
QString notRegularFile(const QString& path);
QString unreadable(const QString& path, const QString& why);
QString empty(const QString& path);
QString textFile(const QString& path);
QString notJet(const QString& path);
QString truncated(const QString& path);
QString jet3(const QString& path);
QString ace(const QString& path);
QString password(const QString& path);
QString damaged(const QString& path, const QString& detail);
QString tooLarge(const QString& path, const QString& detail);
QString readerNotStarted(const QString& path, const QString& reader, const QString& why);

QString missingTable(const QString& path, const QString& table);
QString missingColumn(const QString& path, const QString& table, const QString& column);
// where: the place of the value, e.g. column "Pin" of table "pin", row 7
QString noValue(const QString& path, const QString& where);
QString notNumber(const QString& path, const QString& where, const QString& text);
QString notFinite(const QString& path, const QString& where, const QString& value);
QString tooLargeToScale(const QString& path, const QString& where, const QString& value);
QString outOf16Bits(const QString& path, const QString& where, const QString& value);
QString binaryValue(const QString& path, const QString& where);
QString typeMismatch(const QString& path, const QString& table, const QString& column,
                     const QString& expected);
QString noField(const QString& path, const QString& result, const QString& field);

// Places, for the messages above.
QString cell(const QString& table, const QString& column, qsizetype row);

// A text from the file as a message quotes it: whole and on one line. A NUL, a line break and
// every other control character is written as an escape ("\0", "\n", "\r", "\x1B", "\u2028").
// Tabs stay.
QString quotedValue(QStringView text);

}  // namespace quillon::messages
