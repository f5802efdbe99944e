#pragma once

#include <QObject>
#include <QStringList>
#include <optional>

// In-process stand-in of the packet-tunnel extension. It reads the tunnel configuration the way
// the extension does, strictly, and reports the tunnel's progress like the system would: each
// step on a later turn of the event loop.
class PacketTunnel : public QObject {
    Q_OBJECT
public:
    // What the extension needs to bring a WireGuard tunnel up.
    struct Settings {
        QString privateKey;
        QStringList addresses;
        QStringList dns;
        QString serverPublicKey;
        QString host;
        quint16 port = 0;
        QStringList allowedIPs;
        quint16 persistentKeepalive = 0;
    };

    explicit PacketTunnel(QObject *parent = nullptr);

    // Reads the JSON text of a tunnel configuration: every key required and typed, the
    // keepalive an integer from 0 to 65535, the endpoint "host:port" split at its last colon
    // (an IPv6 host is not bracketed) with a port from 1 to 65535. Throws DecodingError.
    static Settings readSettings(const QString &tunnelConfigText);

    // A VPNConnection::Status value.
    int status() const { return m_status; }
    // The settings of the running tunnel, none once it has been stopped.
    const std::optional<Settings> &settings() const { return m_settings; }

    // Throws DecodingError, and changes nothing, when the configuration does not read.
    // Otherwise reports connecting, then connected.
    void start(const QString &tunnelConfigText);
    // Reports disconnecting, then disconnected; nothing when the tunnel is already down.
    void stop();

signals:
    void statusChanged(int status);

private:
    void runSteps(QList<int> steps);
    void scheduleStep(quint64 run, QList<int> steps);

    int m_status;
    std::optional<Settings> m_settings;
    quint64 m_run = 0;
};
