#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The system keychain: generic-password items found by service and account.
// Calls are synchronous and do not run a Qt event loop.
class Keychain {
public:
    struct Query {
        QString service;
        QString account;
    };

    virtual ~Keychain() = default;

    // Each call reports only whether it succeeded; callers may ignore it.
    virtual bool deleteItems(const Query &query) = 0;
    virtual bool add(const Query &query, const QByteArray &data) = 0;
    virtual std::optional<QByteArray> copyMatching(const Query &query) = 0;

    static Keychain &shared();
    // Replaces the shared keychain (tests use a private schema of the real daemon).
    static void setShared(Keychain *keychain);
};

// Keychain over the freedesktop Secret Service (libsecret), in the default collection,
// which the desktop unlocks at login.
class SecretServiceKeychain final : public Keychain {
public:
    explicit SecretServiceKeychain(
        const QString &schemaName = QStringLiteral("com.qz.halvex.Keychain"));

    bool deleteItems(const Query &query) override;
    bool add(const Query &query, const QByteArray &data) override;
    std::optional<QByteArray> copyMatching(const Query &query) override;

private:
    QByteArray m_schemaName;
};
