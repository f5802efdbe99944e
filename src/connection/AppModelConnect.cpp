// The connect, switch and disconnect flow of the application model.
#include "AppModel.h"
#include "core/LocalizationManager.h"
#include "core/LocalizedText.h"
#include "core/SessionStore.h"
#include "platform/NetworkManagerError.h"
#include "platform/VPNError.h"
#include "platform/X25519KeyPair.h"

#include <QDebug>
#include <QPointer>
#include <chrono>

using namespace std::chrono_literals;

namespace {

// How long an attempt may stay initiating before runWatchdog clears the display and shows a
// timeout message.
constexpr auto watchdogDelay = 40s;
// Pause before connectWithRetry's one retry after a transient network error.
constexpr auto transientRetryDelay = 700ms;

QString localized(const char *english)
{
    return LocalizationManager::shared().translate(QString::fromUtf8(english));
}

// The backend is busy or the node refused: worth one immediate second try.
bool isRetryableRefusal(const std::exception &error)
{
    // Only a bad-response APIError with status 503 or 409 qualifies; other APIError kinds and all
    // other errors do not.
    const auto *api = dynamic_cast<const APIError *>(&error);
    return api && api->kind() == APIError::Kind::badResponse &&
           (api->status() == 503 || api->status() == 409);
}

// Rethrows a stored failure so that a rule taking std::exception can inspect it. failure must hold
// an exception, and one not derived from std::exception leaves this function uncaught.
template<typename Result>
Result inspect(const std::exception_ptr &failure, Result (*rule)(const std::exception &))
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return rule(error);
    }
}

// A failure of NetworkManager itself: `sentence` is the English key around its `message`.
struct NetworkManagerFailure {
    QString sentence;
    QString message;
};

std::optional<NetworkManagerFailure> networkManagerFailure(const std::exception &error)
{
    // Only a DomainError for which NetworkManagerError::sentence has a text counts; every other
    // error gives none.
    const auto *domain = dynamic_cast<const DomainError *>(&error);
    const std::optional<QString> sentence =
        domain ? NetworkManagerError::sentence(*domain) : std::nullopt;
    if (!sentence)
        return std::nullopt;
    return NetworkManagerFailure{*sentence, domain->localizedDescription()};
}

std::optional<QString> networkManagerText(const std::exception &error)
{
    const std::optional<NetworkManagerFailure> failure = networkManagerFailure(error);
    if (!failure)
        return std::nullopt;
    // The localized sentence with the error's own description filled in.
    return LocalizedText::filled(failure->sentence, failure->message);
}

// The user's text tells what NetworkManager did; the log keeps it, once, in English.
void logFailure(const std::exception &error)
{
    // Errors that are not NetworkManager failures are not logged here.
    if (const std::optional<NetworkManagerFailure> failure = networkManagerFailure(error))
        qWarning().noquote()
            << QStringLiteral("AppModel: connect failed: ") +
                   QString(failure->sentence).replace(QStringLiteral("%@"), failure->message);
}

// The backend session an attempt was given after it had been superseded or disconnected:
// nobody else knows of it, so it is ended here.
QCoro::Task<void> endSession(APIClient client, QString sessionId)
{
    try {
        co_await client.disconnect(sessionId);
    } catch (const std::exception &) {
        // The backend ends an unused session by itself.
    }
}

} // namespace

// Busy means a press should disconnect: the tunnel is up, an attempt is starting, or the tunnel is
// connecting or disconnecting.
bool AppModel::isBusy() const
{
    return m_connectionStatus == VPNManager::Status::connected || m_isInitiating ||
           isTransitioning();
}

void AppModel::toggleConnection()
{
    // Otherwise a connect with no node, so runConnectAttempt uses the active node or else the best
    // one.
    if (isBusy()) {
        startDisconnect();
        return;
    }
    beginConnect(std::nullopt);
}

void AppModel::selectNode(const Node &node)
{
    // Tapping the active node while busy disconnects. Any other node, or the same node while idle,
    // starts a connect, which becomes a switch if the tunnel is up.
    if (isBusy() && m_activeNode && m_activeNode->address == node.address) {
        startDisconnect();
        return;
    }
    beginConnect(node);
}

