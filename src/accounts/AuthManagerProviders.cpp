// Sign-in with Google and with Apple: the provider's credential goes through the identity
// service, whose token the backend exchanges for a session.
#include "AuthManager.h"
#include "SecureRandom.h"
#include "core/APIClient.h"
#include "platform/Async.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

QCoro::Task<void> AuthManager::signInWithGoogle()
{
    // Google sign-in needs the identity service's default app with a client ID; without one, a
    // configuration message is shown and nothing starts.
    const auto app = m_services.identity->defaultApp();
    if (!app || app->clientID.isEmpty()) {
        setErrorMessage(QStringLiteral("Google sign-in isn't configured yet."));
        co_return;
    }
    QWindow *window = presentingWindow();
    // With no window to present over, it returns without a message and without touching busy.
    if (!window)
        co_return;
    const QPointer self(this);
    setBusy(true);
    setErrorMessage(std::nullopt);
    // The Google client is configured from the identity app on every attempt, before signIn.
    m_services.google->setConfiguration({app->clientID, app->clientSecret,
                                         app->googleAuthorizationEndpoint,
                                         app->googleTokenEndpoint});
    // A failure records whether the user cancelled, so a closed sheet leaves no error message.
    struct Failure {
        bool cancelled;
        QString text;
    };
    std::optional<Failure> failure;
    std::optional<GoogleSignInResult> result;
    try {
        result = co_await m_services.google->signIn(window);
    } catch (const std::exception &error) {
        failure = Failure{GoogleSignInError::isCancellation(error), userMessage(error)};
    }
    if (!self)
        co_return;
    // A result without an ID token cannot be exchanged, so it gets a generic retry message.
    if (result && !result->idToken) {
        setErrorMessage(QStringLiteral("Google sign-in failed. Please try again."));
        setBusy(false);
        co_return;
    }
    if (result) {
        try {
            co_await exchangeIdentityToken(
                IdentityCredential::google(*result->idToken, result->accessToken), std::nullopt,
                std::nullopt);
        } catch (const std::exception &error) {
            // Errors from the exchange, from the identity service or the backend, are recorded the
            // same way as the sign-in's own.
            failure = Failure{GoogleSignInError::isCancellation(error), userMessage(error)};
        }
        if (!self)
            co_return;
    }
    if (failure && !failure->cancelled)
        setErrorMessage(failure->text);
    setBusy(false);
}

void AuthManager::signInWithApple()
{
    // 32 random bytes give a 32-character raw nonce. Only its SHA-256 hex goes in the request; the
    // raw value stays with the coordinator for the token exchange.
    const QString rawNonce = randomNonce(32);
    AppleIDRequest request;
    request.requestedScopes = {AppleIDRequest::Scope::fullName, AppleIDRequest::Scope::email};
    request.nonce = sha256Hex(rawNonce);
    // The handler holds the manager weakly and starts an unowned task, so the coordinator's
    // callback returns at once.
    auto onSuccess = [self = QPointer(this)](const QString &identityToken, const QString &nonce,
                                             const std::optional<PersonNameComponents> &fullName,
                                             const std::optional<QString> &email) {
        TaskHandle::start([=](CancellationToken) -> QCoro::Task<void> {
            if (self)
                co_await self->completeAppleSignIn(identityToken, nonce, fullName, email);
        });
    };
    // Replacing the coordinator destroys the previous one; the QPointer held by a pending
    // controller call then reads null, and that outcome is dropped.
    m_appleCoordinator = std::make_unique<AppleSignInCoordinator>(rawNonce, std::move(onSuccess));
    m_services.apple->performRequest(request, m_appleCoordinator.get());
}

QCoro::Task<void> AuthManager::completeAppleSignIn(QString identityToken, QString rawNonce,
                                                   std::optional<PersonNameComponents> fullName,
                                                   std::optional<QString> email)
{
    const QPointer self(this);
    setBusy(true);
    setErrorMessage(std::nullopt);
    const auto credential = IdentityCredential::apple(identityToken, rawNonce);
    std::optional<QString> name;
    // An empty formatted name is sent as none rather than as an empty string.
    if (fullName) {
        if (QString text = fullName->formatted(); !text.isEmpty())
            name = text;
    }
    std::optional<QString> failure;
    try {
        co_await exchangeIdentityToken(credential, email, name);
    } catch (const std::exception &error) {
        failure = userMessage(error);
    }
    if (!self)
        co_return;
    if (failure)
        setErrorMessage(failure);
    setBusy(false);
}

QCoro::Task<void> AuthManager::exchangeIdentityToken(IdentityCredential credential,
                                                     std::optional<QString> email,
                                                     std::optional<QString> fullName)
{
    const QPointer self(this);
    IdentityService &identity = *m_services.identity;
    // The provider credential is first signed in to the identity service; the backend then
    // receives that service's ID token for the user, not the provider's.
    const IdentityUser user = co_await identity.signIn(std::move(credential));
    if (!self)
        co_return;
    const QString idToken = co_await identity.idToken(user, false);
    if (!self)
        co_return;
    // Without a backend address the exchange throws; both callers catch the error and show its
    // message.
    if (!m_baseURL)
        throw APIError::noWallet();
    QJsonObject body{{QStringLiteral("idToken"), idToken}};
    // Optional fields are added only when non-empty, so the body always has idToken and at most
    // three more keys.
    if (!m_appAccountToken.isEmpty())
        body.insert(QStringLiteral("appAccountToken"), m_appAccountToken);
    if (email && !email->isEmpty())
        body.insert(QStringLiteral("email"), *email);
    if (fullName && !fullName->isEmpty())
        body.insert(QStringLiteral("fullName"), *fullName);
    const APIClient client(*m_baseURL);
    const auto reply = co_await client.send<AuthTokenResponse>(
        client.makeRequest("POST", QStringLiteral("/api/auth/firebase"), body));
    // The reply is applied only if the manager still exists.
    if (self)
        applyAuth(reply);
}

QWindow *AuthManager::presentingWindow()
{
    // Prefers the focused window, then the first top-level window; returns null when the
    // application has no window.
    if (QWindow *key = QGuiApplication::focusWindow())
        return key;
    const auto windows = QGuiApplication::topLevelWindows();
    return windows.isEmpty() ? nullptr : windows.first();
}

QString AuthManager::randomNonce(int length)
{
    return nonceFromBytes(SecureRandom::bytes(length));
}

QString AuthManager::nonceFromBytes(const QByteArray &bytes)
{
    static constexpr char alphabet[] =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-._";
    constexpr unsigned size = sizeof(alphabet) - 1;
    // Each byte maps to one character by modulo 65: byte 0 gives '0', byte 64 gives '_', and byte
    // 65 wraps back to '0'.
    static_assert(size == 65);
    QString nonce;
    nonce.reserve(bytes.size());
    for (const char byte : bytes)
        nonce += QLatin1Char(alphabet[static_cast<unsigned char>(byte) % size]);
    return nonce;
}

QString AuthManager::sha256Hex(const QString &text)
{
    // Hashes the UTF-8 bytes and returns 64 lowercase hex characters.
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Starter for QML

void AuthManager::startSignInWithGoogle()
{
    // The manager is captured weakly, so a destroyed manager makes the task do nothing.
    TaskHandle::start([self = QPointer(this)](CancellationToken) -> QCoro::Task<void> {
        if (self)
            co_await self->signInWithGoogle();
    });
}
