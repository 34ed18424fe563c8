#include "error.h"

namespace kvr {

QString errorText(const std::exception& error)
{
    if (const auto* own = dynamic_cast<const Error*>(&error))
        return own->message();
    // The standard library's texts are plain ASCII; ours are made from QStrings as UTF-8.
    return QString::fromUtf8(error.what());
}

QString caughtErrorText()
{
    try {
        throw;
    } catch (const std::exception& error) {
        return errorText(error);
    } catch (...) {
        return QStringLiteral("An error of unknown kind");
    }
}

} // namespace kvr
