#pragma once
#include <QString>
#include <stdexcept>
#include <string>

namespace quillon {

// A board file could not be read. message() is a message for the technician: it names the file
// and, where it applies, the table, column and row. It is kept as it was given; what() holds its
// UTF-8, for code that takes any exception.
class BoardError : public std::runtime_error {
public:
    explicit BoardError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    QString message() const { return message_; }

private:
    QString message_;
};

}  // namespace quillon
