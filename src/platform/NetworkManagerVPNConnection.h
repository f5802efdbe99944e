#pragma once

#include "ActiveConnectionMonitor.h"
#include "NetworkManagerClient.h"
#include "VPNConnection.h"

#include <QUuid>

// The connection of a saved NetworkManager profile: starting activates the profile as
// NetworkManager holds it, stopping deactivates it, and the status is that of the profile's
// active connection.
class NetworkManagerVPNConnection final : public VPNConnection {
    Q_OBJECT
public:
    NetworkManagerVPNConnection(const NetworkManagerClient &client,
                                ActiveConnectionMonitor &monitor, QUuid profile);

    QCoro::Task<void> startTunnel() override;
    void stopTunnel() override;

private:
    QCoro::Task<void> deactivate();

    const NetworkManagerClient &m_client;
    ActiveConnectionMonitor &m_monitor;
    QUuid m_profile;
};