void AppModel::selectNode(const QString &address)
{
    const auto found = std::find_if(m_nodes.cbegin(), m_nodes.cend(),
                                    [&](const Node &node) { return node.address == address; });
    // The active node is also checked, for when it is no longer in the loaded list; an unknown
    // address does nothing.
    if (found != m_nodes.cend())
        selectNode(*found);
    else if (m_activeNode && m_activeNode->address == address)
        selectNode(*m_activeNode);
}

void AppModel::resetForSignOut()
{
    // The disconnect runs in the background, and the entered flag is cleared at once without
    // waiting for it.
    if (isBusy())
        startDisconnect();
    setHasEnteredApp(false);
}

void AppModel::startDisconnect()
{
    const QPointer<AppModel> self(this);
    // The returned handle is discarded; the QPointer lets the task end without effect if the model
    // is gone before it runs.
    TaskHandle::start([self](CancellationToken) -> QCoro::Task<void> {
        if (self)
            co_await self->disconnect();
    });
}

void AppModel::beginConnect(const std::optional<Node> &node)
{
    // The watchdog starts first, so the display shows connecting from the press on.
    beginInitiating();
    setConnectError(std::nullopt);
    // The previous attempt is cancelled and the generation bumped, so the old attempt's
    // resetIfCurrent no longer touches the new one's display. For example, when attempt 4 starts,
    // resetIfCurrent(3) in attempt 3 does nothing.
    m_connectTask.cancel();
    const qint64 generation = ++m_connectGeneration;
    const QPointer<AppModel> self(this);
    m_connectTask =
        TaskHandle::start([self, generation, node](CancellationToken token) -> QCoro::Task<void> {
            if (self)
                co_await self->runConnectAttempt(generation, node, token);
        });
}

void AppModel::beginInitiating()
{
    setIsInitiating(true);
    // A restart replaces the running watchdog, so the 40 s count begins again; beginConnect and
    // runConnectAttempt each do this.
    m_watchdogTask.cancel();
    const QPointer<AppModel> self(this);
    m_watchdogTask = TaskHandle::start([self](CancellationToken token) -> QCoro::Task<void> {
        if (self)
            co_await self->runWatchdog(token);
    });
}

QCoro::Task<void> AppModel::runWatchdog(CancellationToken token)
{
    const QPointer<AppModel> self(this);
    try {
        // A cancellation during the sleep ends the watchdog silently.
        co_await m_clock.sleep(watchdogDelay, token);
    } catch (const CancellationError &) {
        co_return;
    }
    if (!self || token.isCancelled())
        co_return;
    // The attempt itself runs on: it may still start the tunnel or fail with its own text.
    if (m_isInitiating && m_connectionStatus != VPNManager::Status::connected) {
        setIsInitiating(false);
        setIsSwitching(false);
        setConnectPhase(ConnectPhase::idle);
        // An error the attempt has already shown is kept rather than replaced by the timeout text.
        if (!m_connectError)
            setConnectError(localized("Couldn't establish the connection. Please try again."));
    }
}

void AppModel::resetIfCurrent(qint64 generation)
{
    // An attempt that stops after a newer one began leaves the newer one's display alone.
    if (generation == m_connectGeneration)
        resetConnectUI();
}

