#include "APIClient.h"

#include "Blanks.h"
#include "LocalizationManager.h"
#include "platform/Async.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QStringDecoder>
#include <QTimer>
#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The design asks for a 30 s idle limit, a 45 s limit on the whole transfer and a 60 s limit on
// each request. Qt's transfer time-out is the idle limit; the whole-transfer limit is a timer
// that aborts the reply, and as the tighter of the two it also serves as the request's limit.
// Qt never waits for connectivity: a request made offline fails at once.
constexpr int idleTimeoutMs = 30'000;
constexpr auto transferLimit = 45s;

constexpr auto pollInterval = 1200ms;
constexpr auto connectJobLimit = 70s;

// Marks a backend that has no connect job (404 on the job request); never leaves the client.
class ConnectAsyncUnsupported : public Error {
public:
    ConnectAsyncUnsupported()
        : Error(u"connect job unsupported"_s)
    {
    }
};

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

// The transfer itself failed; Qt reports every other error of an HTTP reply for its status.
// A redirect to another origin is refused, not failed: its reply is the answer.
bool isTransportError(QNetworkReply::NetworkError error)
{
    if (error == QNetworkReply::InsecureRedirectError)
        return false;
    return (error >= QNetworkReply::ConnectionRefusedError &&
            error <= QNetworkReply::UnknownProxyError) ||
           error == QNetworkReply::ProtocolFailure;
}

bool isLoopback(const QString &host)
{
    return host.compare("localhost"_L1, Qt::CaseInsensitive) == 0 ||
           QHostAddress(host).isLoopback();
}

QString utf8OrEmpty(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    return decoder.hasError() ? QString() : text;
}

std::optional<QString> errorText(const QByteArray &body)
{
    try {
        return JsonReader::Document(body).root().optionalText("error"_L1);
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

// The job id becomes one path segment: encoded, so no "/", "?" or "#" in it can change which
// path is polled, and never a dot segment that would climb out of the status path.
QString jobIdSegment(const JsonReader::Object &ack)
{
    const QString jobId = ack.text("jobId"_L1);
    if (jobId.isEmpty() || jobId == "."_L1 || jobId == ".."_L1)
        ack.fail("jobId"_L1, u"not a usable job id"_s);
    return QString::fromLatin1(QUrl::toPercentEncoding(jobId));
}

// Qt writes header values as given: a line break in a token would add headers of its own.
bool hasUnsafeHeader(const QNetworkRequest &request)
{
    const QList<QByteArray> names = request.rawHeaderList();
    return std::any_of(names.begin(), names.end(), [&request](const QByteArray &name) {
        const QByteArray value = request.rawHeader(name);
        return value.contains('\r') || value.contains('\n') || value.contains('\0');
    });
}

constexpr char tooLargeProperty[] = "halvexReplyTooLarge";
constexpr qint64 readBufferMargin = qint64(1024) * 1024;

// Aborts `reply` and marks it once its announced or received body passes the size limit. A read
// buffer a little larger than the limit makes the network thread wait instead of reading on, so
// a server streaming without end cannot make the client hold much more than the limit.
void limitReplySize(QNetworkReply *reply)
{
    reply->setReadBufferSize(APIClient::maxReplySize + readBufferMargin);
    const auto refuse = [reply] {
        reply->setProperty(tooLargeProperty, true);
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, refuse] {
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid() && announced.toLongLong() > APIClient::maxReplySize)
            refuse();
    });
    // The body is read only once it is complete, so everything received is still buffered.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, refuse] {
        if (reply->bytesAvailable() > APIClient::maxReplySize)
            refuse();
    });
}

bool isTooLarge(const QNetworkReply &reply)
{
    return reply.property(tooLargeProperty).toBool();
}

QNetworkReply *start(const APIClient::Request &request)
{
    QNetworkAccessManager &session = APIClient::session();
    if (request.method == "GET")
        return session.get(request.request);
    if (request.method == "POST")
        return session.post(request.request, request.body);
    if (request.method == "DELETE")
        return session.deleteResource(request.request);
    return session.sendCustomRequest(request.request, request.method, request.body);
}

} // namespace

