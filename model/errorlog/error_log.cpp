/*
 * Builds error records and appends them to a log file in a given folder. errorRecordLines puts
 * together a time-stamp line, then class and message lines when an exception is given, then the
 * caller's text. LogError encodes each line with a CRLF end in the system code page and appends
 * the whole record in one write. Time stamps use the 12-hour clock and month/day/two-digit year,
 * joined by the locale's separators.
 */
#include "error_log.h"

#include "errors/error.h"
#include "texts/locale_separators.h"

#include <QDir>
#include <QFile>
#include <QStringConverter>
#include <QStringList>

#include <typeinfo>

#if defined(__GNUG__)
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#endif

namespace kvr {

namespace {

QString twoDigits(int number)
{
    // Pads to width 2 in base 10 with zeros, so 7 becomes "07" and 12 stays "12".
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// "hh:nn am/pm": two-digit hour of the 12-hour clock and the lower-case marker.
QString timeStamp(const QTime& time)
{
    // Hour 0 maps to 12 and 13 to 1, so midnight prints as 12 am and 13:05 as 01 pm.
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return twoDigits(hour12) + GetTimeSeparator() + twoDigits(time.minute()) +
           (time.hour() < 12 ? QStringLiteral(" am") : QStringLiteral(" pm"));
}

// "mm/dd/yy".
QString dateStamp(const QDate& date)
{
    const QChar separator = GetDateSeparator();
    // The year keeps only its last two digits, padded, so a year ending in 05 prints 05.
    return twoDigits(date.month()) + separator + twoDigits(date.day()) + separator +
           twoDigits(date.year() % 100);
}

} // namespace

QString errorClassName(const std::exception& error)
{
    const char* mangled = typeid(error).name();
#if defined(__GNUG__)
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so the unique_ptr frees it with std::free; status
    // 0 means success.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    if (status == 0 && readable)
        return QString::fromLatin1(readable.get());
#endif
    // Other compilers, or a failed demangle, leave the implementation's raw type name.
    return QString::fromLatin1(mangled);
}

QStringList errorRecordLines(const std::exception* error, const QString& text,
                             const QDateTime& when)
{
    QStringList lines;
    lines << QStringLiteral("Error Time Stamp: ") + timeStamp(when.time()) +
                 QStringLiteral(" on ") + dateStamp(when.date());
    if (error) {
        lines << QStringLiteral("Error Class: ") + errorClassName(*error);
        lines << QStringLiteral("Error Message: ") + errorText(*error);
    }
    lines << QStringLiteral("Error String:  ") + text;
    return lines;
}

bool LogError(const QString& folder, const std::exception* error, const QString& text,
              const QDateTime& when)
{
    QFile file(QDir(folder).filePath(QString::fromLatin1(kErrorLogFileName)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    QStringEncoder encoder(QStringConverter::System);
    QByteArray record;
    for (const QString& line : errorRecordLines(error, text, when))
        record += encoder.encode(line + QStringLiteral("\r\n"));
    // Fails when fewer bytes were written than encoded, or when the flush fails.
    return file.write(record) == record.size() && file.flush();
}

} // namespace kvr
