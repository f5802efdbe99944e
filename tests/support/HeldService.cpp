/*
 * Stands in for a D-Bus object, on a connection of its own, that answers nothing by itself. Every
 * message sent to its path is marked for a delayed reply and kept. answer() or giveUp() then
 * replies to all held messages at once and empties the list.
 */
#include "HeldService.h"

#include <QDBusVariant>
#include <utility>

HeldService::HeldService(const QString &busAddress, const QString &service, const QString &path)
    : m_connectionName(QStringLiteral("held ") + service)
    , m_path(path)
    , m_connection(QDBusConnection::connectToBus(busAddress, m_connectionName))
{
    m_connection.registerVirtualObject(path, this);
    m_connection.registerService(service);
}

HeldService::~HeldService()
{
    m_connection.unregisterObject(m_path);
    QDBusConnection::disconnectFromBus(m_connectionName);
}

bool HeldService::handleMessage(const QDBusMessage &message, const QDBusConnection &)
{
    // With the reply marked as delayed, returning true does not make Qt send an automatic empty
    // reply, so the caller keeps waiting.
    message.setDelayedReply(true);
    m_held.append(message);
    return true;
}

void HeldService::answer(const QVariant &value)
{
    // std::exchange empties the list before the replies go out, so heldCount() is zero afterwards.
    for (const QDBusMessage &question : std::exchange(m_held, {}))
        m_connection.send(question.createReply(QVariant::fromValue(QDBusVariant(value))));
}

void HeldService::giveUp()
{
    for (const QDBusMessage &question : std::exchange(m_held, {})) {
        // This is the error name D-Bus uses for a call that timed out without a reply.
        m_connection.send(question.createErrorReply(
            QStringLiteral("org.freedesktop.DBus.Error.NoReply"), QStringLiteral("no reply")));
    }
}
