#include "core/APIClient.h"
#include "support/TestSupport.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 chunkSize = qint64(1024) * 1024;
// The server never sends more than this; a client that kept reading would find the connection
// closed and fail with another error. The margin covers what the sockets hold on the way: on
// loopback the kernel may buffer tens of MiB on either side, more than that on a busy machine.
constexpr qint64 streamBound = 4 * APIClient::maxReplySize;

// A raw HTTP server on 127.0.0.1 whose one reply is too large: either announced with a huge
// Content-Length and never sent, or streamed in chunks without end.
class OversizedReplyServer : public QObject {
public:
    enum class Kind { announced, streamed };

    explicit OversizedReplyServer(Kind kind)
        : m_kind(kind)
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        });
    }

    QUrl baseUrl() const { return QUrl(u"http://127.0.0.1:%1"_s.arg(m_server.serverPort())); }

    qint64 streamed() const { return m_streamed; }

private:
    void answer(QTcpSocket *socket)
    {
        m_request += socket->readAll();
        if (!m_request.contains("\r\n\r\n") || m_answered)
            return;
        m_answered = true;
        if (m_kind == Kind::announced) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                          "Content-Length: 1099511627776\r\n\r\n{");
            return;
        }
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                      "Transfer-Encoding: chunked\r\n\r\n");
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { stream(socket); });
        stream(socket);
    }

    // Keeps a few chunks queued until the bound; the client's abort closes the connection.
    void stream(QTcpSocket *socket)
    {
        static const QByteArray chunk =
            QByteArray::number(chunkSize, 16) + "\r\n" + QByteArray(chunkSize, ' ') + "\r\n";
        while (socket->state() == QAbstractSocket::ConnectedState &&
               socket->bytesToWrite() < 4 * chunkSize && m_streamed < streamBound) {
            socket->write(chunk);
            m_streamed += chunkSize;
        }
        if (m_streamed >= streamBound && socket->bytesToWrite() == 0)
            socket->disconnectFromHost();
    }

    Kind m_kind;
    QTcpServer m_server;
    QByteArray m_request;
    bool m_answered = false;
    qint64 m_streamed = 0;
};

} // namespace

TEST(APIClientReplySize, ATooLargeReplyIsAbortedAsItArrives)
{
    const struct {
        const char *name;
        OversizedReplyServer::Kind kind;
    } cases[] = {
        {"announced length", OversizedReplyServer::Kind::announced},
        {"endless chunks", OversizedReplyServer::Kind::streamed},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        OversizedReplyServer server(c.kind);
        const APIClient api(server.baseUrl());
        try {
            Wait::result(api.fetchNodes(false));
            ADD_FAILURE() << "decoded";
        } catch (const URLError &error) {
            EXPECT_EQ(error.code(), URLError::Code::dataLengthExceedsMaximum);
            EXPECT_EQ(error.localizedDescription(),
                      u"The server's reply is larger than the app accepts."_s);
        }
        EXPECT_LT(server.streamed(), streamBound);
    }
}
