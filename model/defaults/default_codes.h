#pragma once

#include <QString>

namespace kvr {

// The codes a new installation starts with. The factory values can be replaced per user in the
// program's settings, so that every installer need not ship panels with the same codes.
struct DefaultCodes
{
    QString remoteManagement; // `_PswTeleGestione`, sent at login
    QString installer;        // `_PswInstallatore`
    QString reset;            // `_PswReset`
    QString masterUser;       // `_Codice` of user 1
};

// The codes from the settings group "Defaults"; a value not set gives the factory code.
DefaultCodes defaultCodes();

} // namespace kvr
