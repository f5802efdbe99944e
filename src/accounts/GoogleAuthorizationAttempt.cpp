/*
 * Runs a single OAuth 2 authorization-code sign-in. The constructor sets up the code flow with a
 * random state, PKCE parameters and a loopback reply handler. start makes the flow open the
 * browser. The redirect reaches checkCallback either through the loopback server or through
 * deliver. After the code exchange, success arrives as granted and leads to succeed. Rejections,
 * unreadable replies and cancellation go to fail. Whichever of succeed or fail comes first decides
 * the outcome, and done is emitted once.
 */
#include "GoogleAuthorizationAttempt.h"

#include "SecureRandom.h"
#include "core/JsonReader.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QJsonObject>
#include <QUrlQuery>

namespace {

// The S256 challenge is the unpadded base64url form of the SHA-256 of the verifier; the 32-byte
// digest always gives 43 characters.
QString pkceChallenge(const QString &verifier)
{
    const QByteArray digest =
        QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256);
    return QString::fromLatin1(
        digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Values may arrive percent-encoded, so they are decoded before being compared or tested.
QString decoded(const QVariant &value)
{
    return QUrl::fromPercentEncoding(value.toString().toUtf8());
}

std::exception_ptr googleError(GoogleSignInError::Code code, const QString &description)
{
    return std::make_exception_ptr(GoogleSignInError(code, description));
}

std::exception_ptr incomplete()
{
    return googleError(GoogleSignInError::unknown,
                       QStringLiteral("The Google sign-in could not be completed."));
}

} // namespace

// Port 0 lets the system choose a free port, listening on localhost only.
LoopbackReplyHandler::LoopbackReplyHandler(QObject *parent)
    : QOAuthHttpServerReplyHandler(QHostAddress::LocalHost, 0, parent)
{
}

void LoopbackReplyHandler::networkReplyFinished(QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A non-2xx status is reported with its body and never reaches the base handler.
    if (status < 200 || status > 299) {
        emit tokenRequestFailed(status, reply->error(), reply->readAll());
        return;
    }
    // The base drops a reply it cannot read (no JSON object, an unknown content type, no body)
    // without a word; the sign-in would then wait for tokens that never come.
    bool read = false;
    // The lambda holds a reference to a local, so it is disconnected before returning.
    // tokensReceived must fire inside the base call for read to be set.
    const auto seen =
        connect(this, &QAbstractOAuthReplyHandler::tokensReceived, this, [&read] { read = true; });
    QOAuthHttpServerReplyHandler::networkReplyFinished(reply);
    disconnect(seen);
    if (!read)
        emit tokenRequestFailed(status, reply->error(), QByteArray());
}

GoogleAuthorizationAttempt::GoogleAuthorizationAttempt(
    const GoogleSignInConfiguration &configuration, QNetworkAccessManager &network,
    BrowserOpener openBrowser)
    : m_flow(&network)
    , m_handler(new LoopbackReplyHandler(this))
    , m_openBrowser(std::move(openBrowser))
    , m_codeVerifier(SecureRandom::urlSafeText(32))
{
    m_flow.setAuthorizationUrl(configuration.authorizationEndpoint);
    m_flow.setAccessTokenUrl(configuration.tokenEndpoint);
    m_flow.setClientIdentifier(configuration.clientID);
    if (!configuration.clientSecret.isEmpty())
        m_flow.setClientIdentifierSharedKey(configuration.clientSecret);
    m_flow.setScope(QStringLiteral("openid email profile"));
    // The random state is later matched against each redirect, both in deliver and in
    // checkCallback.
    m_flow.setState(SecureRandom::urlSafeText(24));
    m_flow.setReplyHandler(m_handler);
    // This Qt release has no PKCE of its own.
    m_flow.setModifyParametersFunction([verifier = m_codeVerifier](
                                           QAbstractOAuth::Stage stage,
                                           QMultiMap<QString, QVariant> *parameters) {
        if (stage == QAbstractOAuth::Stage::RequestingAuthorization) {
            parameters->replace(QStringLiteral("code_challenge"), pkceChallenge(verifier));
            parameters->replace(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
        } else if (stage == QAbstractOAuth::Stage::RequestingAccessToken) {
            parameters->replace(QStringLiteral("code_verifier"), verifier);
        }
    });

    connect(&m_flow, &QAbstractOAuth::authorizeWithBrowser, this, [this](const QUrl &url) {
        // A browser that cannot be opened ends the attempt instead of leaving it waiting.
        if (!m_openBrowser(url))
            fail(googleError(GoogleSignInError::unknown,
                             QStringLiteral("The web browser could not be opened.")));
    });
    connect(&m_flow, &QAbstractOAuth::granted, this, &GoogleAuthorizationAttempt::succeed);
    connect(m_handler, &QAbstractOAuthReplyHandler::callbackReceived, this,
            &GoogleAuthorizationAttempt::checkCallback);
    connect(m_handler, &QAbstractOAuthReplyHandler::tokensReceived, this,
            &GoogleAuthorizationAttempt::checkTokens);
    connect(m_handler, &LoopbackReplyHandler::tokenRequestFailed, this,
            &GoogleAuthorizationAttempt::refuseTokenReply);
}

void GoogleAuthorizationAttempt::start()
{
    // Without a listening server the attempt fails here, emitting done before start returns.
    if (!m_handler->isListening()) {
        fail(incomplete());
        return;
    }
    m_flow.grant();
}

void GoogleAuthorizationAttempt::cancel()
{
    fail(googleError(GoogleSignInError::canceled,
                     QStringLiteral("The user canceled the sign-in flow.")));
}

bool GoogleAuthorizationAttempt::deliver(const QUrl &redirect)
{
    QVariantMap values;
    for (const auto &[name, value] : QUrlQuery(redirect).queryItems())
        values.insert(name, value);
    // A finished attempt or a foreign state returns false without emitting anything, so the URL is
    // left for other handlers.
    if (isDone() || decoded(values.value(QStringLiteral("state"))) != m_flow.state())
        return false;
    // Emitting the handler's own signal feeds the redirect to the flow and to checkCallback, just
    // as a loopback request would.
    emit m_handler->callbackReceived(values);
    return true;
}

GoogleSignInResult GoogleAuthorizationAttempt::result() const
{
    // Called before done, neither member is set, and value() throws std::bad_optional_access.
    if (m_error)
        std::rethrow_exception(m_error);
    return m_result.value();
}

// The flow ignores a redirect with a foreign state or without a code; this ends the attempt
// instead of leaving it waiting.
void GoogleAuthorizationAttempt::checkCallback(const QVariantMap &values)
{
    // Only the first callback is checked; later ones are ignored.
    if (isDone() || m_callbackSeen)
        return;
    m_callbackSeen = true;
    if (decoded(values.value(QStringLiteral("state"))) != m_flow.state()) {
        fail(googleError(GoogleSignInError::unknown,
                         QStringLiteral("The sign-in response could not be verified.")));
        return;
    }
    const QString error = decoded(values.value(QStringLiteral("error")));
    // "access_denied" means the user declined, so it is reported as a cancellation. Any other
    // error, or a missing code, fails as incomplete.
    if (error == QLatin1String("access_denied"))
        cancel();
    else if (!error.isEmpty() || decoded(values.value(QStringLiteral("code"))).isEmpty())
        fail(incomplete());
}

void GoogleAuthorizationAttempt::checkTokens(const QVariantMap &tokens)
{
    // A token reply without an access token ends the attempt instead of letting the flow wait.
    if (!isDone() && tokens.value(QStringLiteral("access_token")).toString().isEmpty())
        fail(incomplete());
}

void GoogleAuthorizationAttempt::refuseTokenReply(int status, QNetworkReply::NetworkError error,
                                                  const QByteArray &body)
{
    // Status 0 means no HTTP response arrived, so the network error is mapped to a URL error.
    if (status == 0) {
        fail(std::make_exception_ptr(URLError(URLError::codeFor(error))));
        return;
    }
    // The server's error_description is shown when present; otherwise the generic message is used.
    const QJsonObject reply = JsonReader::parseObjectOrEmpty(body);
    const QString description = reply.value(QLatin1String("error_description")).toString();
    fail(description.isEmpty() ? incomplete()
                               : googleError(GoogleSignInError::unknown, description));
}

void GoogleAuthorizationAttempt::succeed()
{
    if (isDone())
        return;
    GoogleSignInResult result;
    result.accessToken = m_flow.token();
    // The ID token is optional; it is set only when the token reply carried one.
    const QString idToken = m_flow.extraTokens().value(QStringLiteral("id_token")).toString();
    if (!idToken.isEmpty())
        result.idToken = idToken;
    m_result = result;
    emit done();
}

void GoogleAuthorizationAttempt::fail(std::exception_ptr error)
{
    if (isDone())
        return;
    m_error = std::move(error);
    emit done();
}
