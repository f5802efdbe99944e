#pragma once

#include "NetworkManagerClient.h"

#include <QDBusServiceWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QUuid>

class QDBusMessage;

// Follows NetworkManager's active connections and their states, so that the tunnel status of
// any profile can be read at once: the state of the profile's newest active connection, and
// disconnected when it has none or NetworkManager is gone.
class ActiveConnectionMonitor final : public QObject {
    Q_OBJECT
public:
    explicit ActiveConnectionMonitor(const NetworkManagerClient &client, QObject *parent = nullptr);

    // A VPNConnection::Status value.
    int statusOf(const QUuid &profile) const;
    // The active connections of the profile that are known now.
    QList<QDBusObjectPath> activeConnectionsOf(const QUuid &profile) const;

    // Reads the list of active connections afresh, and each one not known yet; fails when
    // NetworkManager cannot be asked.
    QCoro::Task<void> sync();

signals:
    // The status of the profile may have changed.
    void changed(const QUuid &profile);

private:
    Q_SLOT void handlePropertiesChanged(const QDBusMessage &message);

    struct Entry {
        QUuid profile;
        uint state = 0;
        quint64 order = 0;
    };

    QCoro::Task<void> follow(QList<QDBusObjectPath> paths);
    QCoro::Task<void> read(QString path);
    void forgetAll();

    const NetworkManagerClient &m_client;
    QDBusServiceWatcher m_watcher;
    // The manager's list as last seen, and what is known of each entry.
    QSet<QString> m_listed;
    QHash<QString, Entry> m_entries;
    quint64 m_nextOrder = 0;
};
