#pragma once

#include <QByteArray>
#include <QString>

namespace kvr {

// The stored form of the login password: never the password itself, but a salted, slow hash that
// describes itself, "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>".
inline constexpr int LoginHashIterations = 100000;

// The stored form with a fresh random salt.
QString hashLoginPassword(const QString& password);
QString hashLoginPassword(const QString& password, const QByteArray& salt, int iterations);

// Whether the typed password is the one whose stored form is given; false for anything that is
// not a stored form of ours.
bool loginPasswordMatches(const QString& typed, const QString& storedForm);

} // namespace kvr
