#pragma once

#include <QByteArray>

namespace kvr {

// PBKDF2 with HMAC-SHA256 (RFC 8018): `length` bytes derived from the password and the salt.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                        int length);

} // namespace kvr
