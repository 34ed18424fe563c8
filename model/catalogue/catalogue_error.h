#pragma once

#include <QString>

#include <stdexcept>

namespace kvr {

// A catalogue file that cannot be created, opened, read or saved: which file and why, in words
// the user can be shown.
class CatalogueError : public std::runtime_error
{
public:
    CatalogueError(const QString& path, const QString& reason)
        : std::runtime_error((path + QStringLiteral(": ") + reason).toStdString()), path_(path),
          reason_(reason)
    {}

    const QString& path() const { return path_; }
    const QString& reason() const { return reason_; }
    QString message() const { return QString::fromStdString(what()); }

private:
    QString path_;
    QString reason_;
};

} // namespace kvr
