#include "SingleInstance.h"

#include "LaunchMessage.h"

#include <QLocalSocket>
#include <unistd.h>

namespace {

constexpr int answerTimeoutMs = 2000;

} // namespace

SingleInstance::SingleInstance(QString name, QObject *parent)
    : QObject(parent)
    , m_name(std::move(name))
{
    // Only this user may talk to the running program.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString SingleInstance::defaultName()
{
    return QStringLiteral("halvex-vpn-%1").arg(getuid());
}

bool SingleInstance::forwardToRunning(const QStringList &arguments)
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (socket.waitForConnected(answerTimeoutMs)) {
        socket.write(LaunchMessage::frame(arguments));
        socket.waitForBytesWritten(answerTimeoutMs);
        socket.disconnectFromServer();
        return true;
    }
    // Nobody answers: a socket left by a program that crashed is taken over.
    QLocalServer::removeServer(m_name);
    m_server.listen(m_name);
    return false;
}

// A client gets one message: a malformed one closes its connection and reaches nobody, and
// every connection is read on its own, so no client waits for another.
void SingleInstance::readFrom(QLocalSocket *socket)
{
    if (socket->bytesAvailable() < LaunchMessage::headerSize)
        return;
    const quint32 size = LaunchMessage::announcedSize(socket->peek(LaunchMessage::headerSize));
    if (size > LaunchMessage::sizeLimit) {
        socket->abort();
        return;
    }
    const qint64 frameSize = LaunchMessage::headerSize + qint64(size);
    if (socket->bytesAvailable() < frameSize)
        return;
    const QByteArray frame = socket->readAll();
    const std::optional<QStringList> arguments =
        frame.size() == frameSize
            ? LaunchMessage::arguments(QByteArrayView(frame).sliced(LaunchMessage::headerSize))
            : std::nullopt;
    if (!arguments) {
        socket->abort();
        return;
    }
    emit reopened(*arguments);
    socket->disconnectFromServer();
}
