/*
 * Signs a provider's credential in to the identity service over REST and then hands out its ID
 * token, refreshing it when it is close to expiry. signIn and refresh both go through post(),
 * which turns transport failures into URL errors and refusals into the service's own errors,
 * looked up from the reason in the reply. The session lives in memory only. A generation counter
 * is raised by every sign-in and sign-out, so a refresh reply that lands after one of them is
 * dropped. Any call before configure() with options throws an internal error.
 */
#include "IdentityServiceClient.h"

#include "core/APIClient.h"
#include "core/JsonReader.h"
#include "platform/Async.h"
#include "platform/Errors.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QUrlQuery>
#include <memory>

using namespace std::chrono_literals;

namespace {

constexpr int requestTimeoutMs = 60'000;
// An ID token this close to its expiry is refreshed before it is handed out.
constexpr auto expiryMargin = 5min;

enum ErrorCode {
    invalidCredential = 17004,
    userDisabled = 17005,
    operationNotAllowed = 17006,
    tooManyRequests = 17010,
    userTokenExpired = 17021,
    invalidAPIKey = 17023,
    internalError = 17999,
};

struct KnownError {
    const char *reason;
    ErrorCode code;
};

constexpr KnownError knownErrors[] = {
    {"INVALID_IDP_RESPONSE", invalidCredential},
    {"INVALID_ID_TOKEN", invalidCredential},
    {"MISSING_OR_INVALID_NONCE", invalidCredential},
    {"USER_DISABLED", userDisabled},
    {"OPERATION_NOT_ALLOWED", operationNotAllowed},
    {"TOO_MANY_ATTEMPTS_TRY_LATER", tooManyRequests},
    {"TOKEN_EXPIRED", userTokenExpired},
    {"USER_NOT_FOUND", userTokenExpired},
    {"INVALID_REFRESH_TOKEN", userTokenExpired},
    {"INVALID_API_KEY", invalidAPIKey},
};

QString describe(ErrorCode code)
{
    switch (code) {
    case invalidCredential:
        return QStringLiteral("The supplied auth credential is malformed or has expired.");
    case userDisabled:
        return QStringLiteral("The user account has been disabled by an administrator.");
    case operationNotAllowed:
        return QStringLiteral("This sign-in method is not enabled for the application.");
    case tooManyRequests:
        return QStringLiteral(
            "We have blocked all requests from this device due to unusual activity. "
            "Try again later.");
    case userTokenExpired:
        return QStringLiteral(
            "The user's credential is no longer valid. The user must sign in again.");
    case invalidAPIKey:
        return QStringLiteral("An invalid API Key was supplied in the request.");
    case internalError:
        break;
    }
    return QStringLiteral("An internal error has occurred.");
}

DomainError serviceError(ErrorCode code)
{
    return DomainError(IdentityServiceClient::errorDomain(), code, describe(code));
}

// The service names its errors in capitals at the start of the message ("TOKEN_EXPIRED",
// "INVALID_IDP_RESPONSE : ..."); only that name is looked at, never the rest of the text.
DomainError errorFromBody(const QByteArray &body)
{
    const QJsonObject error =
        JsonReader::parseObjectOrEmpty(body).value(QLatin1String("error")).toObject();
    const QString message = error.value(QLatin1String("message")).toString();
    // Example: "INVALID_IDP_RESPONSE : Invalid Idp Response" is cut at the first space, and
    // "TOKEN_EXPIRED:x" at the colon; both leave just the capitalised reason.
    const QString reason = message.section(QLatin1Char(' '), 0, 0).section(QLatin1Char(':'), 0, 0);
    for (const auto &known : knownErrors) {
        if (reason == QLatin1String(known.reason))
            return serviceError(known.code);
    }
    // A message such as "API key not valid. ..." has no capitalised reason, so its opening words
    // are checked instead. An empty or unreadable body falls to an internal error.
    if (message.startsWith(QLatin1String("API key not valid")))
        return serviceError(invalidAPIKey);
    return serviceError(internalError);
}

// Adds the key to any query items the URL already has.
QUrl withKey(QUrl url, const QString &apiKey)
{
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("key"), QString::fromLatin1(QUrl::toPercentEncoding(apiKey)));
    url.setQuery(query);
    return url;
}

