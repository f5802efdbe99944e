/*
 * Serves the development backend's sign-in and account routes over an in-memory AccountStore.
 * routes() binds each handler to a method and path; a handler reads the JSON body, checks it, and
 * either throws a RequestError carrying the HTTP status and message or returns a DevReply. Sign-in
 * by e-mail takes two calls: requestCode issues a six-digit code under a key for the address, and
 * verifyCode redeems it and answers through signedIn with a fresh session token. Every route
 * except the three sign-ins first resolves the caller from the Authorization header through the
 * store, so a missing or unknown token stops it with 401.
 */
#include "AccountEndpoints.h"

#include "core/JsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

namespace {

// Sign-in codes and attach codes live under different keys, so a code issued for one purpose never
// redeems the other.
QString signInKey(const QString &email)
{
    return "sign-in "_L1 + email;
}

QString attachKey(const Account &account, const QString &email)
{
    // The key binds the code to both the account and the address: a code one account requested for
    // an address cannot attach that address to another account, or another address to this one.
    return "attach "_L1 + account.id + u' ' + email;
}

// Trimmed and lower-cased; refused unless it has an "@" and a ".", like the client checks.
QString checkedEmail(const JsonReader::Object &body)
{
    QString email = body.text("email"_L1).trimmed().toLower();
    if (!email.contains(u'@') || !email.contains(u'.'))
        throw RequestError(400, u"Enter a valid email address."_s);
    return email;
}

QString checkedCode(const JsonReader::Object &body)
{
    return body.text("code"_L1).trimmed();
}

// The claims of a JSON Web Token, read without checking its signature: this stand-in has no
// keys of the identity service. None when the token is not shaped like one.
std::optional<QJsonObject> unverifiedClaims(const QString &token)
{
    const QStringList parts = token.split(u'.');
    if (parts.size() != 3)
        return std::nullopt;
    // The middle part is the payload, in Base64url; any decoding error aborts instead of yielding
    // partial bytes.
    const auto payload = QByteArray::fromBase64Encoding(
        parts.at(1).toLatin1(),
        QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!payload)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(*payload);
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

// "google.com" becomes "google", as the account screen names providers.
QString providerName(const QJsonObject &claims)
{
    QString provider =
        claims.value("firebase"_L1).toObject().value("sign_in_provider"_L1).toString();
    // Only a trailing ".com" is cut, so a provider such as "password" stays as it is.
    if (provider.endsWith(".com"_L1))
        provider.chop(4);
    return provider;
}

} // namespace

AccountEndpoints::AccountEndpoints(AccountStore &accounts, Console console)
    : m_accounts(accounts)
    , m_console(std::move(console))
{
}

QList<Route> AccountEndpoints::routes()
{
    // Turns a member-function pointer into a callable that captures this, so every route calls
    // into this object and the object must outlive the returned routes.
    const auto bind = [this](DevReply (AccountEndpoints::*handler)(const DevRequest &)) {
        return [this, handler](const DevRequest &request) { return (this->*handler)(request); };
    };
    return {
        {u"POST"_s, u"/api/auth/email/request"_s, false, bind(&AccountEndpoints::requestCode)},
        {u"POST"_s, u"/api/auth/email/verify"_s, false, bind(&AccountEndpoints::verifyCode)},
        {u"POST"_s, u"/api/auth/firebase"_s, false, bind(&AccountEndpoints::exchangeIdentityToken)},
        {u"POST"_s, u"/api/auth/link"_s, false, bind(&AccountEndpoints::link)},
        {u"GET"_s, u"/api/account"_s, false, bind(&AccountEndpoints::account)},
        {u"DELETE"_s, u"/api/account"_s, false, bind(&AccountEndpoints::deleteAccount)},
        {u"GET"_s, u"/api/account/devices"_s, false, bind(&AccountEndpoints::devices)},
        {u"POST"_s, u"/api/account/devices/remove"_s, false, bind(&AccountEndpoints::removeDevice)},
        {u"POST"_s, u"/api/auth/profile"_s, false, bind(&AccountEndpoints::updateProfile)},
        {u"POST"_s, u"/api/auth/email/attach/request"_s, false,
         bind(&AccountEndpoints::requestAttachCode)},
        {u"POST"_s, u"/api/auth/email/attach/verify"_s, false,
         bind(&AccountEndpoints::verifyAttachCode)},
    };
}

DevReply AccountEndpoints::requestCode(const DevRequest &request)
{
    const QString email = checkedEmail(request.json());
    const QString code = m_accounts.newCode(signInKey(email));
    // The code is logged and also returned, so a client can finish signing in without any mail.
    m_console(u"sign-in code for %1: %2"_s.arg(email, code));
    return DevReply::ok({{"ok"_L1, true}, {"devCode"_L1, code}});
}

DevReply AccountEndpoints::verifyCode(const DevRequest &request)
{
    const JsonReader::Object body(request.json());
    const QString email = checkedEmail(body);
    // The code is redeemed before any account is looked up, so a wrong code creates no account,
    // and a right one is used up and cannot be replayed.
    if (!m_accounts.redeemCode(signInKey(email), checkedCode(body)))
        throw RequestError(400, u"That code is not valid. Request a new one."_s);
    // Finds the account for the address or makes a new one, so the first verification also
    // registers the user.
    Account &account = m_accounts.accountForEmail(email);
    account.emailVerified = true;
    account.addProvider(u"email"_s);
    // The installation token is stored only when the body carries one; otherwise an earlier one
    // stays.
    if (auto installation = body.optionalText("appAccountToken"_L1))
        account.appAccountToken = installation;
    return signedIn(account);
}

DevReply AccountEndpoints::exchangeIdentityToken(const DevRequest &request)
{
    const JsonReader::Object body(request.json());
    const auto claims = unverifiedClaims(body.text("idToken"_L1));
    // A malformed token, or one without a "sub" claim, yields an empty subject and a 401; past
    // this check claims is known to hold a value.
    const QString subject = claims ? claims->value("sub"_L1).toString() : QString();
    if (subject.isEmpty())
        throw RequestError(401, u"The identity token is not valid."_s);
    // An e-mail in the body takes precedence over the token's "email" claim; either is trimmed and
    // lower-cased like checked e-mails.
    const QString email = body.optionalText("email"_L1)
                              .value_or(claims->value("email"_L1).toString())
                              .trimmed()
                              .toLower();
    Account &account = m_accounts.accountForSubject(subject, email);
    if (const QString provider = providerName(*claims); !provider.isEmpty())
        account.addProvider(provider);
    // A given full name fills the display name only while the account has none, so a name set
    // through the profile is kept.
    if (auto name = body.optionalText("fullName"_L1); name && !account.displayName)
        account.displayName = name;
    if (auto installation = body.optionalText("appAccountToken"_L1))
        account.appAccountToken = installation;
    return signedIn(account);
}

DevReply AccountEndpoints::link(const DevRequest &request)
{
    const Account &account = m_accounts.authorized(request.authorization);
    const JsonReader::Object body(request.json());
    m_accounts.link(account.id, body.text("appAccountToken"_L1), body.text("platform"_L1),
                    body.text("deviceName"_L1));
    return DevReply::ok();
}

DevReply AccountEndpoints::account(const DevRequest &request)
{
    return DevReply::ok({{"user"_L1, m_accounts.authorized(request.authorization).toJson()}});
}

DevReply AccountEndpoints::devices(const DevRequest &request)
{
    const Account &account = m_accounts.authorized(request.authorization);
    // The installation token from the query marks the matching device as current in the reply.
    const QString current = request.query.queryItemValue(u"appAccountToken"_s);
    QJsonArray devices;
    for (const LinkedDevice &device : m_accounts.devices(account.id))
        devices.append(device.toJson(current));
    return DevReply::ok({{"devices"_L1, devices}});
}

DevReply AccountEndpoints::removeDevice(const DevRequest &request)
{
    const Account &account = m_accounts.authorized(request.authorization);
    const JsonReader::Object body(request.json());
    // Only a device linked to the caller's own account can be removed; any other token gives 404.
    if (!m_accounts.removeDevice(account.id, body.text("appAccountToken"_L1)))
        throw RequestError(404, u"No such device on this account."_s);
    return DevReply::ok();
}

DevReply AccountEndpoints::deleteAccount(const DevRequest &request)
{
    const Account &account = m_accounts.authorized(request.authorization);
    // Logged before deletion, while the account reference still points at a stored account.
    m_console(u"account %1 deleted"_s.arg(account.id));
    m_accounts.deleteAccount(account.id);
    return DevReply::ok();
}

DevReply AccountEndpoints::updateProfile(const DevRequest &request)
{
    Account &account = m_accounts.authorized(request.authorization);
    // The name is trimmed first, so a name made only of spaces is refused as blank.
    const QString name = JsonReader::Object(request.json()).text("displayName"_L1).trimmed();
    if (name.isEmpty())
        throw RequestError(400, u"Enter a display name."_s);
    account.displayName = name;
    return DevReply::ok({{"user"_L1, account.toJson()}});
}

DevReply AccountEndpoints::requestAttachCode(const DevRequest &request)
{
    const Account &account = m_accounts.authorized(request.authorization);
    const QString email = checkedEmail(request.json());
    // Asking to attach an address the caller already owns is allowed; only a different owner is
    // refused.
    if (const Account *owner = m_accounts.findByEmail(email); owner && owner->id != account.id)
        throw RequestError(409, u"That email address belongs to another account."_s);
    const QString code = m_accounts.newCode(attachKey(account, email));
    m_console(u"e-mail attach code for %1: %2"_s.arg(email, code));
    return DevReply::ok({{"ok"_L1, true}, {"devCode"_L1, code}});
}

DevReply AccountEndpoints::verifyAttachCode(const DevRequest &request)
{
    Account &account = m_accounts.authorized(request.authorization);
    const JsonReader::Object body(request.json());
    const QString email = checkedEmail(body);
    if (!m_accounts.redeemCode(attachKey(account, email), checkedCode(body)))
        throw RequestError(400, u"That code is not valid. Request a new one."_s);
    // Checked again after redeeming, because another account may have taken the address since the
    // code was issued; the code is used up either way.
    if (const Account *owner = m_accounts.findByEmail(email); owner && owner->id != account.id)
        throw RequestError(409, u"That email address belongs to another account."_s);
    account.email = email;
    account.emailVerified = true;
    account.addProvider(u"email"_s);
    return signedIn(account);
}

DevReply AccountEndpoints::signedIn(const Account &account)
{
    // Each sign-in adds a new token, and tokens issued before stay valid.
    return DevReply::ok(
        {{"token"_L1, m_accounts.newToken(account.id)}, {"user"_L1, account.toJson()}});
}
