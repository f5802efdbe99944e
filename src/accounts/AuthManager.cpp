#include "AuthManager.h"

#include "GoogleSignInClient.h"
#include "HostName.h"
#include "IdentityServiceClient.h"
#include "SecureRandom.h"
#include "core/APIClient.h"
#include "core/Blanks.h"
#include "core/SessionStore.h"
#include "platform/Async.h"
#include "platform/Keychain.h"
#include "platform/Published.h"
#include "platform/UserDefaults.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QPointer>
#include <QTextBoundaryFinder>
#include <QWindow>

namespace {

const QString emailRefused = QStringLiteral("Enter a valid email address.");

// User-perceived characters: one emoji, however many code points, counts as one.
int graphemeCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace

AuthManager::Services AuthManager::Services::standard()
{
    return {&IdentityServiceClient::shared(), &GoogleSignInClient::shared(),
            &AppleAuthorizationController::unavailable(), &HostName::localizedName};
}

AuthManager::AuthManager(QObject *parent)
    : AuthManager(Services::standard(), parent)
{
}

AuthManager::AuthManager(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{
}

AuthManager::~AuthManager() = default;

// E-mail sign-in and the session

std::optional<QString> AuthManager::normalisedEmail(const QString &typed)
{
    const QString email = typed.trimmed().toLower();
    if (!email.contains(QLatin1Char('@')) || !email.contains(QLatin1Char('.')))
        return std::nullopt;
    return email;
}

std::optional<QString> AuthManager::checkedEmail(const QString &typed)
{
    auto email = normalisedEmail(typed);
    if (!email)
        setErrorMessage(emailRefused);
    return email;
}

QCoro::Task<void> AuthManager::sendCode(QString typed)
{
    const auto email = checkedEmail(typed);
    if (!email || !m_baseURL)
        co_return;
    const QPointer self(this);
    setBusy(true);
    setErrorMessage(std::nullopt);
    std::optional<QString> failure;
    try {
        const APIClient client(*m_baseURL);
        const QJsonObject body{{QStringLiteral("email"), *email}};
        const auto request =
            client.makeRequest("POST", QStringLiteral("/api/auth/email/request"), body);
        co_await client.send<EmailRequestResponse>(request);
    } catch (const std::exception &error) {
        failure = userMessage(error);
    }
    if (!self)
        co_return;
    if (failure) {
        setErrorMessage(failure);
    } else {
        setPendingEmail(email);
        setAwaitingCode(true);
    }
    setBusy(false);
}

QCoro::Task<void> AuthManager::verifyCode(QString typed)
{
    if (!m_baseURL || !m_pendingEmail)
        co_return;
    const QString code = Blanks::trimmed(typed);
    if (code.isEmpty())
        co_return;
    const QPointer self(this);
    setBusy(true);
    setErrorMessage(std::nullopt);
    QJsonObject body{{QStringLiteral("email"), *m_pendingEmail}, {QStringLiteral("code"), code}};
    if (!m_appAccountToken.isEmpty())
        body.insert(QStringLiteral("appAccountToken"), m_appAccountToken);
    std::optional<AuthTokenResponse> reply;
    std::optional<QString> failure;
    try {
        const APIClient client(*m_baseURL);
        reply = co_await client.send<AuthTokenResponse>(
            client.makeRequest("POST", QStringLiteral("/api/auth/email/verify"), body));
    } catch (const std::exception &error) {
        failure = userMessage(error);
    }
    if (!self)
        co_return;
    if (reply)
        applyAuth(*reply);
    else
        setErrorMessage(failure);
    setBusy(false);
}

void AuthManager::resetEmailCode()
{
    resetCodeStep(CodeStep::emailSignIn);
}

void AuthManager::resetCodeStep(CodeStep step)
{
    if (step == CodeStep::emailSignIn) {
        setAwaitingCode(false);
        setPendingEmail(std::nullopt);
    } else {
        setAttachAwaitingCode(false);
        setPendingAttachEmail(std::nullopt);
    }
    setErrorMessage(std::nullopt);
}

void AuthManager::applyAuth(const AuthTokenResponse &reply)
{
    ++m_sessionGeneration;
    m_token = reply.token;
    updateDevicesAreCurrent();
    setCurrentUser(reply.user);
    setAuthenticated(true);
    setAwaitingCode(false);
    setPendingEmail(std::nullopt);
    SessionStore::saveToken(reply.token);
    SessionStore::saveUser(reply.user);
    startBackgroundRefresh();
    emit sessionStarted();
}

void AuthManager::restoreSession()
{
    auto saved = SessionStore::loadToken();
    if (!saved)
        return;
    ++m_sessionGeneration;
    m_token = std::move(saved);
    updateDevicesAreCurrent();
    setCurrentUser(SessionStore::loadUser());
    setAuthenticated(true);
    startBackgroundRefresh();
    emit sessionStarted();
}

void AuthManager::startBackgroundRefresh()
{
    TaskHandle::start([self = QPointer(this)](CancellationToken) -> QCoro::Task<void> {
        if (self)
            co_await self->refreshAccount();
    });
}

void AuthManager::signOut()
{
    ++m_sessionGeneration;
    m_token.reset();
    updateDevicesAreCurrent();
    setCurrentUser(std::nullopt);
    setAuthenticated(false);
    setAwaitingCode(false);
    setPendingEmail(std::nullopt);
    Keychain::shared().deleteItems(SessionStore::tokenQuery());
    UserDefaults::standard().remove(QStringLiteral("authUser"));
    m_services.google->signOut();
    try {
        m_services.identity->signOut();
    } catch (const std::exception &) {
        // Nothing is left to undo: the session here is already gone.
    }
    if (m_onSignOut)
        m_onSignOut();
}

QString AuthManager::userMessage(const std::exception &error)
{
    if (const auto *api = dynamic_cast<const APIError *>(&error)) {
        if (api->kind() == APIError::Kind::badResponse && !api->message().isEmpty())
            return api->message();
    }
    return localizedDescription(error);
}

// Google and Apple

QCoro::Task<void> AuthManager::signInWithGoogle()
{
    const auto app = m_services.identity->defaultApp();
    if (!app || app->clientID.isEmpty()) {
        setErrorMessage(QStringLiteral("Google sign-in isn't configured yet."));
        co_return;
    }
    QWindow *window = presentingWindow();
    if (!window)
        co_return;
    const QPointer self(this);
    setBusy(true);
    setErrorMessage(std::nullopt);
    m_services.google->setConfiguration({app->clientID, app->clientSecret,
                                         app->googleAuthorizationEndpoint,
                                         app->googleTokenEndpoint});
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
    const QString rawNonce = randomNonce(32);
    AppleIDRequest request;
    request.requestedScopes = {AppleIDRequest::Scope::fullName, AppleIDRequest::Scope::email};
    request.nonce = sha256Hex(rawNonce);
    auto onSuccess = [self = QPointer(this)](const QString &identityToken, const QString &nonce,
                                             const std::optional<PersonNameComponents> &fullName,
                                             const std::optional<QString> &email) {
        TaskHandle::start([=](CancellationToken) -> QCoro::Task<void> {
            if (self)
                co_await self->completeAppleSignIn(identityToken, nonce, fullName, email);
        });
    };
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
    const IdentityUser user = co_await identity.signIn(std::move(credential));
    if (!self)
        co_return;
    const QString idToken = co_await identity.idToken(user, false);
    if (!self)
        co_return;
    if (!m_baseURL)
        throw APIError::noWallet();
    QJsonObject body{{QStringLiteral("idToken"), idToken}};
    if (!m_appAccountToken.isEmpty())
        body.insert(QStringLiteral("appAccountToken"), m_appAccountToken);
    if (email && !email->isEmpty())
        body.insert(QStringLiteral("email"), *email);
    if (fullName && !fullName->isEmpty())
        body.insert(QStringLiteral("fullName"), *fullName);
    const APIClient client(*m_baseURL);
    const auto reply = co_await client.send<AuthTokenResponse>(
        client.makeRequest("POST", QStringLiteral("/api/auth/firebase"), body));
    if (self)
        applyAuth(reply);
}

QWindow *AuthManager::presentingWindow()
{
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
    static_assert(size == 65);
    QString nonce;
    nonce.reserve(bytes.size());
    for (const char byte : bytes)
        nonce += QLatin1Char(alphabet[static_cast<unsigned char>(byte) % size]);
    return nonce;
}

QString AuthManager::sha256Hex(const QString &text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Account operations

QCoro::Task<void> AuthManager::refreshAccount()
{
    if (!m_baseURL || !m_token)
        co_return;
    const QPointer self(this);
    const APIClient client(*m_baseURL);
    const QString token = *m_token;
    const quint64 generation = m_sessionGeneration;
    // A refresh of a session that has ended, or of a manager that is gone, stops at once.
    const auto current = [&] { return self && generation == m_sessionGeneration; };
    if (!m_appAccountToken.isEmpty()) {
        const QString installation = m_appAccountToken;
        QString deviceName = co_await m_services.hostName();
        if (!current())
            co_return;
        if (deviceName.isEmpty())
            deviceName = QStringLiteral("Mac");
        const QJsonObject link{{QStringLiteral("appAccountToken"), installation},
                               {QStringLiteral("platform"), QStringLiteral("macOS")},
                               {QStringLiteral("deviceName"), deviceName}};
        try {
            co_await client.postNoContent(QStringLiteral("/api/auth/link"), link, token);
        } catch (const std::exception &) {
            // The profile is reloaded whether or not the link went through.
        }
        if (!current())
            co_return;
    }
    std::optional<AccountResponse> reply;
    const quint64 profileGeneration = m_profileGeneration;
    try {
        reply = co_await client.get<AccountResponse>(QStringLiteral("/api/account"), token);
    } catch (const std::exception &) {
        co_return;
    }
    if (!current() || profileGeneration != m_profileGeneration)
        co_return;
    setCurrentUser(reply->user);
    SessionStore::saveUser(reply->user);
}

QCoro::Task<void> AuthManager::loadDevices()
{
    if (!m_baseURL || !m_token || m_appAccountToken.isEmpty())
        co_return;
    const QPointer self(this);
    const quint64 generation = m_sessionGeneration;
    const QString token = *m_token;
    const APIClient client(*m_baseURL);
    std::optional<AccountDevicesResponse> reply;
    try {
        reply = co_await client.get<AccountDevicesResponse>(
            QStringLiteral("/api/account/devices?appAccountToken=") + m_appAccountToken, token);
    } catch (const std::exception &) {
        co_return;
    }
    if (!self || generation != m_sessionGeneration)
        co_return;
    m_devicesToken = token;
    setDevices(reply->devices);
    updateDevicesAreCurrent();
}

QCoro::Task<bool> AuthManager::removeDevice(QString deviceToken)
{
    if (!m_baseURL || !m_token)
        co_return false;
    const QPointer self(this);
    const QJsonObject body{{QStringLiteral("appAccountToken"), deviceToken}};
    std::optional<QString> failure;
    try {
        co_await APIClient(*m_baseURL)
            .postNoContent(QStringLiteral("/api/account/devices/remove"), body, *m_token);
    } catch (const std::exception &error) {
        failure = userMessage(error);
    }
    if (!self)
        co_return false;
    if (failure) {
        setErrorMessage(failure);
        co_return false;
    }
    co_await loadDevices();
    co_return true;
}

QCoro::Task<bool> AuthManager::deleteAccount()
{
    if (!m_baseURL || !m_token)
        co_return false;
    const QPointer self(this);
    setBusy(true);
    std::optional<QString> failure;
    try {
        co_await APIClient(*m_baseURL).del(QStringLiteral("/api/account"), *m_token);
    } catch (const std::exception &error) {
        failure = userMessage(error);
    }
    if (!self)
        co_return false;
    if (failure) {
        setErrorMessage(failure);
        setBusy(false);
        co_return false;
    }
    signOut();
    setBusy(false);
    co_return true;
}

QCoro::Task<bool> AuthManager::updateDisplayName(QString typed)
{
    const QString name = typed.trimmed();
    if (graphemeCount(name) < 2) {
        setErrorMessage(QStringLiteral("Name must be at least 2 characters."));
        co_return false;
    }
    if (!m_baseURL || !m_token)
        co_return false;
    const QPointer self(this);
    const quint64 generation = m_sessionGeneration;
    setBusy(true);
    setErrorMessage(std::nullopt);
    std::optional<AuthUserResponse> reply;
    std::optional<QString> failure;
    try {
        reply = co_await APIClient(*m_baseURL).updateProfile(*m_token, name);
    } catch (const std::exception &error) {
        failure = userMessage(error);
    }
    if (!self)
        co_return false;
    if (reply && generation != m_sessionGeneration)
        co_return finishForEndedSession();
    if (reply) {
        ++m_profileGeneration;
        setCurrentUser(reply->user);
        SessionStore::saveUser(reply->user);
    } else {
        setErrorMessage(failure);
    }
    setBusy(false);
    co_return reply.has_value();
}

QCoro::Task<void> AuthManager::requestAttachEmail(QString typed)
{
    const auto email = checkedEmail(typed);
    if (!email || !m_baseURL || !m_token)
        co_return;
    const QPointer self(this);
    setBusy(true);
    setErrorMessage(std::nullopt);
    const QJsonObject body{{QStringLiteral("email"), *email}};
    std::optional<QString> failure;
    try {
        co_await APIClient(*m_baseURL)
            .post<EmailRequestResponse>(QStringLiteral("/api/auth/email/attach/request"), body,
                                        *m_token);
    } catch (const std::exception &error) {
        failure = userMessage(error);
    }
    if (!self)
        co_return;
    if (failure) {
        setErrorMessage(failure);
    } else {
        setPendingAttachEmail(email);
        setAttachAwaitingCode(true);
    }
    setBusy(false);
}

QCoro::Task<bool> AuthManager::verifyAttachEmail(QString typed)
{
    if (!m_baseURL || !m_token || !m_pendingAttachEmail)
        co_return false;
    const QString code = Blanks::trimmed(typed);
    if (code.isEmpty())
        co_return false;
    const QPointer self(this);
    const quint64 generation = m_sessionGeneration;
    setBusy(true);
    setErrorMessage(std::nullopt);
    std::optional<AuthTokenResponse> reply;
    std::optional<QString> failure;
    try {
        reply =
            co_await APIClient(*m_baseURL).verifyEmailAttach(*m_token, *m_pendingAttachEmail, code);
    } catch (const std::exception &error) {
        failure = userMessage(error);
    }
    if (!self)
        co_return false;
    if (reply && generation != m_sessionGeneration)
        co_return finishForEndedSession();
    if (!reply) {
        setErrorMessage(failure);
        setBusy(false);
        co_return false;
    }
    // The same account under a new token: its device list stays its own.
    if (m_devicesToken == m_token)
        m_devicesToken = reply->token;
    m_token = reply->token;
    ++m_profileGeneration;
    setCurrentUser(reply->user);
    setAttachAwaitingCode(false);
    setPendingAttachEmail(std::nullopt);
    SessionStore::saveToken(reply->token);
    SessionStore::saveUser(reply->user);
    setBusy(false);
    co_return true;
}

// A reply for a session that was signed out (or replaced) meanwhile is not adopted: storing
// its token or profile would sign the old account back in behind the user's back.
bool AuthManager::finishForEndedSession()
{
    setBusy(false);
    return false;
}

void AuthManager::resetAttachEmail()
{
    resetCodeStep(CodeStep::attachEmail);
}

// Starters for QML

void AuthManager::startSendCode(const QString &email)
{
    TaskHandle::start([self = QPointer(this), email](CancellationToken) -> QCoro::Task<void> {
        if (self)
            co_await self->sendCode(email);
    });
}

void AuthManager::startVerifyCode(const QString &code)
{
    TaskHandle::start([self = QPointer(this), code](CancellationToken) -> QCoro::Task<void> {
        if (self)
            co_await self->verifyCode(code);
    });
}

void AuthManager::startSignInWithGoogle()
{
    TaskHandle::start([self = QPointer(this)](CancellationToken) -> QCoro::Task<void> {
        if (self)
            co_await self->signInWithGoogle();
    });
}

void AuthManager::startRefreshAccount()
{
    startBackgroundRefresh();
}

void AuthManager::startRefreshAccountAndDevices()
{
    TaskHandle::start([self = QPointer(this)](CancellationToken) -> QCoro::Task<void> {
        if (self)
            co_await self->refreshAccount();
        if (self)
            co_await self->loadDevices();
    });
}

void AuthManager::startRemoveDevice(const QString &deviceToken)
{
    TaskHandle::start([self = QPointer(this), deviceToken](CancellationToken) -> QCoro::Task<void> {
        if (!self)
            co_return;
        const bool removed = co_await self->removeDevice(deviceToken);
        if (self)
            emit self->removeDeviceFinished(deviceToken, removed);
    });
}

void AuthManager::startDeleteAccount()
{
    TaskHandle::start([self = QPointer(this)](CancellationToken) -> QCoro::Task<void> {
        if (!self)
            co_return;
        const bool deleted = co_await self->deleteAccount();
        if (self)
            emit self->deleteAccountFinished(deleted);
    });
}

void AuthManager::startUpdateDisplayName(const QString &name)
{
    TaskHandle::start([self = QPointer(this), name](CancellationToken) -> QCoro::Task<void> {
        if (!self)
            co_return;
        const bool updated = co_await self->updateDisplayName(name);
        if (self)
            emit self->updateDisplayNameFinished(updated);
    });
}

void AuthManager::startRequestAttachEmail(const QString &email)
{
    TaskHandle::start([self = QPointer(this), email](CancellationToken) -> QCoro::Task<void> {
        if (self)
            co_await self->requestAttachEmail(email);
    });
}

void AuthManager::startVerifyAttachEmail(const QString &code)
{
    TaskHandle::start([self = QPointer(this), code](CancellationToken) -> QCoro::Task<void> {
        if (!self)
            co_return;
        const bool attached = co_await self->verifyAttachEmail(code);
        if (self)
            emit self->verifyAttachEmailFinished(attached);
    });
}

// Published state

void AuthManager::setAuthenticated(bool value)
{
    assignPublished(this, m_isAuthenticated, value, &AuthManager::isAuthenticatedChanged);
}

void AuthManager::setCurrentUser(std::optional<AuthUserDTO> user)
{
    assignPublished(this, m_currentUser, std::move(user), &AuthManager::currentUserChanged);
}

void AuthManager::setBusy(bool value)
{
    assignPublished(this, m_isBusy, value, &AuthManager::isBusyChanged);
}

void AuthManager::setErrorMessage(std::optional<QString> message)
{
    assignPublished(this, m_errorMessage, std::move(message), &AuthManager::errorMessageChanged);
}

void AuthManager::setErrorMessageText(const QString &text)
{
    setErrorMessage(text.isEmpty() ? std::nullopt : std::optional<QString>(text));
}

void AuthManager::setAwaitingCode(bool value)
{
    assignPublished(this, m_awaitingCode, value, &AuthManager::awaitingCodeChanged);
}

void AuthManager::setPendingEmail(std::optional<QString> email)
{
    assignPublished(this, m_pendingEmail, std::move(email), &AuthManager::pendingEmailChanged);
}

void AuthManager::setAttachAwaitingCode(bool value)
{
    assignPublished(this, m_attachAwaitingCode, value, &AuthManager::attachAwaitingCodeChanged);
}

void AuthManager::setPendingAttachEmail(std::optional<QString> email)
{
    assignPublished(this, m_pendingAttachEmail, std::move(email),
                    &AuthManager::pendingAttachEmailChanged);
}

void AuthManager::setDevices(QList<DeviceDTO> devices)
{
    assignPublished(this, m_devices, std::move(devices), &AuthManager::devicesChanged);
}

void AuthManager::updateDevicesAreCurrent()
{
    const bool current = m_token.has_value() && m_devicesToken == m_token;
    assignPublished(this, m_devicesAreCurrent, current, &AuthManager::devicesAreCurrentChanged);
}

QVariant AuthManager::currentUserValue() const
{
    return m_currentUser ? QVariant::fromValue(*m_currentUser) : QVariant();
}

QVariantList AuthManager::deviceValues() const
{
    QVariantList values;
    values.reserve(m_devices.size());
    for (const DeviceDTO &device : m_devices)
        values.append(QVariant::fromValue(device));
    return values;
}