QUrl signInURL(const IdentityServiceOptions &options)
{
    QString base = options.endpointBase.toString();
    // Without this step, a base of ".../v1/" would give ".../v1//accounts:signInWithIdp".
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return withKey(QUrl(base + QStringLiteral("/accounts:signInWithIdp")), options.apiKey);
}

// Posts `body` and answers the decoded JSON object of a successful reply. Transport failures
// are URL errors; refusals are the service's own errors.
QCoro::Task<QJsonObject> post(QNetworkAccessManager &network, QUrl url, QByteArray contentType,
                              QByteArray body)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setTransferTimeout(requestTimeoutMs);
    // The deleter hands the reply to deleteLater, so it goes away on every path out, including a
    // throw.
    const std::unique_ptr<QNetworkReply, Async::DeleteLater> reply(network.post(request, body));
    co_await Async::ReplyFinished(reply.get(), CancellationToken());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A status of 0 means no HTTP reply came at all: a timeout, or a DNS or connection failure.
    if (status == 0)
        throw URLError(URLError::codeFor(reply->error()));
    const QByteArray replyBody = reply->readAll();
    if (status < 200 || status > 299)
        throw errorFromBody(replyBody);
    co_return JsonReader::parseObject(replyBody);
}

QString requiredText(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString() || value.toString().isEmpty())
        throw DecodingError(key, QStringLiteral("Expected a non-empty text."));
    return value.toString();
}

// Lifetimes come as decimal text ("3600"); a number is accepted as well.
Clock::Duration requiredSeconds(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    bool ok = value.isDouble();
    // A number such as 3600 is read here; a string replaces it only if it parses, so "abc" and a
    // missing key both fail.
    qint64 seconds = value.toInteger();
    if (value.isString())
        seconds = value.toString().toLongLong(&ok);
    if (!ok || seconds < 0)
        throw DecodingError(key, QStringLiteral("Expected a number of seconds."));
    return std::chrono::seconds(seconds);
}

// Names go in raw and values are percent-encoded. Example: {a, "x y"} and {b, "&"} give
// "a=x%20y&b=%26".
QByteArray formBody(std::initializer_list<std::pair<const char *, QString>> fields)
{
    QByteArray body;
    for (const auto &[name, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        body += name;
        body += '=';
        body += QUrl::toPercentEncoding(value);
    }
    return body;
}

QByteArray providerPostBody(const IdentityCredential &credential)
{
    if (credential.provider == IdentityCredential::Provider::apple) {
        return formBody({{"id_token", credential.idToken},
                         {"nonce", credential.rawNonce},
                         {"providerId", QStringLiteral("apple.com")}});
    }
    return formBody({{"id_token", credential.idToken},
                     {"access_token", credential.accessToken},
                     {"providerId", QStringLiteral("google.com")}});
}

} // namespace

QString IdentityServiceClient::errorDomain()
{
    return QStringLiteral("FIRAuthErrorDomain");
}

IdentityServiceClient::IdentityServiceClient(QNetworkAccessManager &network, Clock &clock)
    : m_network(network)
    , m_clock(clock)
{
}

void IdentityServiceClient::configure(std::optional<IdentityServiceOptions> options)
{
    m_options = std::move(options);
}

const IdentityServiceOptions &IdentityServiceClient::requireOptions() const
{
    if (!m_options)
        throw serviceError(internalError);
    return *m_options;
}

