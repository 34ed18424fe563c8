/*
 * Derives key bytes by PBKDF2. The HMAC-SHA256 is keyed once with the password and reused through
 * reset(). Block i starts as the MAC of the salt followed by i as four big-endian bytes, and each
 * further iteration MACs the previous round and XORs it in. Blocks of 32 bytes are joined until
 * length is reached, so length 40 builds 64 bytes and keeps the first 40.
 */
#include "pbkdf2_sha256.h"

#include <QMessageAuthenticationCode>
#include <QtEndian>

namespace kvr {

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                        int length)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray derived;
    for (quint32 blockNumber = 1; derived.size() < length; ++blockNumber) {
        QByteArray counter(4, '\0');
        qToBigEndian(blockNumber, counter.data());
        mac.reset();
        mac.addData(salt);
        mac.addData(counter);
        QByteArray round = mac.result();
        QByteArray block = round;
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(round);
            round = mac.result();
            for (qsizetype b = 0; b < block.size(); ++b)
                block[b] = static_cast<char>(block[b] ^ round[b]);
        }
        derived += block;
    }
    return derived.left(length);
}

} // namespace kvr
