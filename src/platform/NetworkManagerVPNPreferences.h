#pragma once

#include "ActiveConnectionMonitor.h"
#include "Async.h"
#include "NetworkManagerClient.h"
#include "VPNPreferences.h"

#include <QHash>

// The VPN preferences kept by NetworkManager: each configuration of the application is one
// WireGuard profile owned by the user (see NetworkManagerProfile). NetworkManager asks polkit
// before it adds a profile, so the first save of a configuration is where the system may ask
// the user; a refusal fails with VPNError::permissionDenied(). Without NetworkManager on the
// bus every operation fails with NetworkManagerError::notRunning(); NetworkManager's other
// failures are NetworkManagerErrors with its own words.
class NetworkManagerVPNPreferences final : public VPNPreferences {
public:
    explicit NetworkManagerVPNPreferences(QDBusConnection bus,
                                          QString userName = currentUserName());

    static QString currentUserName();

    QCoro::Task<Managers> loadAll() override;
    QCoro::Task<void> save(std::shared_ptr<TunnelProviderManager> manager) override;
    QCoro::Task<void> load(std::shared_ptr<TunnelProviderManager> manager) override;
    // Deletes the saved profile of the configuration; the object keeps its settings.
    QCoro::Task<void> remove(std::shared_ptr<TunnelProviderManager> manager);

private:
    QCoro::Task<NetworkManagerClient::Profile> savedProfile(QUuid identifier);
    std::shared_ptr<VPNConnection> connectionFor(const QUuid &identifier);

    NetworkManagerClient m_client;
    ActiveConnectionMonitor m_monitor;
    QString m_userName;
    QHash<QUuid, std::shared_ptr<VPNConnection>> m_connections;
    Async::Lifetime m_lifetime;
};