QCoro::Task<IdentityUser> IdentityServiceClient::signIn(IdentityCredential credential)
{
    // Copied rather than referenced, so a configure() while the request is pending does not change
    // the options in use.
    const IdentityServiceOptions options = requireOptions();
    const QJsonObject body{
        {QStringLiteral("postBody"), QString::fromLatin1(providerPostBody(credential))},
        {QStringLiteral("requestUri"), QStringLiteral("http://localhost")},
        {QStringLiteral("returnIdpCredential"), true},
        {QStringLiteral("returnSecureToken"), true},
    };
    const QByteArray json = QJsonDocument(body).toJson(QJsonDocument::Compact);
    const QJsonObject reply =
        co_await post(m_network, signInURL(options), "application/json", json);
    // The session is built whole and only then stored, so a reply missing any required field
    // throws and leaves the earlier session untouched. The e-mail may be absent.
    Session session;
    session.user.uid = requiredText(reply, QStringLiteral("localId"));
    session.user.email = reply.value(QLatin1String("email")).toString();
    session.idToken = requiredText(reply, QStringLiteral("idToken"));
    session.refreshToken = requiredText(reply, QStringLiteral("refreshToken"));
    session.expiresAt = m_clock.now() + requiredSeconds(reply, QStringLiteral("expiresIn"));
    m_session = session;
    // Invalidates any refresh still in flight for the previous session.
    ++m_generation;
    co_return session.user;
}

QCoro::Task<QString> IdentityServiceClient::idToken(IdentityUser user, bool forceRefresh)
{
    // A signed-out client, or one signed in as a different user, reports an expired user token
    // rather than handing out someone else's token.
    if (!m_session || m_session->user.uid != user.uid)
        throw serviceError(userTokenExpired);
    // Example: expiresAt is now + 4 min; now + 5 min is past it, so the token is refreshed before
    // use.
    const bool expired = m_clock.now() + expiryMargin >= m_session->expiresAt;
    if (forceRefresh || expired)
        co_await refresh(requireOptions());
    // Checked again because a sign-out during the refresh clears the session.
    if (!m_session || m_session->user.uid != user.uid)
        throw serviceError(userTokenExpired);
    co_return m_session->idToken;
}

QCoro::Task<void> IdentityServiceClient::refresh(IdentityServiceOptions options)
{
    // Requires a session; idToken checks for one before calling. The generation is taken before
    // the co_await so it can be compared once the reply arrives.
    const quint64 generation = m_generation;
    const QByteArray form = formBody({{"grant_type", QStringLiteral("refresh_token")},
                                      {"refresh_token", m_session->refreshToken}});
    const QJsonObject reply =
        co_await post(m_network, withKey(options.tokenEndpoint, options.apiKey),
                      "application/x-www-form-urlencoded", form);
    // All three fields are read before the generation check, so a malformed reply throws even when
    // it would have been dropped.
    const QString idToken = requiredText(reply, QStringLiteral("id_token"));
    const QString refreshToken = requiredText(reply, QStringLiteral("refresh_token"));
    const Clock::Duration lifetime = requiredSeconds(reply, QStringLiteral("expires_in"));
    // A sign-out or another sign-in while the refresh ran wins over its reply.
    if (generation != m_generation || !m_session)
        co_return;
    m_session->idToken = idToken;
    m_session->refreshToken = refreshToken;
    m_session->expiresAt = m_clock.now() + lifetime;
}

void IdentityServiceClient::signOut()
{
    m_session.reset();
    ++m_generation;
}

IdentityServiceClient &IdentityServiceClient::shared()
{
    // Built on first use with the application's network session and the system clock; it has no
    // options until configureFromResources() runs.
    static IdentityServiceClient client(APIClient::session());
    return client;
}

void IdentityServiceClient::configureFromResources()
{
    // An unreadable or incomplete resource leaves the client unconfigured: defaultApp() is none
    // and every sign-in throws an internal error.
    shared().configure(
        IdentityServiceOptions::load(QStringLiteral(":/halvex/identity-service.json")));
}
