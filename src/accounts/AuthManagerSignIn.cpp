// E-mail sign-in and the session of the account manager: the code sent and verified, a token
// reply adopted, a saved session restored, and sign-out.
#include "AuthManager.h"
#include "core/APIClient.h"
#include "core/Blanks.h"
#include "core/SessionStore.h"
#include "platform/Async.h"
#include "platform/Keychain.h"
#include "platform/UserDefaults.h"

#include <QFutureWatcher>
#include <QPointer>
#include <utility>

namespace {

const QString emailRefused = QStringLiteral("Enter a valid email address.");

} // namespace

std::optional<QString> AuthManager::normalisedEmail(const QString &typed)
{
    const QString email = typed.trimmed().toLower();
    if (!email.contains(QLatin1Char('@')) || !email.contains(QLatin1Char('.')))
        return std::nullopt;
    return email;
}

// Same test as normalisedEmail, but a refused address also sets the shared error message, so
// callers only need to return on none.
std::optional<QString> AuthManager::checkedEmail(const QString &typed)
{
    auto email = normalisedEmail(typed);
    if (!email)
        setErrorMessage(emailRefused);
    return email;
}

// Sends the address to the email request endpoint. Only when that succeeds does it store the
// address as pending and switch to the code step, which verifyCode needs. Without a valid address
// or a base URL it returns before touching the busy flag.
QCoro::Task<void> AuthManager::sendCode(QString typed)
{
    const auto email = checkedEmail(typed);
    if (!email || !m_baseURL)
        co_return;
    // The manager can be destroyed while the request is awaited. After resuming, the code touches
    // members only if this guard still points at it.
    const QPointer self(this);
    setBusy(true);
    setErrorMessage(std::nullopt);
    // The failure is kept and handled after the try, so the alive check below runs before any
    // member is touched.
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
    // Busy is cleared on both the success and the failure path.
    setBusy(false);
}

// Needs the address stored by a successful sendCode. A code that is empty once trimmed returns
// silently, with no error and no busy state.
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
    // The app account token is sent only when one is set; otherwise the field is left out of the
    // body.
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
    // Exactly one of these is set: the reply when send returned, the failure when it threw.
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

// Clears the code step of either the sign-in flow or the attach flow. Both paths also clear the
// error message.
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

// Bumping the generation makes any saved-session read still in flight stale, so
// startRestoreSession and takeSavedSessionRead will not let an older token replace this one. The
// token is stored before updateDevicesAreCurrent runs. The reply is then saved for the next
// launch.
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
    adoptSavedToken(SessionStore::loadToken());
}

// Prefers the read started by readSavedSessionAhead. A finished read is adopted at once. Otherwise
// a task waits for it and adopts it only if the manager still exists and its generation is
// unchanged. A sign-in or sign-out in the meantime therefore wins over the saved token.
void AuthManager::startRestoreSession()
{
    const QFuture<std::optional<QString>> read = takeSavedSessionRead();
    if (read.isFinished()) {
        adoptSavedToken(read.result());
        return;
    }
    TaskHandle::start([self = QPointer(this), generation = m_sessionGeneration,
                       read](CancellationToken) -> QCoro::Task<void> {
        QFutureWatcher<std::optional<QString>> watcher;
        // The awaitable is created before setFuture, so a finished signal emitted while the future
        // is being set is not missed.
        auto finished =
            Async::SignalOrCancel(&watcher, &QFutureWatcherBase::finished, CancellationToken());
        watcher.setFuture(read);
        co_await finished;
        if (self && self->m_sessionGeneration == generation)
            self->adoptSavedToken(read.result());
    });
}

// Starts the off-thread token read early and records the generation, so takeSavedSessionRead can
// tell whether it is still current.
QFuture<std::optional<QString>> AuthManager::readSavedSessionAhead()
{
    m_savedSessionAhead = SessionStore::loadTokenOffThread();
    m_savedSessionAheadGeneration = m_sessionGeneration;
    return *m_savedSessionAhead;
}

QFuture<std::optional<QString>> AuthManager::takeSavedSessionRead()
{
    // Exchanging with an empty optional hands out a read-ahead future at most once. A second call
    // always starts a fresh read.
    std::optional<QFuture<std::optional<QString>>> ahead = std::exchange(m_savedSessionAhead, {});
    // A sign-in or sign-out since the read began has saved or removed what it reads.
    if (ahead && m_savedSessionAheadGeneration == m_sessionGeneration)
        return *ahead;
    return SessionStore::loadTokenOffThread();
}

// With no saved token the manager stays signed out. Unlike applyAuth it writes nothing back to the
// store, and the user comes from the store as well.
void AuthManager::adoptSavedToken(std::optional<QString> saved)
{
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
    // Runs refreshAccount as a detached task. The guard skips it if the manager is gone before the
    // task runs.
    TaskHandle::start([self = QPointer(this)](CancellationToken) -> QCoro::Task<void> {
        if (self)
            co_await self->refreshAccount();
    });
}

void AuthManager::signOut()
{
    // Emitted while the token and user are still set, so listeners can still see the session that
    // is ending.
    emit signingOut();
    // Bumping the generation also stops a pending restore from signing the user back in.
    ++m_sessionGeneration;
    m_token.reset();
    updateDevicesAreCurrent();
    setCurrentUser(std::nullopt);
    setAuthenticated(false);
    setAwaitingCode(false);
    setPendingEmail(std::nullopt);
    // Local state and stored data are removed before any provider is signed out, so a provider
    // that throws cannot leave the session half cleared.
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

// Starters for QML

void AuthManager::startSendCode(const QString &email)
{
    // The string is captured by value so it outlives the QML call; the manager is checked again
    // when the task runs.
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
