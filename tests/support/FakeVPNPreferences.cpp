/*
 * Plays the system's VPN preferences as an in-memory store of Saved entries. Each entry's
 * connection is kept in m_connections by identifier, so loadAll, save and addSaved hand out the
 * same FakeVPNConnection for the same configuration. Every asynchronous call first yields or
 * waits, so its result arrives on a later turn of the event loop, and then throws the failure the
 * test has set for it. Saving a manager that is not yet stored asks the scripted prompt; only a
 * yes creates an entry and binds the manager to it.
 */
#include "FakeVPNPreferences.h"

#include "platform/Async.h"
#include "platform/VPNError.h"

#include <QCoroSignal>

QCoro::Task<bool> ScriptedPermissionPrompt::requestPermission(QString configurationName)
{
    // The name is recorded before the yield, so askedFor already shows the question while the
    // answer is still pending.
    askedFor << configurationName;
    co_await Async::yield();
    co_return bool(answer);
}

FakeVPNConnection::FakeVPNConnection(int status)
    : VPNConnection(status)
{
}

QCoro::Task<void> FakeVPNConnection::startTunnel()
{
    ++startCount;
    lastCallWasStart = true;
    // The count and the last-call flag change before the refusal is thrown, so a refused start
    // still counts as a start.
    if (startRefusal)
        throw *startRefusal;
    co_return;
}

void FakeVPNConnection::stopTunnel()
{
    ++stopCount;
    lastCallWasStart = false;
}

TunnelProviderSettings FakeVPNPreferences::bareSettings()
{
    TunnelProviderSettings settings;
    settings.protocolConfiguration = TunnelProviderProtocol{
        QStringLiteral("com.qz.halvex.PacketTunnelSysExt"), QStringLiteral("Halvex VPN"), {}};
    settings.localizedDescription = QStringLiteral("Halvex VPN");
    settings.isEnabled = true;
    return settings;
}

FakeVPNConnection &FakeVPNPreferences::addSaved(const TunnelProviderSettings &settings, int status)
{
    // Every call makes a fresh identifier, so two calls with the same settings store two separate
    // entries.
    const QUuid identifier = QUuid::createUuid();
    store << Saved{identifier, settings};
    // The status takes effect only when the identifier has no connection yet, which always holds
    // for a new UUID.
    return *connectionFor(identifier, status);
}

FakeVPNConnection *FakeVPNPreferences::connection(const QUuid &identifier) const
{
    return m_connections.value(identifier).get();
}

QCoro::Task<VPNPreferences::Managers> FakeVPNPreferences::loadAll()
{
    ++loadAllCount;
    // A held load counts itself in heldLoads while it waits for loadsReleased. releaseLoads clears
    // holdLoads before emitting, so loads started after the release do not wait.
    if (holdLoads) {
        ++heldLoads;
        co_await qCoro(this, &FakeVPNPreferences::loadsReleased);
        --heldLoads;
    } else {
        co_await Async::yield();
    }
    // The failure is checked after the wait, so a failure set while a load is held still applies
    // to it.
    if (loadAllFailure)
        throw *loadAllFailure;
    Managers managers;
    // The managers are built afresh on every call, but their connections come from connectionFor,
    // so the same identifier always gets the same connection object.
    for (const Saved &saved : std::as_const(store))
        managers << std::make_shared<TunnelProviderManager>(saved.identifier, saved.settings,
                                                            connectionFor(saved.identifier));
    co_return managers;
}

void FakeVPNPreferences::releaseLoads()
{
    holdLoads = false;
    emit loadsReleased();
}

QCoro::Task<void> FakeVPNPreferences::save(std::shared_ptr<TunnelProviderManager> manager)
{
    co_await Async::yield();
    if (saveFailure)
        throw *saveFailure;
    // A manager already in the store is updated in place without a question. find never matches a
    // null identifier, so an unsaved manager always goes to the permission path.
    if (Saved *saved = find(manager->identifier())) {
        saved->settings = manager->settings();
    } else {
        // A refusal throws before anything is stored, which leaves store, saves and the manager's
        // binding unchanged.
        if (!co_await permission.requestPermission(manager->localizedDescription))
            throw VPNError::permissionDenied();
        const QUuid identifier = QUuid::createUuid();
        store << Saved{identifier, manager->settings()};
        manager->bind(identifier, connectionFor(identifier));
    }
    // This is reached only when nothing threw, which is why saves lists successful saves only.
    saves << manager->settings();
}

QCoro::Task<void> FakeVPNPreferences::load(std::shared_ptr<TunnelProviderManager> manager)
{
    ++loadCount;
    co_await Async::yield();
    if (loadFailure)
        throw *loadFailure;
    const Saved *saved = find(manager->identifier());
    if (!saved)
        throw VPNError::make(VPNError::Code::configurationInvalid,
                             QStringLiteral("The VPN configuration could not be found."));
    // The stored settings overwrite the manager's, and any unsaved change on it is lost.
    manager->settings() = saved->settings;
}

FakeVPNPreferences::Saved *FakeVPNPreferences::find(const QUuid &identifier)
{
    for (Saved &saved : store) {
        if (!identifier.isNull() && saved.identifier == identifier)
            return &saved;
    }
    return nullptr;
}

std::shared_ptr<FakeVPNConnection> FakeVPNPreferences::connectionFor(const QUuid &identifier,
                                                                     int status)
{
    // operator[] inserts an empty pointer for an identifier it has not seen, and the next line
    // fills it in. The status argument therefore matters only on the first call for an identifier.
    auto &connection = m_connections[identifier];
    if (!connection)
        connection = std::make_shared<FakeVPNConnection>(status);
    return connection;
}
