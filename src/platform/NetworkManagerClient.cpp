/*
 * Wraps NetworkManager's settings and manager D-Bus methods as coroutines over one bus connection.
 * Every public method builds a message with methodCall, appends its arguments and awaits call(),
 * which sends it asynchronously and turns an error reply into a thrown error: notRunning for a
 * missing service, the VPN permission error for a refusal, else a NetworkManagerError with the
 * method's failure code and the bus message. Replies are read from their first argument with
 * qdbus_cast. The constructor registers the container types with the D-Bus type system before any
 * of them is marshalled.
 */
#include "NetworkManagerClient.h"

#include "VPNError.h"

#include <QCoroDBusPendingCall>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusVariant>

namespace {

const QString settingsPath = QStringLiteral("/org/freedesktop/NetworkManager/Settings");
const QString settingsInterface = QStringLiteral("org.freedesktop.NetworkManager.Settings");
const QString profileInterface =
    QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

using Failure = NetworkManagerError::Code;

void registerTypes()
{
    // The static's initializer runs once per process, however many clients are built; without
    // these registrations QVariant::fromValue(settings) could not be marshalled as a map of maps,
    // nor could qdbus_cast read replies into these containers.
    static const bool registered = [] {
        qDBusRegisterMetaType<NetworkManagerClient::Settings>();
        qDBusRegisterMetaType<QMap<QString, QString>>();
        qDBusRegisterMetaType<QList<QVariantMap>>();
        qDBusRegisterMetaType<QList<QByteArray>>();
        qDBusRegisterMetaType<QList<uint>>();
        return true;
    }();
    Q_UNUSED(registered);
}

QDBusMessage methodCall(const QString &path, const QString &interface, const QString &method)
{
    return QDBusMessage::createMethodCall(NetworkManagerClient::service, path, interface, method);
}

// The three listed types mean the service or the bus itself did not answer; a name without an
// owner is caught in the default case by its error name.
bool isAbsent(const QDBusError &error)
{
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::NoServer:
    case QDBusError::Disconnected:
        return true;
    default:
        return error.name() == QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner");
    }
}

// The manager refuses activations with the first name, the settings service changes of
// profiles with the second.
bool isPermissionDenied(const QDBusError &error)
{
    return error.name() == QStringLiteral("org.freedesktop.NetworkManager.PermissionDenied") ||
           error.name() ==
               QStringLiteral("org.freedesktop.NetworkManager.Settings.PermissionDenied");
}

// A reply without arguments yields an empty QVariant, so the result is a default-constructed T,
// such as an empty list or path.
template<typename T> T firstArgument(const QDBusMessage &reply)
{
    return qdbus_cast<T>(reply.arguments().value(0));
}

} // namespace

NetworkManagerClient::NetworkManagerClient(QDBusConnection bus)
    : m_bus(std::move(bus))
{
    registerTypes();
}

QCoro::Task<QDBusMessage> NetworkManagerClient::call(QDBusMessage message,
                                                     NetworkManagerError::Code failure) const
{
    // Lets the service prompt the user for authorization instead of refusing at once; the message
    // is taken by value so the flag is set on this copy.
    message.setInteractiveAuthorizationAllowed(true);
    const QDBusPendingCall pending = m_bus.asyncCall(message);
    const QDBusMessage reply = co_await pending;
    if (reply.type() != QDBusMessage::ErrorMessage)
        co_return reply;
    const QDBusError error(reply);
    // Order matters: absence is checked first, then permission, and only other errors get the
    // failure code, e.g. a refused AddConnection throws the permission error, not saveFailed.
    if (isAbsent(error))
        throw NetworkManagerError::notRunning();
    if (isPermissionDenied(error))
        throw VPNError::permissionDenied();
    throw NetworkManagerError::make(failure, error.message());
}

