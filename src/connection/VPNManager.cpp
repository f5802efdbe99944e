/*
 * Sits between the application and the system's VPN preferences, holding one tunnel-provider
 * configuration in m_manager once a load finds or creates it. Each coroutine keeps a QPointer to
 * itself and checks it after every await, throwing CancellationError when the manager is gone. A
 * concurrent load of the preferences is shared through m_pendingLoad. The status comes from
 * connection notifications and from refreshStatus, and setStatus hands every change to listeners
 * through a queued signal.
 */
#include "VPNManager.h"

#include "TunnelConfig.h"
#include "platform/VPNConnection.h"

namespace {

// Domain "VPNManager", code 1: thrown by connect when TunnelConfig::make refuses the session's
// keepalive.
DomainError encodingError()
{
    return DomainError(QStringLiteral("VPNManager"), 1,
                       QStringLiteral("failed to encode tunnel config"));
}

} // namespace

VPNManager::VPNManager(VPNPreferences &preferences, SystemExtensionManager &extensions,
                       QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_extensions(extensions)
{
    QObject::connect(&VPNStatusCenter::shared(), &VPNStatusCenter::statusDidChange, this,
                     &VPNManager::handleStatusNotification);
}

VPNManager::Status VPNManager::mapStatus(int platformStatus)
{
    // Reasserting also reads as connecting, and any value not listed reads as invalid.
    switch (platformStatus) {
    case VPNConnection::disconnected:
        return Status::disconnected;
    case VPNConnection::connecting:
    case VPNConnection::reasserting:
        return Status::connecting;
    case VPNConnection::connected:
        return Status::connected;
    case VPNConnection::disconnecting:
        return Status::disconnecting;
    default:
        return Status::invalid;
    }
}

QCoro::Task<std::shared_ptr<TunnelProviderManager>> VPNManager::loadOrCreateManager()
{
    // A copy: QCoro moves from an lvalue given to co_return, which would empty the member.
    if (m_manager)
        co_return std::shared_ptr(m_manager);
    const QPointer<VPNManager> self(this);
    const VPNPreferences::Managers loaded = co_await loadAllShared();
    if (!self)
        throw CancellationError();
    // Another caller may have set m_manager during the await; keeping that one means every caller
    // ends up with the same configuration object.
    if (!m_manager)
        m_manager = loaded.isEmpty() ? std::make_shared<TunnelProviderManager>() : loaded.first();
    co_return std::shared_ptr(m_manager);
}

QCoro::Task<void> VPNManager::refreshStatus()
{
    const QPointer<VPNManager> self(this);
    Status status = Status::disconnected;
    try {
        const auto manager = co_await loadOrCreateManager();
        status = mapStatus(manager->connection().status());
    } catch (const std::exception &) {
        // Unreadable preferences read as disconnected.
    }
    if (self)
        setStatus(status);
}

QCoro::Task<bool> VPNManager::hasSavedConfiguration()
{
    if (m_manager)
        co_return true;
    const QPointer<VPNManager> self(this);
    VPNPreferences::Managers loaded;
    try {
        loaded = co_await loadAllShared();
    } catch (const std::exception &) {
        // Unreadable preferences count as holding nothing.
    }
    if (!self)
        co_return false;
    // Same rule as in loadOrCreateManager: a configuration set during the await wins over the
    // loaded one.
    if (!m_manager && !loaded.isEmpty())
        m_manager = loaded.first();
    co_return m_manager != nullptr;
}

QCoro::Task<void> VPNManager::installProfile()
{
    // The preferences outlive this manager; what belongs to it is touched only while it exists.
    const QPointer<VPNManager> self(this);
    // A local reference, because the preferences outlive this object and are still used after
    // awaits that this object may not survive.
    VPNPreferences &preferences = m_preferences;
    co_await m_extensions.activate();
    if (!self)
        throw CancellationError();
    const VPNPreferences::Managers loaded = co_await loadAllShared();
    if (!self)
        throw CancellationError();
    if (loaded.isEmpty()) {
        auto bare = std::make_shared<TunnelProviderManager>();
        bare->protocolConfiguration =
            TunnelProviderProtocol{providerBundleIdentifier, configurationName, {}};
        bare->localizedDescription = configurationName;
        bare->isEnabled = true;
        co_await preferences.save(bare);
        co_await preferences.load(bare);
        if (!self)
            throw CancellationError();
        m_manager = bare;
    } else {
        m_manager = loaded.first();
    }
    // The status so far may be that of an unsaved configuration, which the system reports as
    // invalid; no notification tells of the one held now.
    co_await refreshStatus();
}

QCoro::Task<void> VPNManager::connect(Node node, WgConfig config, QString privateKey, bool onDemand)
{
    const QPointer<VPNManager> self(this);
    VPNPreferences &preferences = m_preferences;
    co_await m_extensions.activate();
    if (!self)
        throw CancellationError();
    const auto manager = co_await loadOrCreateManager();

    // Only an out-of-range keepalive makes this empty.
    const std::optional<TunnelConfig> tunnelConfig = TunnelConfig::make(privateKey, config);
    if (!tunnelConfig)
        throw encodingError();
    const QString tunnelConfigText = QString::fromUtf8(tunnelConfig->toJson());

    // Shown to the user as the node's location line followed by the host in parentheses; the
    // tunnel configuration travels as JSON text under the key "tunnelConfig".
    manager->protocolConfiguration = TunnelProviderProtocol{
        providerBundleIdentifier,
        node.locationLine() + QStringLiteral(" (") + config.host + u')',
        {{QStringLiteral("tunnelConfig"), tunnelConfigText}},
    };
    manager->localizedDescription = configurationName;
    manager->isEnabled = true;
    // On-demand uses one connect rule with default settings; turning it off also clears the rules.
    manager->onDemandRules =
        onDemand ? QList<OnDemandRuleConnect>{OnDemandRuleConnect{}} : QList<OnDemandRuleConnect>{};
    manager->isOnDemandEnabled = onDemand;

    co_await preferences.save(manager);
    co_await preferences.load(manager);
    if (!self)
        throw CancellationError();
    co_await manager->connection().startTunnel();
}

QCoro::Task<void> VPNManager::disconnect()
{
    VPNPreferences &preferences = m_preferences;
    std::shared_ptr<TunnelProviderManager> manager;
    try {
        manager = co_await loadOrCreateManager();
    } catch (const std::exception &) {
        co_return;
    }
    // Preferences are written only when on-demand was on, so a plain stop saves nothing.
    if (manager->isOnDemandEnabled) {
        manager->isOnDemandEnabled = false;
        try {
            co_await preferences.save(manager);
        } catch (const std::exception &) {
            // The tunnel is stopped all the same.
        }
    }
    // Not awaited: the status notifications report the tunnel going down.
    manager->connection().stopTunnel();
}

QCoro::Task<VPNPreferences::Managers> VPNManager::loadAllShared()
{
    // The first caller creates the outcome and starts runSharedLoad without waiting for it; later
    // callers find it in m_pendingLoad and wait on the same outcome.
    std::optional<SharedOutcome<VPNPreferences::Managers>> pending = m_pendingLoad;
    if (!pending) {
        pending.emplace();
        m_pendingLoad = pending;
        runSharedLoad(this, m_preferences, *pending);
    }
    co_return co_await pending->wait();
}

// Static, holding a QPointer, so it can finish and settle the outcome even after the manager is
// destroyed. It clears m_pendingLoad only while the manager exists, so the next load after it
// reads the preferences again.
QCoro::Task<void> VPNManager::runSharedLoad(QPointer<VPNManager> self, VPNPreferences &preferences,
                                            SharedOutcome<VPNPreferences::Managers> outcome)
{
    try {
        outcome.resolve(co_await preferences.loadAll());
    } catch (...) {
        outcome.reject(std::current_exception());
    }
    if (self)
        self->m_pendingLoad.reset();
}

// Any connection's notification counts; its status is read when the queued step runs.
void VPNManager::handleStatusNotification(QObject *object)
{
    // Notifications from objects that are not VPN connections are ignored.
    auto *connection = qobject_cast<VPNConnection *>(object);
    if (!connection)
        return;
    // The status is read on a later pass of the event loop; the QPointer skips the step when the
    // connection has been deleted by then.
    QMetaObject::invokeMethod(
        this,
        [this, connection = QPointer<VPNConnection>(connection)] {
            if (connection)
                setStatus(mapStatus(connection->status()));
        },
        Qt::QueuedConnection);
}

void VPNManager::setStatus(Status status)
{
    // A repeated status emits nothing, so duplicate notifications send no signal.
    if (m_status == status)
        return;
    m_status = status;
    // Queued, so listeners see the change only after the current call returns.
    QMetaObject::invokeMethod(
        this, [this, status] { emit statusChanged(status); }, Qt::QueuedConnection);
}
