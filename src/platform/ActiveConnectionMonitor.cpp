/*
 * Keeps a table of NetworkManager's active connections keyed by object path. The manager's
 * ActiveConnections list, arriving through sync or a signal, drives follow, which drops entries
 * that have left and reads new ones one at a time through read. A State change updates an entry
 * already in the table. A change of the service's owner clears everything. Each change emits
 * changed for the profile concerned, and statusOf answers from the entry with the highest order.
 */
#include "ActiveConnectionMonitor.h"

#include "VPNConnection.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QPointer>

namespace {

// NetworkManager's active-connection state as a VPNConnection::Status value.
int statusFor(uint activeState)
{
    switch (activeState) {
    case NetworkManagerClient::activating:
        return VPNConnection::connecting;
    case NetworkManagerClient::activated:
        return VPNConnection::connected;
    case NetworkManagerClient::deactivating:
        return VPNConnection::disconnecting;
    case NetworkManagerClient::deactivated:
        return VPNConnection::disconnected;
    default:
        return VPNConnection::invalid;
    }
}

} // namespace

ActiveConnectionMonitor::ActiveConnectionMonitor(const NetworkManagerClient &client,
                                                 QObject *parent)
    : QObject(parent)
    , m_client(client)
    , m_watcher(NetworkManagerClient::service, client.bus(),
                QDBusServiceWatcher::WatchForOwnerChange)
{
    QDBusConnection bus = client.bus();
    // The empty object path matches every object of the service, so the manager's and each active
    // connection's PropertiesChanged reach this one slot.
    bus.connect(
        NetworkManagerClient::service, QString(), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"), this, SLOT(handlePropertiesChanged(QDBusMessage)));
    // Active connections do not outlive the NetworkManager that made them.
    connect(&m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            &ActiveConnectionMonitor::forgetAll);
}

// Example: a profile with a deactivating entry of order 3 and an activating one of order 5 reads
// as connecting.
int ActiveConnectionMonitor::statusOf(const QUuid &profile) const
{
    const Entry *newest = nullptr;
    for (const Entry &entry : m_entries) {
        if (entry.profile == profile && (!newest || entry.order > newest->order))
            newest = &entry;
    }
    return newest ? statusFor(newest->state) : VPNConnection::disconnected;
}

QList<QDBusObjectPath> ActiveConnectionMonitor::activeConnectionsOf(const QUuid &profile) const
{
    QList<QDBusObjectPath> paths;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (it->profile == profile)
            paths << QDBusObjectPath(it.key());
    }
    return paths;
}

QCoro::Task<void> ActiveConnectionMonitor::sync()
{
    // The QPointer notices if this object is destroyed while the call is suspended.
    const QPointer<ActiveConnectionMonitor> self(this);
    const QList<QDBusObjectPath> paths = co_await m_client.activeConnections();
    if (self)
        co_await follow(paths);
}

void ActiveConnectionMonitor::handlePropertiesChanged(const QDBusMessage &message)
{
    const QVariantList arguments = message.arguments();
    // The signal carries the interface name and the changed-properties map; a shorter message is
    // ignored.
    if (arguments.size() < 2)
        return;
    const QString interface = arguments.at(0).toString();
    const auto properties = qdbus_cast<QVariantMap>(arguments.at(1));
    if (interface == NetworkManagerClient::managerInterface &&
        message.path() == NetworkManagerClient::managerPath) {
        const QVariant listed = properties.value(QStringLiteral("ActiveConnections"));
        if (listed.isValid())
            follow(qdbus_cast<QList<QDBusObjectPath>>(listed));
        return;
    }
    const QVariant state = properties.value(QStringLiteral("State"));
    const auto entry = m_entries.find(message.path());
    // State for a path not in the table is ignored; read fetches the state itself when it loads
    // that connection.
    if (interface != NetworkManagerClient::activeInterface || !state.isValid() ||
        entry == m_entries.end())
        return;
    entry->state = state.toUInt();
    emit changed(entry->profile);
}

// Forgets the connections that left the list and reads the ones that joined it, one by one.
QCoro::Task<void> ActiveConnectionMonitor::follow(QList<QDBusObjectPath> paths)
{
    const QPointer<ActiveConnectionMonitor> self(this);
    // The newest list is recorded before any suspension, so a read still pending can check itself
    // against it.
    m_listed.clear();
    for (const QDBusObjectPath &path : paths)
        m_listed.insert(path.path());
    QList<QUuid> gone;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (m_listed.contains(it.key())) {
            ++it;
        } else {
            // Profiles are gathered during the erase loop and announced afterwards, so listeners
            // see the table already updated.
            gone << it->profile;
            it = m_entries.erase(it);
        }
    }
    for (const QUuid &profile : std::as_const(gone))
        emit changed(profile);
    for (const QDBusObjectPath &path : paths) {
        // Checked on every pass because read suspends, and the object may be destroyed meanwhile.
        if (!self)
            co_return;
        if (!m_entries.contains(path.path()))
            co_await read(path.path());
    }
}

QCoro::Task<void> ActiveConnectionMonitor::read(QString path)
{
    const QPointer<ActiveConnectionMonitor> self(this);
    NetworkManagerClient::ActiveConnection active;
    try {
        active = co_await m_client.activeConnection(QDBusObjectPath(path));
    } catch (const std::exception &) {
        co_return; // gone before it could be read
    }
    // What arrived meanwhile is newer than this reply, or says the connection has gone.
    if (!self || !m_listed.contains(path) || m_entries.contains(path))
        co_return;
    const QUuid profile = QUuid::fromString(active.uuid);
    // The counter only grows, so a connection read later ranks as newer in statusOf.
    m_entries.insert(path, Entry{profile, active.state, ++m_nextOrder});
    emit changed(profile);
}

void ActiveConnectionMonitor::forgetAll()
{
    QList<QUuid> profiles;
    for (const Entry &entry : std::as_const(m_entries))
        profiles << entry.profile;
    // The table is cleared before any signal, so listeners calling statusOf already get
    // disconnected; m_nextOrder is not reset.
    m_entries.clear();
    m_listed.clear();
    for (const QUuid &profile : std::as_const(profiles))
        emit changed(profile);
}
