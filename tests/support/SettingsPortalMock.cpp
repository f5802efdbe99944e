/*
 * Runs python-dbusmock with the settings portal template as a child process on the private session
 * bus, and steers it through org.freedesktop.DBus.Mock on the portal's object. start passes the
 * first colour scheme, and whether Read answers are held, as template parameters, then waits for
 * the portal's name. Later calls block on the bus and report success only for a reply, not for an
 * error. The destructor ends the child if it still runs.
 */
#include "SettingsPortalMock.h"

#include "TestSupport.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

namespace {

const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");

} // namespace

SettingsPortalMock::SettingsPortalMock(PrivateBus &bus)
    : m_bus(bus)
{
}

SettingsPortalMock::~SettingsPortalMock()
{
    if (m_service.state() == QProcess::NotRunning)
        return;
    m_service.terminate();
    m_service.waitForFinished();
}

bool SettingsPortalMock::start(ColorScheme scheme, Reads reads)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The portal lives on the session bus, so the child's session bus is pointed at the private
    // one.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    m_service.setProcessEnvironment(environment);
    m_service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    endWithTestProgram(m_service);
    m_service.start(
        QStringLiteral(HALVEX_DBUSMOCK_PYTHON),
        {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"),
         QStringLiteral(HALVEX_SETTINGS_PORTAL_TEMPLATE), QStringLiteral("-p"),
         QStringLiteral(R"({"color-scheme": %1, "hold-reads": %2})")
             .arg(uint(scheme))
             .arg(reads == Reads::held ? QStringLiteral("true") : QStringLiteral("false"))});
    return Wait::until([this] {
        return m_service.state() != QProcess::NotRunning &&
               m_bus.connection().interface()->isServiceRegistered(service);
    });
}

QDBusMessage SettingsPortalMock::mockCall(const QString &method) const
{
    return m_bus.connection().call(QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Mock"), method));
}

int SettingsPortalMock::heldReads() const
{
    const QDBusMessage answer = mockCall(QStringLiteral("HeldReads"));
    // An error reply, or a reply without arguments, gives -1, so a portal that does not tell is
    // kept apart from zero held reads.
    return answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty()
               ? answer.arguments().constFirst().toInt()
               : -1;
}

bool SettingsPortalMock::releaseReads() const
{
    return mockCall(QStringLiteral("ReleaseReads")).type() == QDBusMessage::ReplyMessage;
}

bool SettingsPortalMock::set(const QString &group, const QString &key, const QVariant &value) const
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("SetSetting"));
    // Wrapping the value in a D-Bus variant lets a setting be of any type; the group and key go as
    // strings.
    message << group << key << QVariant::fromValue(QDBusVariant(value));
    return m_bus.connection().call(message).type() == QDBusMessage::ReplyMessage;
}

bool SettingsPortalMock::setColorScheme(ColorScheme scheme) const
{
    // Sends the scheme's underlying number, e.g. preferLight as 2.
    return set(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"),
               uint(scheme));
}
