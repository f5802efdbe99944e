#pragma once

#include "NetworkManagerError.h"

#include <QCoroTask>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QMap>
#include <QVariantMap>

// The calls the client makes to NetworkManager's D-Bus API (service
// "org.freedesktop.NetworkManager"), each failing with a DomainError: the VPN service's
// permission error when polkit or NetworkManager's permission check refuses,
// NetworkManagerError::notRunning() when nobody answers on the bus, else a NetworkManagerError
// that names what failed and carries NetworkManager's message.
class NetworkManagerClient {
public:
    // A connection profile as NetworkManager exchanges it: setting name to property map.
    using Settings = QMap<QString, QVariantMap>;

    struct Profile {
        QDBusObjectPath path;
        Settings settings;
    };

    struct ActiveConnection {
        QString uuid;
        uint state = 0;
    };

    // NetworkManager's active-connection states.
    enum ActiveState : uint { activating = 1, activated = 2, deactivating = 3, deactivated = 4 };

    static inline const QString service = QStringLiteral("org.freedesktop.NetworkManager");
    static inline const QString managerPath = QStringLiteral("/org/freedesktop/NetworkManager");
    static inline const QString managerInterface = service;
    static inline const QString activeInterface =
        QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");

    explicit NetworkManagerClient(QDBusConnection bus);

    const QDBusConnection &bus() const { return m_bus; }

    // Every profile the caller may see, with its settings (secrets left out).
    QCoro::Task<QList<Profile>> profiles() const;
    // Adds and saves a profile; polkit decides whether the caller may.
    QCoro::Task<QDBusObjectPath> add(Settings settings) const;
    // Replaces the profile's settings; secrets it does not name are kept.
    QCoro::Task<void> update(QDBusObjectPath profile, Settings settings) const;
    QCoro::Task<void> remove(QDBusObjectPath profile) const;

    // Returns the active connection that NetworkManager made for the profile.
    QCoro::Task<QDBusObjectPath> activate(QDBusObjectPath profile) const;
    QCoro::Task<void> deactivate(QDBusObjectPath active) const;
    QCoro::Task<QList<QDBusObjectPath>> activeConnections() const;
    QCoro::Task<ActiveConnection> activeConnection(QDBusObjectPath active) const;

private:
    // `failure` names what failed, for NetworkManager's other refusals.
    QCoro::Task<QDBusMessage> call(QDBusMessage message, NetworkManagerError::Code failure) const;

    QDBusConnection m_bus;
};
