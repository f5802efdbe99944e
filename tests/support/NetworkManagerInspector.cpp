/*
 * Reads and changes NetworkManager's profiles and active connections over a given bus. Every
 * request goes through call(), which sends a blocking method call to the NetworkManager service.
 * Each getter then casts the reply's first argument to the type it returns. No reply type is
 * checked, so a failed call gives whatever the cast makes of a missing argument rather than an
 * error.
 */
#include "NetworkManagerInspector.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>

namespace {

const QString settingsPath = QStringLiteral("/org/freedesktop/NetworkManager/Settings");
const QString settingsInterface = QStringLiteral("org.freedesktop.NetworkManager.Settings");
const QString profileInterface =
    QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection");

} // namespace

NetworkManagerInspector::NetworkManagerInspector(QDBusConnection bus)
    : m_bus(std::move(bus))
{
    // The nested settings type has to be known to the D-Bus type system before add() can send it
    // and before settings() and secrets() can read it back.
    qDBusRegisterMetaType<Settings>();
}

QDBusMessage NetworkManagerInspector::call(const QString &path, const QString &interface,
                                           const QString &method,
                                           const QVariantList &arguments) const
{
    QDBusMessage message =
        QDBusMessage::createMethodCall(NetworkManagerClient::service, path, interface, method);
    message.setArguments(arguments);
    // The call blocks until the daemon answers or the call fails. The message is returned as it
    // is, error replies included.
    return m_bus.call(message);
}

QVariant NetworkManagerInspector::property(const QString &path, const QString &interface,
                                           const QString &name) const
{
    const QDBusMessage reply = call(path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("Get"), {interface, name});
    // Properties.Get wraps the value in a D-Bus variant, which is unwrapped here so callers get
    // the plain value.
    return qdbus_cast<QDBusVariant>(reply.arguments().value(0)).variant();
}

QList<QDBusObjectPath> NetworkManagerInspector::profiles() const
{
    const QDBusMessage reply =
        call(settingsPath, settingsInterface, QStringLiteral("ListConnections"));
    return qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().value(0));
}

NetworkManagerInspector::Settings
NetworkManagerInspector::settings(const QDBusObjectPath &profile) const
{
    const QDBusMessage reply =
        call(profile.path(), profileInterface, QStringLiteral("GetSettings"));
    return qdbus_cast<Settings>(reply.arguments().value(0));
}

QVariantMap NetworkManagerInspector::secrets(const QDBusObjectPath &profile,
                                             const QString &setting) const
{
    const QDBusMessage reply =
        call(profile.path(), profileInterface, QStringLiteral("GetSecrets"), {setting});
    // GetSecrets answers in the same shape as GetSettings, a map from setting name to its keys.
    // Only the map for the setting asked about is kept, and it is empty when the reply holds no
    // such setting.
    return qdbus_cast<Settings>(reply.arguments().value(0)).value(setting);
}

QDBusObjectPath NetworkManagerInspector::add(const Settings &settings) const
{
    const QDBusMessage reply =
        call(settingsPath, settingsInterface, QStringLiteral("AddConnection"),
             {QVariant::fromValue(settings)});
    // The new profile's object path, which can be passed to settings(), secrets() or remove().
    return qdbus_cast<QDBusObjectPath>(reply.arguments().value(0));
}

void NetworkManagerInspector::remove(const QDBusObjectPath &profile) const
{
    // The reply is dropped, so a failed delete cannot be told from one that succeeded.
    call(profile.path(), profileInterface, QStringLiteral("Delete"));
}

QList<QDBusObjectPath> NetworkManagerInspector::activeConnections() const
{
    // The active connections are a property of the manager object rather than a method result, so
    // they are read through Properties.Get.
    return qdbus_cast<QList<QDBusObjectPath>>(property(NetworkManagerClient::managerPath,
                                                       NetworkManagerClient::managerInterface,
                                                       QStringLiteral("ActiveConnections")));
}

uint NetworkManagerInspector::state(const QDBusObjectPath &active) const
{
    // toUInt() yields 0 when the property could not be read.
    return property(active.path(), NetworkManagerClient::activeInterface, QStringLiteral("State"))
        .toUInt();
}
