#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

namespace kvr::test {

// Runs the code in its scope as on a machine set to another time zone ("Europe/Rome"), then
// puts the zone back.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* zone)
        : hadZone_(qEnvironmentVariableIsSet("TZ")), previous_(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (hadZone_)
            qputenv("TZ", previous_);
        else
            qunsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    bool hadZone_;
    QByteArray previous_;
};

} // namespace kvr::test
