#pragma once

#include <QString>

#include <stdexcept>

namespace kvr {

// A block that cannot be exchanged or decoded, with the text the transfer ends with.
class CodecError : public std::runtime_error
{
public:
    explicit CodecError(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromStdString(what()); }
};

} // namespace kvr
