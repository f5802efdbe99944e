#include "SingleInstance.h"

#include <QDataStream>
#include <QLocalSocket>
#include <unistd.h>

namespace {

constexpr int answerTimeoutMs = 2000;
// Arguments are URLs: a few hundred bytes. Anything far larger is not another launch of ours.
constexpr qint64 messageLimit = qint64(64) * 1024;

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
        QByteArray message;
        QDataStream writer(&message, QIODevice::WriteOnly);
        writer << arguments;
        QDataStream out(&socket);
        out << message;
        socket.waitForBytesWritten(answerTimeoutMs);
        socket.disconnectFromServer();
        return true;
    }
    // Nobody answers: a socket left by a program that crashed is taken over.
    QLocalServer::removeServer(m_name);
    m_server.listen(m_name);
    return false;
}

void SingleInstance::readFrom(QLocalSocket *socket)
{
    QDataStream stream(socket);
    stream.startTransaction();
    QByteArray message;
    stream >> message;
    if (!stream.commitTransaction()) {
        if (socket->bytesAvailable() > messageLimit)
            socket->abort();
        return;
    }
    QStringList arguments;
    QDataStream reader(message);
    reader >> arguments;
    emit reopened(arguments);
    socket->disconnectFromServer();
}
