#include "NetworkManagerDaemon.h"

#include "TestSupport.h"
#include "platform/NetworkManagerClient.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>

namespace {

constexpr int stopTimeoutMs = 5'000;

// The system bus's own policy, and NetworkManager's holes in it. No service directories: the
// bus starts nothing by itself.
const char *const busConfiguration = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <auth>EXTERNAL</auth>
  <listen>unix:path=%1</listen>
  <policy context="default">
    <allow user="*"/>
    <deny own="*"/>
    <deny send_type="method_call"/>
    <allow send_type="signal"/>
    <allow send_requested_reply="true" send_type="method_return"/>
    <allow send_requested_reply="true" send_type="error"/>
    <allow receive_type="method_call"/>
    <allow receive_type="method_return"/>
    <allow receive_type="error"/>
    <allow receive_type="signal"/>
    <allow send_destination="org.freedesktop.DBus" send_interface="org.freedesktop.DBus"/>
    <allow send_destination="org.freedesktop.DBus"
           send_interface="org.freedesktop.DBus.Introspectable"/>
    <allow send_destination="org.freedesktop.DBus"
           send_interface="org.freedesktop.DBus.Properties"/>
    <deny send_destination="org.freedesktop.DBus" send_interface="org.freedesktop.DBus"
          send_member="UpdateActivationEnvironment"/>
  </policy>
  <include>/usr/share/dbus-1/system.d/org.freedesktop.NetworkManager.conf</include>
</busconfig>
)";

// Profiles only from the keyfile folder, no profiles of its own making, nothing but WireGuard
// devices managed, and neither DNS, host name nor connectivity checks touched.
const char *const daemonConfiguration = R"([main]
plugins=keyfile
auth-polkit=false
no-auto-default=*
dns=none
rc-manager=unmanaged
systemd-resolved=false
hostname-mode=none

[keyfile]
path=%1
unmanaged-devices=except:type:wireguard

[connectivity]
enabled=false

[logging]
level=INFO
)";

// Makes the daemon's namespaces ready: the loopback up, and /run, /var/lib/NetworkManager and
// a /sys of this network namespace of their own.
const char *const namespaceSetUp = R"(set -e
ip link set lo up
mount -t tmpfs tmpfs /run
mount -t tmpfs tmpfs /var/lib/NetworkManager
mount -t sysfs sysfs /sys
)";

// Then the daemon itself, as the namespaces' first process.
const char *const daemonStart =
    R"(exec NetworkManager --debug --config="$1/NetworkManager.conf" --config-dir="$1/empty" \
    --system-config-dir="$1/empty" --intern-config="$1/intern.conf" \
    --state-file="$1/NetworkManager.state" --pid-file="$1/NetworkManager.pid"
)";

// The arguments of unshare that run `script` in a network and mount namespace of its own.
QStringList inNamespaces(const QString &script)
{
    return {QStringLiteral("--net"), QStringLiteral("--mount"), QStringLiteral("--"),
            QStringLiteral("sh"),    QStringLiteral("-c"),      script,
            QStringLiteral("sh")};
}

bool write(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// Runs a program to its end; its exit code, or -1 when it could not run.
int run(const QString &program, const QStringList &arguments, QString *output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    endWithTestProgram(process);
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (output)
        *output = QString::fromLocal8Bit(process.readAll()).trimmed();
    return process.exitCode();
}

} // namespace

NetworkManagerDaemon::NetworkManagerDaemon()
{
    QDir(m_folder.path()).mkdir(QStringLiteral("empty"));
    QDir(m_folder.path()).mkdir(QStringLiteral("profiles"));
    write(path(QStringLiteral("bus.conf")),
          QString::fromUtf8(busConfiguration).arg(path(QStringLiteral("system_bus_socket"))));
    write(path(QStringLiteral("NetworkManager.conf")),
          QString::fromUtf8(daemonConfiguration).arg(path(QStringLiteral("profiles"))));
    m_bus = std::make_unique<PrivateBus>(path(QStringLiteral("bus.conf")));
}

NetworkManagerDaemon::~NetworkManagerDaemon()
{
    stop();
}

std::optional<QString> NetworkManagerDaemon::unavailableReason()
{
    QString output;
    if (run(QStringLiteral("unshare"), inNamespaces(QString::fromUtf8(namespaceSetUp)), &output) !=
        0)
        return QStringLiteral("NetworkManager cannot run apart from this machine here: making "
                              "its network and mount namespaces needs root (") +
               output + u')';
    return std::nullopt;
}

bool NetworkManagerDaemon::kernelHasWireGuard()
{
    return run(QStringLiteral("unshare"),
               {QStringLiteral("--net"), QStringLiteral("ip"), QStringLiteral("link"),
                QStringLiteral("add"), QStringLiteral("wg0"), QStringLiteral("type"),
                QStringLiteral("wireguard")}) == 0;
}

bool NetworkManagerDaemon::start()
{
    if (!m_bus->isRunning())
        return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_bus->address());
    m_daemon.setProcessEnvironment(environment);
    m_daemon.setProcessChannelMode(QProcess::MergedChannels);
    m_daemon.setStandardOutputFile(path(QStringLiteral("daemon.log")), QIODevice::Append);
    endWithTestProgram(m_daemon);
    m_daemon.start(QStringLiteral("unshare"),
                   inNamespaces(QString::fromUtf8(namespaceSetUp) + QString::fromUtf8(daemonStart))
                       << m_folder.path());
    // NetworkManager takes its name before it has made its objects: it is ready once its
    // profiles can be listed.
    const QDBusMessage listing = QDBusMessage::createMethodCall(
        NetworkManagerClient::service, QStringLiteral("/org/freedesktop/NetworkManager/Settings"),
        QStringLiteral("org.freedesktop.NetworkManager.Settings"),
        QStringLiteral("ListConnections"));
    const auto ready = [&] {
        return connection().call(listing).type() == QDBusMessage::ReplyMessage;
    };
    Wait::until([&] { return m_daemon.state() == QProcess::NotRunning || ready(); });
    return m_daemon.state() != QProcess::NotRunning && ready();
}

void NetworkManagerDaemon::stop()
{
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(stopTimeoutMs)) {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    // The bus lets the name go once it has seen the daemon's connection close.
    Wait::until([this] {
        return !connection().interface()->isServiceRegistered(NetworkManagerClient::service);
    });
}

QStringList NetworkManagerDaemon::devices() const
{
    QString output;
    run(QStringLiteral("nsenter"),
        {QStringLiteral("--net=/proc/%1/ns/net").arg(m_daemon.processId()), QStringLiteral("ip"),
         QStringLiteral("-o"), QStringLiteral("link"), QStringLiteral("show")},
        &output);
    // "1: lo: <LOOPBACK,UP,LOWER_UP> mtu ..."
    QStringList names;
    for (const QString &line : output.split(u'\n', Qt::SkipEmptyParts))
        names << line.section(QStringLiteral(": "), 1, 1);
    return names;
}

QString NetworkManagerDaemon::log() const
{
    QFile file(path(QStringLiteral("daemon.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
