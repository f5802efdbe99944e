/*
 * Runs python-dbusmock with the NetworkManager template as a child process on the test's private
 * bus, and steers it through the mock interface on its root object. start points the child's
 * system bus at the private bus's address, launches it and waits until it is running and owns
 * NetworkManagerClient::service. stop, which the destructor also runs, terminates and reaps the
 * child. The setters go through the inspector's call, so each blocks until the mock has answered.
 */
#include "NetworkManagerMock.h"

#include "TestSupport.h"

#include <QDBusConnectionInterface>

namespace {

const QString mockPath = QStringLiteral("/org/freedesktop");
const QString mockInterface = QStringLiteral("org.freedesktop.DBus.Mock");

} // namespace

NetworkManagerMock::NetworkManagerMock(PrivateBus &bus)
    : NetworkManagerInspector(bus.connection())
    , m_bus(bus)
{
}

NetworkManagerMock::~NetworkManagerMock()
{
    stop();
}

bool NetworkManagerMock::start()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child looks for NetworkManager on the system bus, so this variable sends it to the
    // private bus instead.
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_bus.address());
    m_service.setProcessEnvironment(environment);
    m_service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    endWithTestProgram(m_service);
    m_service.start(QStringLiteral(HALVEX_DBUSMOCK_PYTHON),
                    {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"),
                     QStringLiteral(HALVEX_NETWORKMANAGER_TEMPLATE)});
    // A child that has exited never satisfies this test, so a launch that dies before registering
    // cannot count as started.
    return Wait::until([this] {
        return m_service.state() != QProcess::NotRunning &&
               m_bus.connection().interface()->isServiceRegistered(NetworkManagerClient::service);
    });
}

void NetworkManagerMock::stop()
{
    // Lets stop run again from the destructor after an explicit stop, or when start was never
    // called.
    if (m_service.state() == QProcess::NotRunning)
        return;
    m_service.terminate();
    m_service.waitForFinished();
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

void NetworkManagerMock::failActivations(const QString &name, const QString &message) const
{
    call(mockPath, mockInterface, QStringLiteral("SetActivationFailure"), {name, message});
}
