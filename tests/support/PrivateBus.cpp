/*
 * Starts a dbus-daemon child, reads the bus address it prints and opens a named Qt connection to
 * it. The destructor closes that connection before it ends the daemon.
 */
#include "PrivateBus.h"

#include "TestSupport.h"

namespace {

constexpr int startTimeoutMs = 10'000;

} // namespace

PrivateBus::PrivateBus(const QString &configFile)
{
    static int count = 0;
    // The counter gives each bus in the process its own connection name, so two buses never share
    // one QDBusConnection.
    m_name = QStringLiteral("halvex-private-bus-%1").arg(++count);
    m_daemon.setProgram(QStringLiteral("dbus-daemon"));
    m_daemon.setArguments(
        {QStringLiteral("--config-file=") +
             (configFile.isEmpty() ? QStringLiteral(HALVEX_SESSION_BUS_CONFIG) : configFile),
         QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    endWithTestProgram(m_daemon);
    m_daemon.start();
    // --print-address=1 writes the address as the first line on stdout. The loop ends when a line
    // is ready, when the daemon exits, or after 10 s with no output. An empty address opens no
    // connection, so isRunning is false.
    while (m_daemon.state() != QProcess::NotRunning && !m_daemon.canReadLine() &&
           m_daemon.waitForReadyRead(startTimeoutMs)) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (!m_address.isEmpty())
        QDBusConnection::connectToBus(m_address, m_name);
}

PrivateBus::~PrivateBus()
{
    QDBusConnection::disconnectFromBus(m_name);
    m_daemon.terminate();
    m_daemon.waitForFinished();
}
