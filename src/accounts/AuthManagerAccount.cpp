// The account operations of the account manager for a signed-in user: the account and its
// devices, deletion, the display name and an attached e-mail address.
#include "AuthManager.h"
#include "core/APIClient.h"
#include "core/Blanks.h"
#include "core/SessionStore.h"
#include "platform/Async.h"

#include <QPointer>
#include <QTextBoundaryFinder>

namespace {

// User-perceived characters: one emoji, however many code points, counts as one.
int graphemeCount(const QString &text)
{
    // Walks grapheme boundaries from position 0. toNextBoundary returns the next position, or -1
    // at the end, so each step counts one cluster: "é" written as e plus a combining accent counts
    // 1, and an empty string counts 0.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// Runs `operation` on the manager after the calling one has returned, then hands its outcome to
// `finished`, unless the manager is gone by then.
template<typename Operation, typename Finished>
void startReporting(AuthManager *manager, Operation operation, Finished finished)
{
    // The manager is captured weakly, because the task runs later and the manager may be destroyed
    // while the operation awaits; finished runs only if it still exists afterwards.
    TaskHandle::start([self = QPointer(manager), operation = std::move(operation),
                       finished = std::move(finished)](CancellationToken) -> QCoro::Task<void> {
        if (!self)
            co_return;
        const bool succeeded = co_await operation(*self);
        if (self)
            finished(*self, succeeded);
    });
}

} // namespace

QCoro::Task<void> AuthManager::refreshAccount()
{
    // Without a backend address or a session token there is nothing to refresh; it returns quietly
    // and sets no error.
    if (!m_baseURL || !m_token)
        co_return;
    const QPointer self(this);
    const APIClient client(*m_baseURL);
    const QString token = *m_token;
    const quint64 generation = m_sessionGeneration;
    // A refresh of a session that has ended, or of a manager that is gone, stops at once.
    const auto current = [&] { return self && generation == m_sessionGeneration; };
    // The installation link is posted first, and only when an app account token is set.
    if (!m_appAccountToken.isEmpty()) {
        const QString installation = m_appAccountToken;
        // Awaiting the host name lets the session change meanwhile, so current() is checked right
        // after.
        QString deviceName = co_await m_services.hostName();
        if (!current())
            co_return;
        // An empty host name falls back to the fixed device name "Mac".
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
        // Checked again, because the link request awaited the network.
        if (!current())
            co_return;
    }
    std::optional<AccountResponse> reply;
    // Read before the GET: if updateDisplayName or verifyAttachEmail changes the profile while the
    // request is in flight, the counter moves and this older reply is dropped instead of
    // overwriting the newer profile.
    const quint64 profileGeneration = m_profileGeneration;
    try {
        reply = co_await client.get<AccountResponse>(QStringLiteral("/api/account"), token);
    } catch (const std::exception &) {
        // A failed GET leaves the current user and the saved copy unchanged and shows no message.
        co_return;
    }
    if (!current() || profileGeneration != m_profileGeneration)
        co_return;
    setCurrentUser(reply->user);
    SessionStore::saveUser(reply->user);
}

QCoro::Task<void> AuthManager::loadDevices()
{
    // Listing devices also needs the app account token, which is sent as the query value.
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
    // The token used for the fetch is recorded before updateDevicesAreCurrent runs, so it compares
    // this token with the session token.
    m_devicesToken = token;
    setDevices(reply->devices);
    updateDevicesAreCurrent();
}

QCoro::Task<bool> AuthManager::removeDevice(QString deviceToken)
{
    // Returns false without a message when not signed in.
    if (!m_baseURL || !m_token)
        co_return false;
    const QPointer self(this);
    // The device to remove is named in the body by its app account token.
    const QJsonObject body{{QStringLiteral("appAccountToken"), deviceToken}};
    std::optional<QString> failure;
    try {
        co_await APIClient(*m_baseURL)
            .postNoContent(QStringLiteral("/api/account/devices/remove"), body, *m_token);
    } catch (const std::exception &error) {
        failure = userMessage(error);
    }
    // With the manager gone nothing can be published, so it returns false.
    if (!self)
        co_return false;
    if (failure) {
        setErrorMessage(failure);
        co_return false;
    }
    // On success the list is reloaded from the backend rather than edited here. A failed reload
    // still returns true, because loadDevices swallows its errors.
    co_await loadDevices();
    co_return true;
}

QCoro::Task<bool> AuthManager::deleteAccount()
{
    if (!m_baseURL || !m_token)
        co_return false;
    const QPointer self(this);
    // Busy covers the whole deletion and is cleared on every path where the manager still exists.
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
    // A deleted account ends the session through signOut, which runs before busy is cleared.
    signOut();
    setBusy(false);
    co_return true;
}

QCoro::Task<bool> AuthManager::updateDisplayName(QString typed)
{
    const QString name = typed.trimmed();
    // The trimmed name needs at least two user-perceived characters: "A" or a single emoji is
    // refused with a message before any check of the session, while "Jo" passes.
    if (graphemeCount(name) < 2) {
        setErrorMessage(QStringLiteral("Name must be at least 2 characters."));
        co_return false;
    }
    if (!m_baseURL || !m_token)
        co_return false;
    const QPointer self(this);
    const quint64 generation = m_sessionGeneration;
    setBusy(true);
    // A message left from earlier is cleared as the request begins.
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
    // A reply that arrives after the session changed is not adopted, and the result is false. A
    // failure is still published even then, through the else branch.
    if (reply && generation != m_sessionGeneration)
        co_return finishForEndedSession();
    if (reply) {
        // Counting this change makes any refreshAccount already in flight drop its older profile.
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
    // checkedEmail publishes its own refusal for a bad address; a missing session returns quietly.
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
        // Only a successful request moves to the code step, keeping the address that
        // verifyAttachEmail will send with the code.
        setPendingAttachEmail(email);
        setAttachAwaitingCode(true);
    }
    setBusy(false);
}

QCoro::Task<bool> AuthManager::verifyAttachEmail(QString typed)
{
    // Needs the pending address from requestAttachEmail; without one, or with a code that is blank
    // after trimming, it returns false without a message.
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
    // Must follow the device-token check above, which compares against the old session token.
    m_token = reply->token;
    // The attach changes the profile, so a refresh begun earlier drops its reply.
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
    // Clears the busy flag the caller set, and publishes no error, because the reply belongs to no
    // current session.
    setBusy(false);
    return false;
}

void AuthManager::resetAttachEmail()
{
    resetCodeStep(CodeStep::attachEmail);
}

// Starters for QML

void AuthManager::startRefreshAccount()
{
    startBackgroundRefresh();
}

void AuthManager::startRefreshAccountAndDevices()
{
    // Runs the two steps one after the other in one task, checking the manager before each,
    // because it may be destroyed while the refresh awaits.
    TaskHandle::start([self = QPointer(this)](CancellationToken) -> QCoro::Task<void> {
        if (self)
            co_await self->refreshAccount();
        if (self)
            co_await self->loadDevices();
    });
}

void AuthManager::startRemoveDevice(const QString &deviceToken)
{
    // The device token is captured by value in both lambdas, so the finished signal names the
    // device this call was for.
    startReporting(
        this, [deviceToken](AuthManager &self) { return self.removeDevice(deviceToken); },
        [deviceToken](AuthManager &self, bool removed) {
            emit self.removeDeviceFinished(deviceToken, removed);
        });
}

void AuthManager::startDeleteAccount()
{
    startReporting(
        this, [](AuthManager &self) { return self.deleteAccount(); },
        [](AuthManager &self, bool deleted) { emit self.deleteAccountFinished(deleted); });
}

void AuthManager::startUpdateDisplayName(const QString &name)
{
    startReporting(
        this, [name](AuthManager &self) { return self.updateDisplayName(name); },
        [](AuthManager &self, bool updated) { emit self.updateDisplayNameFinished(updated); });
}

void AuthManager::startRequestAttachEmail(const QString &email)
{
    // Has no result signal: the outcome shows in the busy, error and attach-code properties.
    TaskHandle::start([self = QPointer(this), email](CancellationToken) -> QCoro::Task<void> {
        if (self)
            co_await self->requestAttachEmail(email);
    });
}

void AuthManager::startVerifyAttachEmail(const QString &code)
{
    startReporting(
        this, [code](AuthManager &self) { return self.verifyAttachEmail(code); },
        [](AuthManager &self, bool attached) { emit self.verifyAttachEmailFinished(attached); });
}
