#include "SingleInstance.h"

#include "LaunchMessage.h"
#include "PrivateFolder.h"

#include <QLocalSocket>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int answerTimeoutMs = 2000;

// What a launch was given (a sign-in redirect can carry a code) goes only to this same user.
bool runsAsThisUser(const QLocalSocket &socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == geteuid();
}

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
    const PrivateFolder folder = PrivateFolder::forThisUser();
    if (!folder.isUsable()) {
        qWarning().noquote() << "SingleInstance: not listening for later launches:"
                             << folder.refusal();
        return {};
    }
    return folder.path() + QStringLiteral("/halvex-vpn");
}

bool SingleInstance::forwardToRunning(const LaunchMessage::Request &request)
{
    if (m_name.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (socket.waitForConnected(answerTimeoutMs)) {
        if (runsAsThisUser(socket)) {
            socket.write(LaunchMessage::frame(request));
            socket.waitForBytesWritten(answerTimeoutMs);
            socket.disconnectFromServer();
            return true;
        }
        qWarning().noquote() << "SingleInstance: another user listens at" << m_name;
    }
    // No copy of this user's answers: a socket left by one that crashed is taken over.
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
    const std::optional<LaunchMessage::Request> request =
        frame.size() == frameSize
            ? LaunchMessage::request(QByteArrayView(frame).sliced(LaunchMessage::headerSize))
            : std::nullopt;
    if (!request) {
        socket->abort();
        return;
    }
    emit reopened(*request);
    socket->disconnectFromServer();
}
