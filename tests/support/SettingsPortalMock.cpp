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

bool SettingsPortalMock::start(ColorScheme scheme)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    m_service.setProcessEnvironment(environment);
    m_service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    endWithTestProgram(m_service);
    m_service.start(QStringLiteral(HALVEX_DBUSMOCK_PYTHON),
                    {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"),
                     QStringLiteral(HALVEX_SETTINGS_PORTAL_TEMPLATE), QStringLiteral("-p"),
                     QStringLiteral(R"({"color-scheme": %1})").arg(uint(scheme))});
    return Wait::until([this] {
        return m_service.state() != QProcess::NotRunning &&
               m_bus.connection().interface()->isServiceRegistered(service);
    });
}

bool SettingsPortalMock::set(const QString &group, const QString &key, const QVariant &value) const
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("SetSetting"));
    message << group << key << QVariant::fromValue(QDBusVariant(value));
    return m_bus.connection().call(message).type() == QDBusMessage::ReplyMessage;
}

bool SettingsPortalMock::setColorScheme(ColorScheme scheme) const
{
    return set(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"),
               uint(scheme));
}