QCoro::Task<void> AppModel::runConnectAttempt(qint64 generation, std::optional<Node> node,
                                              CancellationToken token)
{
    const QPointer<AppModel> self(this);
    // Cancellation is checked again after each await that can take time, and the display is reset
    // on the way out only for the current generation.
    if (token.isCancelled()) {
        resetIfCurrent(generation);
        co_return;
    }
    const bool permitted = co_await ensureVPNPermission(token);
    // A refusal has already reset the display and set its error inside ensureVPNPermission.
    if (!self || !permitted)
        co_return;
    if (token.isCancelled()) {
        resetIfCurrent(generation);
        co_return;
    }

    // The node comes from one of three sources. An explicit choice disables failover; the active
    // node or the best listed node allow it. The flag goes into connectToNode's request.
    if (node) {
        m_allowFailoverForConnect = false;
    } else if (m_activeNode) {
        m_allowFailoverForConnect = true;
        node = m_activeNode;
    } else {
        setConnectPhase(ConnectPhase::selecting);
        // An empty list is loaded first; if that load fails, its error stays in loadError and
        // bestNode below finds nothing.
        if (m_nodes.isEmpty()) {
            co_await loadNodes(false);
            if (!self)
                co_return;
        }
        if (token.isCancelled()) {
            resetIfCurrent(generation);
            co_return;
        }
        node = bestNode();
        if (!node) {
            resetIfCurrent(generation);
            setConnectError(localized("No networks available yet. Pull down to refresh."));
            co_return;
        }
        m_allowFailoverForConnect = true;
    }

    // Decided before the new node becomes active: a tunnel that is up or in transition is torn
    // down first, and isSwitching keeps the display on connecting meanwhile.
    const bool switching = m_connectionStatus == VPNManager::Status::connected || isTransitioning();
    setActiveNode(node);
    if (switching) {
        setIsSwitching(true);
        setConnectPhase(ConnectPhase::establishing);
        co_await teardownForSwitch();
        if (!self)
            co_return;
    }
    if (token.isCancelled()) {
        resetIfCurrent(generation);
        co_return;
    }
    // Restarted here because the permission step cancels the watchdog, and the teardown may have
    // taken time.
    beginInitiating();
    setConnectPhase(ConnectPhase::establishing);
    co_await performConnect(generation, token);
}

QCoro::Task<bool> AppModel::ensureVPNPermission(CancellationToken token)
{
    const QPointer<AppModel> self(this);
    // A saved configuration means permission was given earlier, so nothing is asked.
    const bool hasConfiguration = co_await m_vpn->hasSavedConfiguration();
    if (!self)
        co_return false;
    if (hasConfiguration)
        co_return true;

    // No watchdog runs while the system asks the user.
    setConnectPhase(ConnectPhase::permission);
    m_watchdogTask.cancel();
    std::optional<QString> serviceText;
    try {
        co_await m_vpn->installProfile();
        if (!self)
            co_return false;
        co_return true;
    } catch (const std::exception &error) {
        // When the VPN service itself is missing or fails, there is nothing to allow: say so.
        serviceText = networkManagerText(error);
        logFailure(error);
    }
    if (!self)
        co_return false;
    // The display is reset, and the error is set only if the attempt was not cancelled meanwhile.
    resetConnectUI();
    if (!token.isCancelled())
        setConnectError(
            serviceText.value_or(localized("Allow VPN access for Halvex VPN to connect.")));
    co_return false;
}

QCoro::Task<void> AppModel::teardownForSwitch()
{
    // The old backend session is not ended: the new session's result replaces it.
    co_await m_vpn->disconnect();
}

QCoro::Task<void> AppModel::performConnect(qint64 generation, CancellationToken token)
{
    const QPointer<AppModel> self(this);
    // Reads the active node that runConnectAttempt has just set; a missing client or node ends
    // with a prompt to pick a network.
    const std::optional<APIClient> client = makeClient();
    const std::optional<Node> node = m_activeNode;
    if (!client || !node) {
        setConnectError(localized("Pick a network first."));
        resetIfCurrent(generation);
        co_return;
    }

    // The failure is stored and inspected outside the handler because C++ forbids co_await inside
    // a catch block.
    std::exception_ptr failure;
    try {
        co_await connectWithRetry(*client, *node, token);
        co_return;
    } catch (const std::exception &) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;

    // A 503 or 409 that outlasted connectWithRetry gets exactly one more direct try. If that fails
    // too, the message is generic rather than the backend's.
    if (inspect(failure, &isRetryableRefusal)) {
        if (token.isCancelled()) {
            resetIfCurrent(generation);
            co_return;
        }
        try {
            co_await connectToNode(*client, *node, token);
            co_return;
        } catch (const std::exception &) {
        }
        if (!self)
            co_return;
        resetIfCurrent(generation);
        if (!token.isCancelled())
            setConnectError(localized("Couldn't reach a VPN node right now. Please try again."));
        co_return;
    }

    // All other failures reset the current attempt's display, log NetworkManager failures and
    // become a friendly message; a cancelled attempt shows none.
    resetIfCurrent(generation);
    inspect(failure, &logFailure);
    if (!token.isCancelled())
        setConnectError(inspect(failure, &AppModel::friendlyMessage));
}

