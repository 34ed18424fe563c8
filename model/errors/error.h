#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace kvr {

// Every failure the program raises itself: what went wrong, in words the user can be shown. The
// message stays a QString, so that a path or a name with accents reaches a box or a log intact
// whatever the system's code page.
class Error : public std::exception
{
public:
    explicit Error(const QString& message) : message_(message), utf8_(message.toUtf8()) {}

    const QString& message() const { return message_; }
    // The message in UTF-8, for code that only knows std::exception; read it with errorText.
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// The text of any exception: the message of an Error, the UTF-8 text of any other.
QString errorText(const std::exception& error);

// The text of the exception being handled, whatever was thrown: errorText of a std::exception,
// a plain statement for anything else. Only for use inside a catch block.
QString caughtErrorText();

} // namespace kvr
