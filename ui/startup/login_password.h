#pragma once

#include <QByteArray>
#include <QString>

namespace kvr {

// The stored form of the login password: never the password itself, but a salted, slow hash that
// describes itself, "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>".
inline constexpr int LoginHashIterations = 100000;

// The iteration count of new stored forms: LoginHashIterations, unless the test suite lowered it.
int loginHashCost();
// Only the test programs' main calls this, so that their many logins do not each pay the
// program's full cost; nothing a user can set or start reaches it.
void setLoginHashCostForTests(int iterations);

// The stored form with a fresh random salt, at loginHashCost().
QString hashLoginPassword(const QString& password);
QString hashLoginPassword(const QString& password, const QByteArray& salt, int iterations);

// Whether `stored` is a stored form of ours, rather than a password kept as it is, as a settings
// value written by hand or by an older program holds it.
bool isStoredLoginForm(const QString& stored);

// Whether the typed password is the one whose stored form is given; false for anything that is
// not a stored form of ours.
bool loginPasswordMatches(const QString& typed, const QString& storedForm);

} // namespace kvr