QJsonObject APIClient::ConnectRequest::toJson() const
{
    return {{"nodeAddress"_L1, nodeAddress},
            {"wgPublicKey"_L1, wgPublicKey},
            {"allowFailover"_L1, allowFailover},
            {"appAccountToken"_L1, appAccountToken}};
}

APIClient::APIClient(QUrl baseURL, Clock &clock)
    : m_baseURL(std::move(baseURL))
    , m_clock(&clock)
{
}

std::optional<APIClient> APIClient::fromBaseURLText(const QString &text, Clock &clock)
{
    const QUrl url(Blanks::trimmed(text), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    // Plain http would expose the session token on the way; only this machine is exempt.
    const bool secure = url.scheme() == "https"_L1;
    if (!secure && !(url.scheme() == "http"_L1 && isLoopback(url.host())))
        return std::nullopt;
    return APIClient(url, clock);
}

QUrl APIClient::url(const QString &path) const
{
    QString text = m_baseURL.toString(QUrl::FullyEncoded);
    if (text.endsWith(u'/'))
        text.chop(1);
    QUrl joined(text + path, QUrl::StrictMode);
    // An unusable URL stays invalid, so the request fails instead of going to the bare base URL.
    return joined.isValid() && !joined.isRelative() ? joined : QUrl();
}

APIClient::Request APIClient::makeRequest(QByteArray method, const QString &path,
                                          std::optional<QJsonObject> body,
                                          std::optional<QString> bearer) const
{
    Request request{QNetworkRequest(url(path)), std::move(method), {}};
    if (request.method == "POST")
        request.request.setRawHeader("Content-Type", "application/json");
    if (bearer)
        request.request.setRawHeader("Authorization", "Bearer " + bearer->toUtf8());
    if (body)
        request.body = QJsonDocument(*body).toJson(QJsonDocument::Compact);
    return request;
}

QNetworkAccessManager &APIClient::session()
{
    // Made on first use and never destroyed: it serves the process until it ends.
    static QNetworkAccessManager *const manager = [] {
        auto *session = new QNetworkAccessManager;
        session->setTransferTimeout(idleTimeoutMs);
        // The bearer token must never follow a redirect to another origin.
        session->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
        return session;
    }();
    return *manager;
}

QCoro::Task<APIClient::Reply> APIClient::perform(Request request, CancellationToken cancel)
{
    if (!request.request.url().isValid() || hasUnsafeHeader(request.request))
        throw URLError(URLError::Code::badURL);
    if (cancel.isCancelled())
        throw URLError(URLError::Code::cancelled);

    const std::unique_ptr<QNetworkReply, Async::DeleteLater> reply(start(request));
    QNetworkReply *const pending = reply.get();
    limitReplySize(pending);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, pending, &QNetworkReply::abort);
    limit.start(transferLimit);
    co_await Async::ReplyFinished(pending, cancel);
    limit.stop();
    if (isTooLarge(*reply))
        throw URLError(URLError::Code::dataLengthExceedsMaximum);

    const QNetworkReply::NetworkError error = reply->error();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (error == QNetworkReply::NoError || (status.isValid() && !isTransportError(error)))
        co_return Reply{status.isValid() ? status.toInt() : 0, reply->readAll()};
    // An abort we did not ask for is one of the time-outs.
    if (error == QNetworkReply::OperationCanceledError && !cancel.isCancelled())
        throw URLError(URLError::Code::timedOut);
    throw URLError(URLError::codeFor(error));
}

QCoro::Task<QByteArray> APIClient::sendChecked(Request request, CancellationToken cancel)
{
    const Reply reply = co_await perform(std::move(request), std::move(cancel));
    if (!isSuccess(reply.status))
        throw makeError(reply.status, reply.body);
    co_return reply.body;
}

QCoro::Task<void> APIClient::sendNoContent(Request request, CancellationToken cancel) const
{
    co_await sendChecked(std::move(request), std::move(cancel));
}

APIError APIClient::makeError(int status, const QByteArray &body)
{
    if (auto message = errorText(body))
        return APIError::badResponse(status, std::move(*message));
    return APIError::badResponse(status, utf8OrEmpty(body));
}

