/*
 * Keeps the development backend's accounts, session tokens, pending codes and linked devices in
 * hash tables and a list, scanning linearly wherever lookup is by e-mail, subject or device token.
 * Codes are single-use: newCode overwrites any code under the same key and redeemCode erases it on
 * a match. Session tokens map to account ids and are resolved by optionallyAuthorized from a
 * "Bearer " header; deleteAccount drops an account together with its tokens and devices, so none
 * of them resolves afterwards.
 */
#include "AccountStore.h"

#include "Exchange.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QUuid>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int tokenBytes = 32;
// The operator's backend gives an account without a real e-mail address one of its own, which
// ends with this.
constexpr QLatin1StringView syntheticEmailSuffix = "@users.halvex.invalid"_L1;

QString now()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

// Leaves the key out entirely when unset, so the client sees no key rather than a null.
void insertIfSet(QJsonObject &object, QLatin1StringView key, const std::optional<QString> &value)
{
    if (value)
        object.insert(key, *value);
}

} // namespace

QJsonObject Account::toJson() const
{
    QJsonObject user{{"id"_L1, id},
                     {"email"_L1, email},
                     {"emailVerified"_L1, emailVerified},
                     {"providers"_L1, QJsonArray::fromStringList(providers)}};
    insertIfSet(user, "displayName"_L1, displayName);
    insertIfSet(user, "appAccountToken"_L1, appAccountToken);
    return user;
}

void Account::addProvider(const QString &provider)
{
    if (!providers.contains(provider))
        providers.append(provider);
}

QJsonObject LinkedDevice::toJson(const QString &currentToken) const
{
    return {{"token"_L1, token},         {"platform"_L1, platform},
            {"name"_L1, name},           {"lastSeen"_L1, lastSeen},
            {"firstSeen"_L1, firstSeen}, {"isCurrent"_L1, token == currentToken}};
}

QString AccountStore::newCode(const QString &key)
{
    QString code =
        u"%1"_s.arg(QRandomGenerator::system()->bounded(1'000'000), 6, 10, QLatin1Char('0'));
    // insert replaces any earlier code under the same key, so only the latest code can be
    // redeemed.
    m_codes.insert(key, code);
    return code;
}

bool AccountStore::redeemCode(const QString &key, const QString &code)
{
    const auto issued = m_codes.find(key);
    if (issued == m_codes.end() || *issued != code)
        return false;
    // Erased on success, so the same code works only once.
    m_codes.erase(issued);
    return true;
}

Account &AccountStore::accountForEmail(const QString &email)
{
    for (Account &account : m_accounts) {
        if (account.email == email)
            return account;
    }
    return create(email);
}

Account &AccountStore::accountForSubject(const QString &subject, const QString &email)
{
    for (Account &account : m_accounts) {
        if (account.subject == subject)
            return account;
    }
    // With no e-mail the account is made fresh instead of matched by address, then given an
    // address built from its own id, so it still has a unique, non-empty e-mail.
    Account &account = email.isEmpty() ? create(email) : accountForEmail(email);
    if (email.isEmpty())
        account.email = account.id + syntheticEmailSuffix;
    account.subject = subject;
    return account;
}

const Account *AccountStore::findByEmail(const QString &email) const
{
    for (const Account &account : m_accounts) {
        if (account.email == email)
            return &account;
    }
    return nullptr;
}

Account &AccountStore::create(const QString &email)
{
    Account account;
    // The id is a new UUID without braces and also serves as the hash key.
    account.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    account.email = email;
    return *m_accounts.insert(account.id, account);
}

QString AccountStore::newToken(const QString &accountId)
{
    QByteArray bytes(tokenBytes, Qt::Uninitialized);
    // 32 bytes are filled as eight 32-bit words from the system generator; Base64url without
    // padding then gives a 43-character token.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()),
                                          tokenBytes / sizeof(quint32));
    QString token = QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    m_tokens.insert(token, accountId);
    return token;
}

Account &AccountStore::authorized(const std::optional<QByteArray> &authorization)
{
    if (!authorization)
        throw RequestError(401, u"Sign in first."_s);
    // Past the check above the header is present, and optionallyAuthorized then either throws or
    // returns an account, so the dereference has a target.
    return *optionallyAuthorized(authorization);
}

Account *AccountStore::optionallyAuthorized(const std::optional<QByteArray> &authorization)
{
    if (!authorization)
        return nullptr;
    static const QByteArray scheme = "Bearer ";
    // A header without the "Bearer " prefix gives an empty token, which is refused below like an
    // unknown one.
    const QString token = authorization->startsWith(scheme)
                              ? QString::fromUtf8(authorization->sliced(scheme.size()))
                              : QString();
    const auto account = m_accounts.find(m_tokens.value(token));
    if (token.isEmpty() || account == m_accounts.end())
        throw RequestError(401, u"Your session has expired. Please sign in again."_s);
    return &*account;
}

void AccountStore::link(const QString &accountId, const QString &token, const QString &platform,
                        const QString &name)
{
    const QString seen = now();
    // A token already linked is updated in place and moved to this account, keeping its firstSeen;
    // a new one is appended with both times equal.
    for (LinkedDevice &device : m_devices) {
        if (device.token == token) {
            device.accountId = accountId;
            device.platform = platform;
            device.name = name;
            device.lastSeen = seen;
            return;
        }
    }
    m_devices.append({token, accountId, platform, name, seen, seen});
}

QList<LinkedDevice> AccountStore::devices(const QString &accountId) const
{
    QList<LinkedDevice> linked;
    for (const LinkedDevice &device : m_devices) {
        if (device.accountId == accountId)
            linked.append(device);
    }
    return linked;
}

bool AccountStore::removeDevice(const QString &accountId, const QString &token)
{
    // removeIf returns how many entries went; matching the account id as well keeps one account
    // from removing another's device.
    return m_devices.removeIf([&](const LinkedDevice &device) {
        return device.accountId == accountId && device.token == token;
    }) > 0;
}

void AccountStore::deleteAccount(const QString &accountId)
{
    m_devices.removeIf([&](const LinkedDevice &device) { return device.accountId == accountId; });
    m_tokens.removeIf([&](const auto &entry) { return entry.value() == accountId; });
    m_accounts.remove(accountId);
}
