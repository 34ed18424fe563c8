/*
 * Checks the password hashing behind the login. pbkdf2Sha256 is compared with fixed expected
 * outputs, and hashLoginPassword must yield a four-field stored form that loginPasswordMatches
 * accepts only for the exact password. Malformed forms and oversized iteration counts must never
 * match. Tests that need the program's real iteration count hold a ProgramLoginHashCost for their
 * whole body. The others pass their own salt and a small count so the hashing stays quick and
 * repeatable. The last test pins the rounding of eighthRoundedHalfToEven.
 */
#include "startup/login_password.h"
#include "startup/login_settings.h"
#include "startup/pbkdf2_sha256.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace kvr {
namespace {

TEST(Pbkdf2Sha256, MatchesPublishedTestVectors)
{
    const struct
    {
        QByteArray password;
        QByteArray salt;
        int iterations;
        QByteArray expectedHex;
    } vectors[] = {
        {"password", "salt", 1, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
        {"password", "salt", 2, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
        {"password", "salt", 4096,
         "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
        {"passwd", "salt", 1,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39"
         "d"
         "77ef317c71b845b1e30bd509112041d3a19783"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
    };
    for (const auto& vector : vectors) {
        // Each output byte is two hex digits, so the length asked for is half the expected string:
        // the last vector's 80 digits ask for 40 bytes, more than one 32-byte SHA-256 block.
        const int length = static_cast<int>(vector.expectedHex.size() / 2);
        EXPECT_EQ(pbkdf2Sha256(vector.password, vector.salt, vector.iterations, length).toHex(),
                  vector.expectedHex)
            << vector.password.constData() << " x" << vector.iterations;
    }
}

// The test main lowers the cost of new stored forms; this test puts the program's own back.
class ProgramLoginHashCost
{
public:
    // The constructor body runs after lowered_ has been initialised, so the lowered cost is saved
    // before it is replaced.
    ProgramLoginHashCost() { setLoginHashCostForTests(LoginHashIterations); }
    ~ProgramLoginHashCost() { setLoginHashCostForTests(lowered_); }
    // Copying is deleted so the saved cost is put back by one destructor only.
    ProgramLoginHashCost(const ProgramLoginHashCost&) = delete;
    ProgramLoginHashCost& operator=(const ProgramLoginHashCost&) = delete;

private:
    int lowered_ = loginHashCost();
};

TEST(LoginPassword, StoredFormIsASaltedSlowHash)
{
    // Held for the whole test so the salt-less hashLoginPassword calls use LoginHashIterations,
    // which fields[1] is checked against.
    const ProgramLoginHashCost programCost;
    const QString first = hashLoginPassword(QStringLiteral("wosky"));
    const QString second = hashLoginPassword(QStringLiteral("wosky"));
    const QStringList fields = first.split(QLatin1Char('$'));
    // The stored form is the scheme, the iteration count, the base64 salt and the hash, joined by
    // '$'.
    ASSERT_EQ(fields.size(), 4);
    EXPECT_EQ(fields[0], QStringLiteral("pbkdf2-sha256"));
    EXPECT_EQ(fields[1].toInt(), LoginHashIterations);
    EXPECT_EQ(QByteArray::fromBase64(fields[2].toLatin1()).size(), 16);
    EXPECT_FALSE(first.contains(QStringLiteral("wosky")));
    // Both calls hash the same password, so only a fresh salt per call can make the forms differ.
    EXPECT_NE(first, second) << "every stored form has its own salt";
    EXPECT_TRUE(loginPasswordMatches(QStringLiteral("wosky"), first));
    EXPECT_TRUE(loginPasswordMatches(QStringLiteral("wosky"), second));
}

TEST(LoginPassword, OnlyTheExactPasswordMatches)
{
    const QString stored = hashLoginPassword(QStringLiteral("Segreta 1"), "0123456789abcdef", 50);
    // Each near miss differs from the password in case, a trailing space, a missing suffix or an
    // extra character.
    for (const char* typed : {"", "segreta 1", "Segreta 1 ", "Segreta", "Segreta 12"})
        EXPECT_FALSE(loginPasswordMatches(QString::fromUtf8(typed), stored)) << typed;
    EXPECT_TRUE(loginPasswordMatches(QStringLiteral("Segreta 1"), stored));
    // A null password still hashes to a form that a null password matches.
    EXPECT_TRUE(loginPasswordMatches(QString(), hashLoginPassword(QString(), "salt", 3)));
}

TEST(LoginPassword, ValuesThatAreNotStoredFormsNeverMatch)
{
    const QString good = hashLoginPassword(QStringLiteral("wosky"), "0123456789abcdef", 10);
    const QStringList fields = good.split(QLatin1Char('$'));
    // Each entry breaks one part: no value, a bare password, no hash field, another scheme, a
    // non-numeric count, a zero count, a hash that is not base64, an empty hash, and a count of 11
    // that no longer fits the hash made with 10.
    const QString notStoredForms[] = {
        QString(),
        QStringLiteral("wosky"),
        QStringLiteral("pbkdf2-sha256$10$") + fields[2],
        QStringLiteral("md5$10$") + fields[2] + QLatin1Char('$') + fields[3],
        QStringLiteral("pbkdf2-sha256$ten$") + fields[2] + QLatin1Char('$') + fields[3],
        QStringLiteral("pbkdf2-sha256$0$") + fields[2] + QLatin1Char('$') + fields[3],
        QStringLiteral("pbkdf2-sha256$10$") + fields[2] + QStringLiteral("$!!!"),
        QStringLiteral("pbkdf2-sha256$10$") + fields[2] + QLatin1Char('$'),
        QStringLiteral("pbkdf2-sha256$11$") + fields[2] + QLatin1Char('$') + fields[3],
    };
    for (const QString& stored : notStoredForms)
        EXPECT_FALSE(loginPasswordMatches(QStringLiteral("wosky"), stored)) << stored.toStdString();
}

// An edited setting must not hold the login in hashing for hours: a count far above ours is no
// stored form of ours, whatever the hash beside it.
TEST(LoginPassword, IterationCountsFarAboveOursNeverMatch)
{
    const QStringList fields =
        hashLoginPassword(QStringLiteral("wosky"), "0123456789abcdef", 10).split(QLatin1Char('$'));
    // One count just above ten times the program's own, and one near the top of an int.
    for (const QString& iterations :
         {QString::number(10 * LoginHashIterations + 1), QStringLiteral("2000000000")}) {
        // Only the count is replaced: salt and hash stay those of a good form.
        const QString stored = QStringList{fields[0], iterations, fields[2], fields[3]}.join(u'$');
        EXPECT_FALSE(loginPasswordMatches(QStringLiteral("wosky"), stored))
            << iterations.toStdString();
    }
}

TEST(LoginSettings, EighthRoundsHalvesToEven)
{
    // Each pair is n and n/8 with ties to the even neighbour: 1084/8 = 135.5 gives 136, 1076/8 =
    // 134.5 gives 134, 4/8 = 0.5 gives 0, 12/8 = 1.5 gives 2, while 1366/8 = 170.75 rounds to 171.
    const std::pair<int, int> cases[] = {{0, 0},      {1080, 135}, {1084, 136}, {1076, 134},
                                         {1077, 135}, {1083, 135}, {1085, 136}, {1366, 171},
                                         {12, 2},     {4, 0},      {3, 0},      {5, 1}};
    for (const auto& [n, expected] : cases)
        EXPECT_EQ(eighthRoundedHalfToEven(n), expected) << n;
}

} // namespace
} // namespace kvr
