#pragma once

#include <QString>
#include <array>

// A fresh Curve25519 key-agreement key pair from the system's random source. Both keys travel
// as standard Base64 of their 32 raw bytes; the secret bytes are wiped when the pair goes away.
class X25519KeyPair {
public:
    static constexpr size_t keySize = 32;

    X25519KeyPair();
    ~X25519KeyPair();

    X25519KeyPair(const X25519KeyPair &) = delete;
    X25519KeyPair &operator=(const X25519KeyPair &) = delete;

    QString publicKeyBase64() const;
    QString privateKeyBase64() const;

    // Overwrites the characters of a key text and empties it. Copies share the characters, so
    // they are overwritten too: call it once every holder of the key is done with it.
    static void wipe(QString &keyText);

private:
    std::array<unsigned char, keySize> m_publicKey{};
    std::array<unsigned char, keySize> m_privateKey{};
};