QCoro::Task<void> APIClient::postNoContent(const QString &path, QJsonObject body,
                                           const QString &token, CancellationToken cancel) const
{
    return sendNoContent(makeRequest("POST", path, std::move(body), token), std::move(cancel));
}

QCoro::Task<void> APIClient::del(const QString &path, const QString &token,
                                 CancellationToken cancel) const
{
    return sendNoContent(makeRequest("DELETE", path, {}, token), std::move(cancel));
}

QCoro::Task<WalletResponse> APIClient::fetchWallet(CancellationToken cancel) const
{
    return send<WalletResponse>(makeRequest("GET", u"/api/wallet"_s), std::move(cancel));
}

QCoro::Task<NodesResponse> APIClient::fetchNodes(bool force, CancellationToken cancel) const
{
    const QString path = force ? u"/api/nodes?force=1"_s : u"/api/nodes"_s;
    return send<NodesResponse>(makeRequest("GET", path), std::move(cancel));
}

QCoro::Task<ConnectResponse> APIClient::connectAsync(ConnectRequest body,
                                                     std::optional<QString> token,
                                                     CancellationToken cancel) const
{
    return runConnectJob(*this, std::move(body), std::move(token), std::move(cancel));
}

QCoro::Task<ConnectResponse> APIClient::connect(ConnectRequest body, std::optional<QString> token,
                                                CancellationToken cancel) const
{
    return connectWithFallback(*this, std::move(body), std::move(token), std::move(cancel));
}

QCoro::Task<ConnectResponse> APIClient::runConnectJob(APIClient client, ConnectRequest body,
                                                      std::optional<QString> token,
                                                      CancellationToken cancel)
{
    const Reply ack = co_await perform(
        client.makeRequest("POST", u"/api/connect/async"_s, body.toJson(), token), cancel);
    if (ack.status == 404)
        throw ConnectAsyncUnsupported();
    if (!isSuccess(ack.status))
        throw makeError(ack.status, ack.body);
    const QString jobId = jobIdSegment(JsonReader::Document(ack.body).root());

    const Request poll = client.makeRequest("GET", "/api/connect/status/"_L1 + jobId);
    Clock &clock = *client.m_clock;
    const auto deadline = clock.now() + connectJobLimit;
    for (;;) {
        if (clock.now() >= deadline)
            throw APIError::badResponse(504, LocalizationManager::shared().translate(
                                                 u"Connection timed out. Please try again."_s));
        co_await clock.sleep(pollInterval, cancel);
        const JsonReader::Document status(co_await sendChecked(poll, cancel));
        if (status.root().text("status"_L1) == "done"_L1)
            co_return ConnectResponse::fromJson(status.root());
    }
}

QCoro::Task<ConnectResponse> APIClient::connectWithFallback(APIClient client, ConnectRequest body,
                                                            std::optional<QString> token,
                                                            CancellationToken cancel)
{
    try {
        co_return co_await client.connectAsync(body, token, cancel);
    } catch (const ConnectAsyncUnsupported &) {
        // The backend has no connect job: connect in one request instead.
    }
    co_return co_await client.send<ConnectResponse>(
        client.makeRequest("POST", u"/api/connect"_s, body.toJson(), token), cancel);
}

QCoro::Task<void> APIClient::disconnect(const QString &sessionId, CancellationToken cancel) const
{
    return sendNoContent(makeRequest("POST", u"/api/disconnect"_s, {{{"sessionId"_L1, sessionId}}}),
                         std::move(cancel));
}

QCoro::Task<AuthUserResponse> APIClient::updateProfile(const QString &token,
                                                       const QString &displayName,
                                                       CancellationToken cancel) const
{
    return post<AuthUserResponse>(u"/api/auth/profile"_s, {{"displayName"_L1, displayName}}, token,
                                  std::move(cancel));
}

QCoro::Task<AuthTokenResponse> APIClient::verifyEmailAttach(const QString &token,
                                                            const QString &email,
                                                            const QString &code,
                                                            CancellationToken cancel) const
{
    return post<AuthTokenResponse>(u"/api/auth/email/attach/verify"_s,
                                   {{"email"_L1, email}, {"code"_L1, code}}, token,
                                   std::move(cancel));
}
