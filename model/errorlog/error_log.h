#pragma once

#include <QDateTime>
#include <QString>

#include <exception>

namespace kvr {

// The name of the error log file kept in the program's folder.
inline constexpr const char* kErrorLogFileName = "LogError.txt";

// Appends one record to the error log in `folder`: when and, if `error` is given, which error,
// followed by `text`. The file is only ever appended to, so earlier records survive a failure
// while writing. Returns false when the record could not be written.
bool LogError(const QString& folder, const std::exception* error, const QString& text,
              const QDateTime& when = QDateTime::currentDateTime());

// The lines of one record, without line ends.
QStringList errorRecordLines(const std::exception* error, const QString& text,
                             const QDateTime& when);

// The class name of an error object as the program spells it ("kvr::CatalogueError").
QString errorClassName(const std::exception& error);

} // namespace kvr