QCoro::Task<QList<NetworkManagerClient::Profile>> NetworkManagerClient::profiles() const
{
    const QDBusMessage listed = co_await call(
        methodCall(settingsPath, settingsInterface, QStringLiteral("ListConnections")),
        Failure::readFailed);
    QList<Profile> profiles;
    // One GetSettings call per path, awaited one after another in ListConnections' order; the
    // first failure throws and no partial list is returned.
    for (const QDBusObjectPath &path : firstArgument<QList<QDBusObjectPath>>(listed)) {
        const QDBusMessage read =
            co_await call(methodCall(path.path(), profileInterface, QStringLiteral("GetSettings")),
                          Failure::readFailed);
        profiles << Profile{path, firstArgument<Settings>(read)};
    }
    co_return profiles;
}

QCoro::Task<QDBusObjectPath> NetworkManagerClient::add(Settings settings) const
{
    QDBusMessage message =
        methodCall(settingsPath, settingsInterface, QStringLiteral("AddConnection"));
    // Wrapped in a QVariant so the registered Settings type goes out as NetworkManager's nested
    // settings map.
    message << QVariant::fromValue(settings);
    const QDBusMessage reply = co_await call(message, Failure::saveFailed);
    co_return firstArgument<QDBusObjectPath>(reply);
}

QCoro::Task<void> NetworkManagerClient::update(QDBusObjectPath profile, Settings settings) const
{
    QDBusMessage message = methodCall(profile.path(), profileInterface, QStringLiteral("Update"));
    message << QVariant::fromValue(settings);
    co_await call(message, Failure::saveFailed);
}

QCoro::Task<void> NetworkManagerClient::remove(QDBusObjectPath profile) const
{
    co_await call(methodCall(profile.path(), profileInterface, QStringLiteral("Delete")),
                  Failure::removeFailed);
}

QCoro::Task<QDBusObjectPath> NetworkManagerClient::activate(QDBusObjectPath profile) const
{
    // The API reads "/" as no object, here for both the device and the specific object, so
    // NetworkManager picks them from the profile.
    const QDBusObjectPath none(QStringLiteral("/"));
    QDBusMessage message =
        methodCall(managerPath, managerInterface, QStringLiteral("ActivateConnection"));
    message << QVariant::fromValue(profile) << QVariant::fromValue(none)
            << QVariant::fromValue(none);
    const QDBusMessage reply = co_await call(message, Failure::startFailed);
    co_return firstArgument<QDBusObjectPath>(reply);
}

QCoro::Task<void> NetworkManagerClient::deactivate(QDBusObjectPath active) const
{
    QDBusMessage message =
        methodCall(managerPath, managerInterface, QStringLiteral("DeactivateConnection"));
    message << QVariant::fromValue(active);
    co_await call(message, Failure::stopFailed);
}

QCoro::Task<QList<QDBusObjectPath>> NetworkManagerClient::activeConnections() const
{
    QDBusMessage message = methodCall(managerPath, propertiesInterface, QStringLiteral("Get"));
    message << managerInterface << QStringLiteral("ActiveConnections");
    const QDBusMessage reply = co_await call(message, Failure::readFailed);
    // Properties.Get wraps the value in a variant, which is unwrapped first and then read as a
    // list of object paths.
    co_return qdbus_cast<QList<QDBusObjectPath>>(firstArgument<QDBusVariant>(reply).variant());
}

QCoro::Task<NetworkManagerClient::ActiveConnection>
NetworkManagerClient::activeConnection(QDBusObjectPath active) const
{
    QDBusMessage message = methodCall(active.path(), propertiesInterface, QStringLiteral("GetAll"));
    message << activeInterface;
    const QDBusMessage reply = co_await call(message, Failure::readFailed);
    const auto properties = firstArgument<QVariantMap>(reply);
    // Absent properties read as an empty uuid and state 0, which is none of the ActiveState
    // values.
    co_return ActiveConnection{properties.value(QStringLiteral("Uuid")).toString(),
                               properties.value(QStringLiteral("State")).toUInt()};
}
