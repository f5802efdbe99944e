#include "NetworkManagerMock.h"

#include "TestSupport.h"

#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusVariant>

namespace {

const QString settingsPath = QStringLiteral("/org/freedesktop/NetworkManager/Settings");
const QString settingsInterface = QStringLiteral("org.freedesktop.NetworkManager.Settings");
const QString profileInterface =
    QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection");
const QString mockPath = QStringLiteral("/org/freedesktop");
const QString mockInterface = QStringLiteral("org.freedesktop.DBus.Mock");

} // namespace

NetworkManagerMock::NetworkManagerMock(PrivateBus &bus)
    : m_bus(bus)
{
    qDBusRegisterMetaType<Settings>();
}

NetworkManagerMock::~NetworkManagerMock()
{
    stop();
}

bool NetworkManagerMock::start()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_bus.address());
    m_service.setProcessEnvironment(environment);
    m_service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_service.start(QStringLiteral(HALVEX_DBUSMOCK_PYTHON),
                    {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"),
                     QStringLiteral(HALVEX_NETWORKMANAGER_TEMPLATE)});
    return Wait::until([this] {
        return m_service.state() != QProcess::NotRunning &&
               m_bus.connection().interface()->isServiceRegistered(NetworkManagerClient::service);
    });
}

void NetworkManagerMock::stop()
{
    if (m_service.state() == QProcess::NotRunning)
        return;
    m_service.terminate();
    m_service.waitForFinished();
}

QDBusMessage NetworkManagerMock::call(const QString &path, const QString &interface,
                                      const QString &method, const QVariantList &arguments) const
{
    QDBusMessage message =
        QDBusMessage::createMethodCall(NetworkManagerClient::service, path, interface, method);
    message.setArguments(arguments);
    return m_bus.connection().call(message);
}

QVariant NetworkManagerMock::property(const QString &path, const QString &interface,
                                      const QString &name) const
{
    const QDBusMessage reply = call(path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("Get"), {interface, name});
    return qdbus_cast<QDBusVariant>(reply.arguments().value(0)).variant();
}

QList<QDBusObjectPath> NetworkManagerMock::profiles() const
{
    const QDBusMessage reply =
        call(settingsPath, settingsInterface, QStringLiteral("ListConnections"));
    return qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().value(0));
}

NetworkManagerMock::Settings NetworkManagerMock::settings(const QDBusObjectPath &profile) const
{
    const QDBusMessage reply =
        call(profile.path(), profileInterface, QStringLiteral("GetSettings"));
    return qdbus_cast<Settings>(reply.arguments().value(0));
}

QVariantMap NetworkManagerMock::secrets(const QDBusObjectPath &profile,
                                        const QString &setting) const
{
    const QDBusMessage reply =
        call(profile.path(), profileInterface, QStringLiteral("GetSecrets"), {setting});
    return qdbus_cast<Settings>(reply.arguments().value(0)).value(setting);
}

QDBusObjectPath NetworkManagerMock::add(const Settings &settings) const
{
    const QDBusMessage reply =
        call(settingsPath, settingsInterface, QStringLiteral("AddConnection"),
             {QVariant::fromValue(settings)});
    return qdbus_cast<QDBusObjectPath>(reply.arguments().value(0));
}

void NetworkManagerMock::remove(const QDBusObjectPath &profile) const
{
    call(profile.path(), profileInterface, QStringLiteral("Delete"));
}

QList<QDBusObjectPath> NetworkManagerMock::activeConnections() const
{
    return qdbus_cast<QList<QDBusObjectPath>>(property(NetworkManagerClient::managerPath,
                                                       NetworkManagerClient::managerInterface,
                                                       QStringLiteral("ActiveConnections")));
}

uint NetworkManagerMock::state(const QDBusObjectPath &active) const
{
    return property(active.path(), NetworkManagerClient::activeInterface, QStringLiteral("State"))
        .toUInt();
}

void NetworkManagerMock::setState(const QDBusObjectPath &active, uint state) const
{
    call(mockPath, mockInterface, QStringLiteral("SetActiveConnectionState"),
         {QVariant::fromValue(active), state});
}

void NetworkManagerMock::refuseAuthorization(bool refused) const
{
    call(mockPath, mockInterface, QStringLiteral("SetAuthorizationRefused"), {refused});
}
