#pragma once

#include "NetworkManagerInspector.h"
#include "PrivateBus.h"

#include <QProcess>

// python-dbusmock's NetworkManager (with tests/support/networkmanager_template.py) on a
// private bus, and what a test asks of it directly.
class NetworkManagerMock : public NetworkManagerInspector {
public:
    explicit NetworkManagerMock(PrivateBus &bus);
    ~NetworkManagerMock();
    NetworkManagerMock(const NetworkManagerMock &) = delete;
    NetworkManagerMock &operator=(const NetworkManagerMock &) = delete;

    // Starts the service and waits until it owns its name on the bus.
    bool start();
    // Ends the service, as when NetworkManager stops.
    void stop();

    void setState(const QDBusObjectPath &active, uint state) const;
    // Whether polkit refuses every change of the settings from now on.
    void refuseAuthorization(bool refused) const;
    // Fails every activation with the D-Bus error `name` and `message`; an empty name ends that.
    void failActivations(const QString &name, const QString &message) const;

private:
    PrivateBus &m_bus;
    QProcess m_service;
};
