#pragma once

#include "PrivateBus.h"
#include "platform/NetworkManagerClient.h"

#include <QDBusObjectPath>
#include <QProcess>

// python-dbusmock's NetworkManager (with tests/support/networkmanager_template.py) on a
// private bus, and what a test asks of it directly. Every call blocks until NetworkManager has
// answered; a test that waits for the client looks at the results afterwards.
class NetworkManagerMock {
public:
    using Settings = NetworkManagerClient::Settings;

    explicit NetworkManagerMock(PrivateBus &bus);
    ~NetworkManagerMock();
    NetworkManagerMock(const NetworkManagerMock &) = delete;
    NetworkManagerMock &operator=(const NetworkManagerMock &) = delete;

    // Starts the service and waits until it owns its name on the bus.
    bool start();
    // Ends the service, as when NetworkManager stops.
    void stop();

    QList<QDBusObjectPath> profiles() const;
    Settings settings(const QDBusObjectPath &profile) const;
    QVariantMap secrets(const QDBusObjectPath &profile, const QString &setting) const;
    QDBusObjectPath add(const Settings &settings) const;
    void remove(const QDBusObjectPath &profile) const;

    QList<QDBusObjectPath> activeConnections() const;
    uint state(const QDBusObjectPath &active) const;
    void setState(const QDBusObjectPath &active, uint state) const;

    // Whether polkit refuses every change of the settings from now on.
    void refuseAuthorization(bool refused) const;

private:
    QDBusMessage call(const QString &path, const QString &interface, const QString &method,
                      const QVariantList &arguments = {}) const;
    QVariant property(const QString &path, const QString &interface, const QString &name) const;

    PrivateBus &m_bus;
    QProcess m_service;
};
