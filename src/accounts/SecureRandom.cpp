/*
 * Draws bytes from libsodium's random generator and can return them as unpadded Base64url text.
 */
#include "SecureRandom.h"

#include <QString>
#include <sodium.h>

QByteArray SecureRandom::bytes(qsizetype count)
{
    // The function-local static runs sodium_init once, on the first call, before any bytes are
    // drawn.
    static const bool initialised = sodium_init() >= 0;
    Q_UNUSED(initialised);
    QByteArray buffer(count, '\0');
    randombytes_buf(buffer.data(), static_cast<size_t>(buffer.size()));
    return buffer;
}

QString SecureRandom::urlSafeText(qsizetype count)
{
    return QString::fromLatin1(
        bytes(count).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}
