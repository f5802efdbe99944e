#include "NetworkManagerVPNConnection.h"

#include "Async.h"
#include "NetworkManagerProfile.h"
#include "VPNError.h"

#include <QPointer>

NetworkManagerVPNConnection::NetworkManagerVPNConnection(const NetworkManagerClient &client,
                                                         ActiveConnectionMonitor &monitor,
                                                         QUuid profile)
    : VPNConnection(monitor.statusOf(profile))
    , m_client(client)
    , m_monitor(monitor)
    , m_profile(profile)
{
    connect(&monitor, &ActiveConnectionMonitor::changed, this, [this](const QUuid &changed) {
        if (changed == m_profile)
            setStatus(m_monitor.statusOf(m_profile));
    });
}

QCoro::Task<void> NetworkManagerVPNConnection::startTunnel()
{
    const QPointer<NetworkManagerVPNConnection> self(this);
    co_await Async::yield();
    if (!self)
        throw CancellationError();
    const auto profile = NetworkManagerProfile::find(
        co_await NetworkManagerProfile::applicationProfiles(m_client), m_profile);
    if (!self)
        throw CancellationError();
    if (!profile)
        throw VPNError::make(VPNError::Code::configurationInvalid,
                             QStringLiteral("The VPN configuration could not be found."));
    co_await m_client.activate(profile->path);
}

void NetworkManagerVPNConnection::stopTunnel()
{
    deactivate();
}

// Works on copies: the connection may go away while NetworkManager answers. A start still on
// its way reaches NetworkManager before this reading of the active connections, so it is
// stopped too.
QCoro::Task<void> NetworkManagerVPNConnection::deactivate()
{
    const NetworkManagerClient &client = m_client;
    ActiveConnectionMonitor &monitor = m_monitor;
    const QUuid profile = m_profile;
    try {
        co_await monitor.sync();
    } catch (const std::exception &) {
        co_return; // no NetworkManager, no tunnel
    }
    for (const QDBusObjectPath &active : monitor.activeConnectionsOf(profile)) {
        try {
            co_await client.deactivate(active);
        } catch (const std::exception &) {
            // Already down, or NetworkManager has gone: either way nothing is left to stop.
        }
    }
}
