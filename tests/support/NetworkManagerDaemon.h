#pragma once

#include "PrivateBus.h"

#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <optional>

// The real NetworkManager, run in the foreground inside a network and mount namespace of its
// own, whose only device is a loopback, and on a system bus of its own whose socket lies in a
// temporary folder. Its configuration, state file and profile folder lie in that folder too:
// nothing of it reaches the machine's network, files or system bus. Making the namespaces
// needs root.
class NetworkManagerDaemon {
public:
    NetworkManagerDaemon();
    ~NetworkManagerDaemon();
    NetworkManagerDaemon(const NetworkManagerDaemon &) = delete;
    NetworkManagerDaemon &operator=(const NetworkManagerDaemon &) = delete;

    // Why NetworkManager cannot run here, or nothing when it can.
    static std::optional<QString> unavailableReason();
    // Whether the kernel makes WireGuard devices (tried in a namespace of its own).
    static bool kernelHasWireGuard();

    // Starts the daemon and waits until it owns its name on the bus; false when it did not.
    bool start();
    // Ends the daemon, as when NetworkManager stops; its namespace goes with it.
    void stop();

    // This process's connection to the daemon's bus.
    QDBusConnection connection() const { return m_bus->connection(); }
    // The network devices the daemon's namespace holds, by name.
    QStringList devices() const;
    // What the daemon has logged so far.
    QString log() const;

private:
    QString path(const QString &name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
    std::unique_ptr<PrivateBus> m_bus;
    QProcess m_daemon;
};
