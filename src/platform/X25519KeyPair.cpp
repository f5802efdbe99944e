/*
 * Generates a Curve25519 key pair with libsodium when the object is constructed. Both keys are
 * handed out as Base64 text, and the secret bytes are zeroed when the object is destroyed. Callers
 * clear the returned key text with wipe once they are done with it.
 */
#include "X25519KeyPair.h"

#include <QByteArray>
#include <sodium.h>
#include <stdexcept>

namespace {

QString base64(const std::array<unsigned char, X25519KeyPair::keySize> &key)
{
    // The raw copy and the Base64 bytes both hold key material, so both are zeroed before
    // returning. Only the QString, which fromLatin1 converts into its own UTF-16 storage, keeps
    // the key.
    QByteArray raw(reinterpret_cast<const char *>(key.data()), static_cast<qsizetype>(key.size()));
    QByteArray encoded = raw.toBase64();
    QString text = QString::fromLatin1(encoded);
    sodium_memzero(raw.data(), static_cast<size_t>(raw.size()));
    sodium_memzero(encoded.data(), static_cast<size_t>(encoded.size()));
    return text;
}

} // namespace

X25519KeyPair::X25519KeyPair()
{
    // sodium_init may run again without harm. Only a negative result means failure, and then no
    // key is generated.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
    crypto_box_keypair(m_publicKey.data(), m_privateKey.data());
}

X25519KeyPair::~X25519KeyPair()
{
    sodium_memzero(m_privateKey.data(), m_privateKey.size());
}

QString X25519KeyPair::publicKeyBase64() const
{
    return base64(m_publicKey);
}

QString X25519KeyPair::privateKeyBase64() const
{
    return base64(m_privateKey);
}

void X25519KeyPair::wipe(QString &keyText)
{
    // Writing through data() would detach and overwrite a fresh copy, leaving the key behind.
    if (!keyText.isEmpty())
        sodium_memzero(const_cast<QChar *>(keyText.constData()),
                       static_cast<size_t>(keyText.size()) * sizeof(QChar));
    keyText.clear();
}
