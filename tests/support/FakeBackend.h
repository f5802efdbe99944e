#pragma once

#include <QByteArray>
#include <QHttpServer>
#include <QHttpServerResponder>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QUrl>
#include <deque>
#include <memory>

// One request as the fake backend received it.
struct RecordedRequest {
    QString method;
    QString path;
    QString query;                        // without the leading "?"
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;

    bool hasHeader(const QByteArray &name) const { return headers.contains(name.toLower()); }
    QByteArray header(const QByteArray &name) const { return headers.value(name.toLower()); }
    QJsonObject json() const;
};

// A scripted reply. A held reply is answered only when the test calls releaseHeld().
struct FakeReply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    bool hold = false;
    QByteArray location; // sent as "Location" when not empty

    static FakeReply json(const QJsonObject &object, int status = 200);
    static FakeReply raw(int status, QByteArray body, QByteArray contentType = "text/html");
    static FakeReply error(int status, const QString &message);
    static FakeReply redirect(const QUrl &location, int status = 302);
    FakeReply held() const;
};

// The operator's backend as tests see it: a real HTTP server on 127.0.0.1 with a free port.
// Replies are scripted per method and path and used in order; the last one keeps answering.
// Unscripted paths answer 404 with {"error": "not found"}.
class FakeBackend : public QObject {
    Q_OBJECT
public:
    FakeBackend();
    ~FakeBackend() override;

    QUrl baseUrl() const;
    QString baseUrlText() const { return baseUrl().toString(); }

    void script(const QString &method, const QString &path, QList<FakeReply> replies);
    void script(const QString &method, const QString &path, const FakeReply &reply)
    {
        script(method, path, QList<FakeReply>{reply});
    }

    const QList<RecordedRequest> &requests() const { return m_requests; }
    QList<RecordedRequest> requestsTo(const QString &method, const QString &path) const;
    int count(const QString &method, const QString &path) const;

    // Answers every held reply whose client is still waiting.
    void releaseHeld();
    int heldCount() const { return static_cast<int>(m_held.size()); }

    // Stops listening (connections are refused) and listens again on the same port.
    void stop();
    void restart();

signals:
    void requestReceived();

private:
    void handle(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    FakeReply nextReply(const QString &method, const QString &path);

    std::unique_ptr<QHttpServer> m_server;
    quint16 m_port = 0;
    QMap<QString, std::deque<FakeReply>> m_scripts;
    QList<RecordedRequest> m_requests;
    struct HeldReply {
        FakeReply reply;
        QHttpServerResponder responder;
        QPointer<QTcpSocket> socket; // gone when the client gave up on the request
    };
    std::deque<HeldReply> m_held;
};
