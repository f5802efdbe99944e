#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>

// A D-Bus daemon of the test's own, started with the object and stopped with it, and this
// process's connection to it.
class PrivateBus {
public:
    // A session bus that starts no service of this machine and so knows only those the test puts
    // on it, or the bus that `configFile` describes.
    explicit PrivateBus(const QString &configFile = {});
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    bool isRunning() const { return connection().isConnected(); }
    const QString &address() const { return m_address; }
    QDBusConnection connection() const { return QDBusConnection(m_name); }

private:
    QProcess m_daemon;
    QString m_address;
    QString m_name;
};
