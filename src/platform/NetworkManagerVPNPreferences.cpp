/*
 * Implements the VPN preferences store over NetworkManager profiles, holding one client, one
 * active-connection monitor that each connection shares, and the user name written into each
 * profile's permissions. loadAll() syncs the monitor before building managers so their connections
 * start with known statuses; save() creates or updates a profile, while load() and remove() act on
 * the saved profile found by the manager's identifier. connectionFor() caches one connection per
 * identifier, so managers for the same profile share it.
 */
#include "NetworkManagerVPNPreferences.h"

#include "Async.h"
#include "NetworkManagerProfile.h"
#include "NetworkManagerVPNConnection.h"
#include "VPNError.h"

#include <pwd.h>
#include <unistd.h>

NetworkManagerVPNPreferences::NetworkManagerVPNPreferences(QDBusConnection bus, QString userName)
    : m_client(std::move(bus))
    , m_monitor(m_client)
    , m_userName(std::move(userName))
{
}

QString NetworkManagerVPNPreferences::currentUserName()
{
    // Uses the effective user id; with no passwd entry the name is empty.
    const passwd *entry = ::getpwuid(::geteuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

QCoro::Task<VPNPreferences::Managers> NetworkManagerVPNPreferences::loadAll()
{
    const Async::Lifetime::Guard alive = m_lifetime.guard();
    co_await Async::yield(m_lifetime);
    // The statuses are known before any connection is handed out.
    co_await m_monitor.sync();
    alive.check();
    const auto profiles = co_await NetworkManagerProfile::applicationProfiles(m_client);
    alive.check();
    Managers managers;
    for (const auto &profile : profiles) {
        const QUuid identifier = NetworkManagerProfile::uuidOf(profile.settings);
        managers << std::make_shared<TunnelProviderManager>(
            identifier, NetworkManagerProfile::read(profile.settings), connectionFor(identifier));
    }
    co_return managers;
}

QCoro::Task<void> NetworkManagerVPNPreferences::save(std::shared_ptr<TunnelProviderManager> manager)
{
    const Async::Lifetime::Guard alive = m_lifetime.guard();
    co_await Async::yield(m_lifetime);
    // A manager never saved has a null identifier and gets a fresh uuid here; make() runs before
    // any bus call, so an invalid configuration throws without contacting NetworkManager.
    const QUuid identifier =
        manager->identifier().isNull() ? QUuid::createUuid() : manager->identifier();
    const NetworkManagerClient::Settings profile =
        NetworkManagerProfile::make(identifier, manager->settings(), m_userName);
    // Looked up by the manager's own identifier, not the new one: a null identifier finds nothing,
    // so a new manager goes to add() and is bound, while a saved one is updated in place and keeps
    // its binding.
    const auto saved = NetworkManagerProfile::find(
        co_await NetworkManagerProfile::applicationProfiles(m_client), manager->identifier());
    alive.check();
    if (saved) {
        co_await m_client.update(saved->path, profile);
        co_return;
    }
    co_await m_client.add(profile);
    alive.check();
    manager->bind(identifier, connectionFor(identifier));
}

QCoro::Task<void> NetworkManagerVPNPreferences::load(std::shared_ptr<TunnelProviderManager> manager)
{
    co_await Async::yield(m_lifetime);
    const NetworkManagerClient::Profile profile = co_await savedProfile(manager->identifier());
    manager->settings() = NetworkManagerProfile::read(profile.settings);
}

QCoro::Task<void>
NetworkManagerVPNPreferences::remove(std::shared_ptr<TunnelProviderManager> manager)
{
    const Async::Lifetime::Guard alive = m_lifetime.guard();
    co_await Async::yield(m_lifetime);
    const NetworkManagerClient::Profile profile = co_await savedProfile(manager->identifier());
    alive.check();
    co_await m_client.remove(profile.path);
}

QCoro::Task<NetworkManagerClient::Profile>
NetworkManagerVPNPreferences::savedProfile(QUuid identifier)
{
    auto profile = NetworkManagerProfile::find(
        co_await NetworkManagerProfile::applicationProfiles(m_client), identifier);
    if (!profile)
        throw VPNError::make(VPNError::Code::configurationInvalid,
                             QStringLiteral("The VPN configuration could not be found."));
    co_return std::move(*profile);
}

std::shared_ptr<VPNConnection> NetworkManagerVPNPreferences::connectionFor(const QUuid &identifier)
{
    // operator[] inserts an empty slot for a new identifier, filled once here; later calls return
    // the same connection.
    auto &connection = m_connections[identifier];
    if (!connection)
        connection = std::make_shared<NetworkManagerVPNConnection>(m_client, m_monitor, identifier);
    return connection;
}