// At most two calls: one retry after 700 ms, only for transient URL errors; any other error, or a
// cancellation, is rethrown as is.
QCoro::Task<void> AppModel::connectWithRetry(APIClient client, Node node, CancellationToken token)
{
    const QPointer<AppModel> self(this);
    try {
        co_await connectToNode(client, node, token);
        co_return;
    } catch (const std::exception &error) {
        if (!self || !isTransientNetworkError(error) || token.isCancelled())
            throw;
    }
    co_await m_clock.sleep(transientRetryDelay, token);
    if (!self || token.isCancelled())
        throw CancellationError();
    co_await connectToNode(client, node, token);
}

QCoro::Task<void> AppModel::connectToNode(APIClient client, Node node, CancellationToken token)
{
    const QPointer<AppModel> self(this);
    // Snapshot for applySession, which compares it after starting the tunnel to spot a disconnect
    // that came in meanwhile.
    const quint64 disconnectsBefore = m_disconnectCount;
    // A fresh key pair for each call, so a retry sends a new public key.
    const X25519KeyPair keys;
    QString privateKey = keys.privateKeyBase64();

    // The VPN configuration loads while the backend works, so the tunnel start finds it ready.
    TaskHandle preparation = TaskHandle::start([self](CancellationToken) -> QCoro::Task<void> {
        if (self)
            co_await self->prepareTunnel();
    });

    const APIClient::ConnectRequest request{node.address, keys.publicKeyBase64(),
                                            m_allowFailoverForConnect,
                                            SessionStore::appAccountTokenText()};
    std::optional<ConnectResponse> response;
    std::exception_ptr failure;
    try {
        response = co_await client.connect(request, SessionStore::loadToken(), token);
    } catch (const std::exception &) {
        failure = std::current_exception();
    }
    // The preparation is cancelled on failure, but it is awaited in every case before going on.
    if (failure)
        preparation.cancel();
    co_await preparation.waitFinished();
    // A reply that arrives after the model is gone becomes a cancellation, and its session is not
    // ended here.
    if (!failure && !self)
        failure = std::make_exception_ptr(CancellationError());
    // Superseded or disconnected while the reply was on its way: the attempt takes in nothing.
    if (!failure && token.isCancelled()) {
        // response is present here because no failure was recorded.
        co_await endSession(client, response->sessionId);
        failure = std::make_exception_ptr(CancellationError());
    }
    if (!failure) {
        try {
            co_await applySession(*response, node, privateKey, disconnectsBefore);
        } catch (const std::exception &) {
            failure = std::current_exception();
        }
    }
    // Reached on every path, success or failure, before any rethrow.
    X25519KeyPair::wipe(privateKey);
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<void> AppModel::prepareTunnel()
{
    try {
        co_await m_vpn->loadOrCreateManager();
    } catch (const std::exception &) {
        // The tunnel start loads the configuration again.
    }
}

QCoro::Task<void> AppModel::applySession(ConnectResponse response, Node requested,
                                         QString privateKey, quint64 disconnectsBefore)
{
    const QPointer<AppModel> self(this);
    setConnectPhase(ConnectPhase::establishing);
    // Stored before the tunnel starts, so a disconnect during the tunnel start takes this session
    // and ends it on the backend.
    m_sessionId = response.sessionId;

    const auto listed = std::find_if(m_nodes.cbegin(), m_nodes.cend(), [&](const Node &candidate) {
        return candidate.address == response.nodeAddress;
    });
    // The backend may name another node. The listed record is preferred; if the named address is
    // not listed, the requested node is used.
    const Node used = listed != m_nodes.cend() ? *listed : requested;
    // A session served from another node makes that node the active one.
    if (used.address != requested.address)
        setActiveNode(used);

    co_await m_vpn->connect(used, response.wgConfig, privateKey, m_settings->onDemandEnabled());
    if (!self)
        co_return;
    // The user disconnected while the tunnel was being started: the disconnect wins.
    if (m_disconnectCount != disconnectsBefore) {
        co_await m_vpn->disconnect();
        co_return;
    }
    // Set only after the tunnel started with no disconnect in between.
    m_intendedConnected = true;
}

void AppModel::handleVPNStatus(VPNManager::Status status)
{
    // The raw status is stored first; the cases below only clear the connect display.
    setConnectionStatus(status);
    switch (status) {
    // Connected ends the attempt's display, a switch's included.
    case VPNManager::Status::connected:
        setIsSwitching(false);
        resetConnectUI();
        break;
    case VPNManager::Status::connecting:
    case VPNManager::Status::disconnecting:
    case VPNManager::Status::invalid:
        // A switch keeps its display through the old tunnel's teardown until connected.
        if (!m_isSwitching)
            resetConnectUI();
        break;
    // Disconnected leaves the display alone; the attempt or its watchdog resets it.
    case VPNManager::Status::disconnected:
        break;
    }
}

void AppModel::resetConnectUI()
{
    setIsInitiating(false);
    setIsSwitching(false);
    setConnectPhase(ConnectPhase::idle);
    // The watchdog is cancelled and its handle dropped; m_connectTask is left running.
    m_watchdogTask.cancel();
    m_watchdogTask = {};
}

QCoro::Task<void> AppModel::disconnect()
{
    const QPointer<AppModel> self(this);
    // The counter changes first, so an applySession in flight sees it and takes the tunnel down
    // again.
    ++m_disconnectCount;
    m_intendedConnected = false;
    m_connectTask.cancel();
    m_connectTask = {};
    resetConnectUI();
    m_healingTask.cancel();
    m_healingTask = {};
    setConnectError(std::nullopt);
    // The session is taken now, so an attempt that applies meanwhile keeps its own.
    const std::optional<QString> session = std::exchange(m_sessionId, std::nullopt);

    co_await m_vpn->disconnect();
    if (!self)
        co_return;
    const std::optional<APIClient> client = makeClient();
    if (client && session) {
        try {
            co_await client->disconnect(*session);
        } catch (const std::exception &) {
            // The tunnel is down; the backend ends the session by itself.
        }
        if (!self)
            co_return;
    }
    // Cleared only if the field holds the id taken above; a different session stored meanwhile
    // stays.
    if (m_sessionId == session)
        m_sessionId.reset();
}

QString AppModel::friendlyMessage(const std::exception &error)
{
    // A no-wallet error gets a service-unavailable text. Otherwise the backend's own message is
    // shown, unless it is empty or contains "connection failed" in any case, which gets a generic
    // text.
    if (const auto *api = dynamic_cast<const APIError *>(&error)) {
        if (api->kind() == APIError::Kind::noWallet)
            return localized("The VPN service is temporarily unavailable. Please try again later.");
        if (!api->message().isEmpty() &&
            !api->message().toLower().contains(QLatin1String("connection failed")))
            return api->message();
        return localized("Couldn't reach a VPN node right now. Please try again.");
    }
    // A cancellation gives an empty string.
    if (dynamic_cast<const CancellationError *>(&error))
        return QString();
    // NetworkManager failures are matched before the VPN-domain check, so they keep their own
    // text.
    if (std::optional<QString> text = networkManagerText(error))
        return *text;
    if (const auto *domain = dynamic_cast<const DomainError *>(&error);
        domain && domain->domain() == VPNError::domain)
        return localized("Allow VPN access for Halvex VPN in the permission prompt to connect.");
    // Only the timeout code and the two offline codes have their own text; every other URL error
    // falls through to the generic message.
    if (const auto *url = dynamic_cast<const URLError *>(&error)) {
        switch (url->code()) {
        case URLError::Code::timedOut:
            return localized("The connection timed out. Please try again.");
        case URLError::Code::notConnectedToInternet:
        case URLError::Code::networkConnectionLost:
            return localized("You appear to be offline. Check your connection and try again.");
        default:
            break;
        }
    }
    return localized("Couldn't establish the connection. Please try again.");
}

bool AppModel::isTransientNetworkError(const std::exception &error)
{
    // Only these five URL codes count as transient. A timeout is not among them, so
    // connectWithRetry does not retry a timed-out connect.
    const auto *url = dynamic_cast<const URLError *>(&error);
    if (!url)
        return false;
    switch (url->code()) {
    case URLError::Code::networkConnectionLost:
    case URLError::Code::notConnectedToInternet:
    case URLError::Code::cannotConnectToHost:
    case URLError::Code::cannotFindHost:
    case URLError::Code::dnsLookupFailed:
        return true;
    default:
        return false;
    }
}
