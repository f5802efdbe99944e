#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One account, written as the client reads a user.
struct Account {
    QString id;
    QString email;
    bool emailVerified = false;
    std::optional<QString> displayName;
    QStringList providers;
    std::optional<QString> appAccountToken;
    QString subject; // the identity service's user id, for accounts made by a token exchange

    QJsonObject toJson() const;
    void addProvider(const QString &provider);
};

// One installation linked to an account.
struct LinkedDevice {
    QString token;
    QString accountId;
    QString platform;
    QString name;
    QString firstSeen;
    QString lastSeen;

    QJsonObject toJson(const QString &currentToken) const;
};

// The accounts, their session tokens, the pending e-mail codes and the linked devices, all in
// memory: a restart forgets every account.
class AccountStore {
public:
    // A fresh six-digit code for `key`, replacing an earlier one.
    QString newCode(const QString &key);
    // True, and the code used up, when `code` is the one issued for `key`.
    bool redeemCode(const QString &key, const QString &code);

    Account &accountForEmail(const QString &email);
    Account &accountForSubject(const QString &subject, const QString &email);
    const Account *findByEmail(const QString &email) const;

    QString newToken(const QString &accountId);
    // The account of an "Authorization" header: refused with 401 when it is missing or unknown.
    Account &authorized(const std::optional<QByteArray> &authorization);
    // As authorized(), but no header means no account.
    Account *optionallyAuthorized(const std::optional<QByteArray> &authorization);

    // Links the installation `token` to the account, moving it from any other account.
    void link(const QString &accountId, const QString &token, const QString &platform,
              const QString &name);
    QList<LinkedDevice> devices(const QString &accountId) const;
    bool removeDevice(const QString &accountId, const QString &token);
    // Forgets the account with its tokens and devices.
    void deleteAccount(const QString &accountId);

private:
    Account &create(const QString &email);

    QHash<QString, Account> m_accounts; // by id
    QHash<QString, QString> m_tokens;   // session token -> account id
    QHash<QString, QString> m_codes;    // code key -> code
    QList<LinkedDevice> m_devices;      // in the order they were first linked
};
