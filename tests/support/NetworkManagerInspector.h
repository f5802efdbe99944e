#pragma once

#include "platform/NetworkManagerClient.h"

#include <QDBusConnection>
#include <QDBusObjectPath>

// What a test asks of NetworkManager directly, beside the client under test. Every call blocks
// until NetworkManager has answered; a test that waits for the client looks at the results
// afterwards.
class NetworkManagerInspector {
public:
    using Settings = NetworkManagerClient::Settings;

    explicit NetworkManagerInspector(QDBusConnection bus);

    QList<QDBusObjectPath> profiles() const;
    Settings settings(const QDBusObjectPath &profile) const;
    QVariantMap secrets(const QDBusObjectPath &profile, const QString &setting) const;
    QDBusObjectPath add(const Settings &settings) const;
    void remove(const QDBusObjectPath &profile) const;

    QList<QDBusObjectPath> activeConnections() const;
    uint state(const QDBusObjectPath &active) const;

protected:
    QDBusMessage call(const QString &path, const QString &interface, const QString &method,
                      const QVariantList &arguments = {}) const;

private:
    QVariant property(const QString &path, const QString &interface, const QString &name) const;

    QDBusConnection m_bus;
};
