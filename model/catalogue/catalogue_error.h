#pragma once

#include "errors/error.h"

namespace kvr {

// A catalogue file that cannot be created, opened, read or saved: which file and why, in words
// the user can be shown.
class CatalogueError : public Error
{
public:
    CatalogueError(const QString& path, const QString& reason)
        : Error(path + QStringLiteral(": ") + reason), path_(path), reason_(reason)
    {}

    const QString& path() const { return path_; }
    const QString& reason() const { return reason_; }

private:
    QString path_;
    QString reason_;
};

} // namespace kvr
