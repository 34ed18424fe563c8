/*
 * Login password hashing with PBKDF2-SHA256: a new form is a random salt, the current iteration
 * count and the derived 32 bytes, joined by '$'. Matching splits a form, checks each field, then
 * recomputes with the stored salt and count.
 */
#include "login_password.h"

#include "pbkdf2_sha256.h"

#include <QRandomGenerator>
#include <QStringList>

namespace kvr {

namespace {

const QString Scheme = QStringLiteral("pbkdf2-sha256");
constexpr int SaltBytes = 16;
constexpr int HashBytes = 32;
// A count far above ours cannot come from this program; hashing with an edited one of two
// thousand million would hold the login for hours.
constexpr int MaxStoredIterations = 10 * LoginHashIterations;

// Only setLoginHashCostForTests changes it; stored forms carry their own count, so lowering it
// never breaks existing ones.
int hashCost = LoginHashIterations;

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    return pbkdf2Sha256(password.toUtf8(), salt, iterations, HashBytes);
}

// Compares every byte whatever the first difference, so the time taken tells nothing.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Any differing bit stays set in the OR of the XORs, so a single loop decides the outcome.
    char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference = static_cast<char>(difference | (a[i] ^ b[i]));
    return difference == 0;
}

} // namespace

int loginHashCost()
{
    return hashCost;
}

void setLoginHashCostForTests(int iterations)
{
    hashCost = iterations;
}

QString hashLoginPassword(const QString& password)
{
    QByteArray salt(SaltBytes, '\0');
    // Four 32-bit words fill the sixteen bytes: 16 / 4 = 4.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()),
                                          SaltBytes / sizeof(quint32));
    return hashLoginPassword(password, salt, hashCost);
}

QString hashLoginPassword(const QString& password, const QByteArray& salt, int iterations)
{
    return QStringList{Scheme, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(derive(password, salt, iterations).toBase64())}
        .join(QLatin1Char('$'));
}

bool isStoredLoginForm(const QString& stored)
{
    return stored.startsWith(Scheme + QLatin1Char('$'));
}

bool loginPasswordMatches(const QString& typed, const QString& storedForm)
{
    const QStringList parts = storedForm.split(QLatin1Char('$'));
    // Base64 never holds '$', so exactly four fields mean a well-formed split.
    if (parts.size() != 4 || parts[0] != Scheme)
        return false;
    bool numeric = false;
    const int iterations = parts[1].toInt(&numeric);
    // Counts from 1 to 1,000,000, ten times 100,000, are accepted.
    if (!numeric || iterations < 1 || iterations > MaxStoredIterations)
        return false;
    const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    const auto hash = QByteArray::fromBase64Encoding(parts[3].toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    // A field that fails to decode, or an empty hash, refuses the form; an empty salt is allowed.
    if (!salt || !hash || hash.decoded.isEmpty())
        return false;
    // The typed password is hashed with the stored salt and count, so forms made at another cost
    // still match.
    return sameBytes(derive(typed, salt.decoded, iterations), hash.decoded);
}

} // namespace kvr
