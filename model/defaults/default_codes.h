#pragma once

#include <QString>
#include <QStringList>

namespace kvr {

// The codes a new installation starts with. The factory values can be replaced per user in the
// program's settings, so that every installer need not ship panels with the same codes.
struct DefaultCodes
{
    QString remoteManagement; // `_PswTeleGestione`, sent at login
    QString installer;        // `_PswInstallatore`
    QString reset;            // `_PswReset`
    QString masterUser;       // `_Codice` of user 1
    // The settings' values that are no code and gave way to the factory code, as "Key = value".
    QStringList refused;
};

// The codes from the settings group "Defaults"; a value not set, or one that is not a code of six
// digits, gives the factory code.
DefaultCodes defaultCodes();

// What the user is told of the refused values.
QString refusedDefaultCodesText(const QStringList& refused);

} // namespace kvr
