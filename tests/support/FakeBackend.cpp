/*
 * Runs a local HTTP server that answers each request from per-route scripts and records what it
 * was sent. handle records the request and takes the next scripted reply for its method and path.
 * It then writes the reply at once, or keeps the responder and its socket in m_held until
 * releaseHeld. Each route gives its replies in order and then repeats its last one, while an
 * unscripted route gets a 404 JSON error. restart builds a fresh server on the port in use before,
 * so stop and then restart keep baseUrl when that port is free again.
 */
#include "FakeBackend.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QJsonDocument>
#include <QTcpServer>

namespace {

QString key(const QString &method, const QString &path)
{
    // The method is upper-cased so that scripts and recorded requests share one key. The path is
    // compared as given, so it must match the request's fully encoded path exactly.
    return method.toUpper() + QLatin1Char(' ') + path;
}

QString methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return QStringLiteral("GET");
    case QHttpServerRequest::Method::Post:
        return QStringLiteral("POST");
    case QHttpServerRequest::Method::Delete:
        return QStringLiteral("DELETE");
    case QHttpServerRequest::Method::Put:
        return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Patch:
        return QStringLiteral("PATCH");
    case QHttpServerRequest::Method::Head:
        return QStringLiteral("HEAD");
    default:
        // Methods not listed here are recorded as OTHER, so they match only a script set for
        // "OTHER".
        return QStringLiteral("OTHER");
    }
}

void answer(QHttpServerResponder &responder, const FakeReply &reply)
{
    const auto status = static_cast<QHttpServerResponder::StatusCode>(reply.status);
    // A reply without a location is written with its content type alone; one with a location also
    // gets a Location header.
    if (reply.location.isEmpty()) {
        responder.write(reply.body, reply.contentType.constData(), status);
        return;
    }
    responder.write(reply.body, {{"Content-Type", reply.contentType}, {"Location", reply.location}},
                    status);
}

} // namespace

QJsonObject RecordedRequest::json() const
{
    // A body that is not a JSON object yields an empty object.
    return QJsonDocument::fromJson(body).object();
}

FakeReply FakeReply::json(const QJsonObject &object, int status)
{
    return raw(status, QJsonDocument(object).toJson(QJsonDocument::Compact), "application/json");
}

FakeReply FakeReply::raw(int status, QByteArray body, QByteArray contentType)
{
    FakeReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.contentType = std::move(contentType);
    return reply;
}

FakeReply FakeReply::error(int status, const QString &message)
{
    return json(QJsonObject{{QStringLiteral("error"), message}}, status);
}

FakeReply FakeReply::redirect(const QUrl &location, int status)
{
    FakeReply reply = raw(status, "moved", "text/plain");
    reply.location = location.toEncoded();
    return reply;
}

FakeReply FakeReply::held() const
{
    // This returns a copy, so the same reply can be held on one route and answered at once on
    // another.
    FakeReply copy = *this;
    copy.hold = true;
    return copy;
}

FakeBackend::FakeBackend()
{
    restart();
}

FakeBackend::~FakeBackend() = default;

QUrl FakeBackend::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

void FakeBackend::script(const QString &method, const QString &path, QList<FakeReply> replies)
{
    m_scripts[key(method, path)] = std::deque<FakeReply>(replies.begin(), replies.end());
}

QList<RecordedRequest> FakeBackend::requestsTo(const QString &method, const QString &path) const
{
    QList<RecordedRequest> matching;
    for (const auto &request : m_requests) {
        if (request.method == method.toUpper() && request.path == path)
            matching.append(request);
    }
    return matching;
}

int FakeBackend::count(const QString &method, const QString &path) const
{
    return static_cast<int>(requestsTo(method, path).size());
}

void FakeBackend::releaseHeld()
{
    // The held list is taken out first, so the member starts empty even if answering leads to new
    // requests being held. Replies whose socket has gone or is no longer connected are dropped
    // unanswered.
    auto held = std::move(m_held);
    m_held.clear();
    for (auto &[reply, responder, socket] : held) {
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            answer(responder, reply);
    }
}

void FakeBackend::stop()
{
    // Held responders are dropped unanswered before the server itself goes.
    m_held.clear();
    m_server.reset();
}

void FakeBackend::restart()
{
    m_server = std::make_unique<QHttpServer>();
    m_server->setMissingHandler(
        [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            handle(request, std::move(responder));
        });
    // The previous port is passed in, and the port the server actually got is kept for baseUrl.
    m_port = m_server->listen(QHostAddress::LocalHost, m_port);
}

FakeReply FakeBackend::nextReply(const QString &method, const QString &path)
{
    auto it = m_scripts.find(key(method, path));
    // No script, or an empty one, answers 404 with an error body.
    if (it == m_scripts.end() || it->empty())
        return FakeReply::error(404, QStringLiteral("not found"));
    FakeReply reply = it->front();
    // The last reply is never popped, so it answers every later request. Scripting [A, B] gives A
    // once, then B from then on.
    if (it->size() > 1)
        it->pop_front();
    return reply;
}

void FakeBackend::handle(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    RecordedRequest recorded;
    recorded.method = methodName(request.method());
    // Path and query are kept percent-encoded, so requestsTo and script must be given the encoded
    // path.
    recorded.path = request.url().path(QUrl::FullyEncoded);
    recorded.query = request.url().query(QUrl::FullyEncoded);
    for (const auto &[name, value] : request.headers())
        recorded.headers.insert(name.toLower(), value);
    recorded.body = request.body();
    m_requests.append(recorded);

    const FakeReply reply = nextReply(recorded.method, recorded.path);
    if (reply.hold) {
        // The socket is watched through a QPointer so that releaseHeld can skip a reply whose
        // connection has closed.
        QPointer<QTcpSocket> socket = responder.socket();
        m_held.push_back({reply, std::move(responder), socket});
    } else {
        answer(responder, reply);
    }
    // Emitted after the request is recorded and its reply is written or held.
    emit requestReceived();
}
