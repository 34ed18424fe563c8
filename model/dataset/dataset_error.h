#pragma once

#include <QString>

#include <stdexcept>

namespace kvr {

// An operation on a table that cannot be carried out, with the message the user sees.
class DatasetError : public std::runtime_error
{
public:
    explicit DatasetError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message)
    {}

    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace kvr
