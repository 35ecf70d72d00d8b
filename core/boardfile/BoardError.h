#pragma once
#include <stdexcept>
#include <string>

#include <QString>

namespace quillon {

// A board file could not be read. what() is a message for the technician: it names the file and,
// where it applies, the table, column and row.
class BoardError : public std::runtime_error {
public:
    explicit BoardError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

}  // namespace quillon
