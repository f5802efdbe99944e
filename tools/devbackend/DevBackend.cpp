/*
 * Serves every request through one QHttpServer missing handler, since no Qt routes are registered.
 * handle turns the Qt request into a DevRequest, and dispatch walks m_routes in order, connection
 * routes first and then account routes. The first route whose path and method match runs.
 * RequestError and DecodingError thrown by a handler become JSON error replies, and each answered
 * request is logged to the console after it is written.
 */
#include "DevBackend.h"

#include "platform/Errors.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

namespace {

// Methods not listed here map to "OTHER", which no route uses, so such requests end as 405 on a
// known path or 404 otherwise.
QString methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return u"GET"_s;
    case QHttpServerRequest::Method::Post:
        return u"POST"_s;
    case QHttpServerRequest::Method::Delete:
        return u"DELETE"_s;
    case QHttpServerRequest::Method::Put:
        return u"PUT"_s;
    case QHttpServerRequest::Method::Patch:
        return u"PATCH"_s;
    case QHttpServerRequest::Method::Head:
        return u"HEAD"_s;
    case QHttpServerRequest::Method::Options:
        return u"OPTIONS"_s;
    default:
        return u"OTHER"_s;
    }
}

// Header names are compared case-insensitively and the first match wins; a missing header gives
// nullopt, which stays distinct from an empty header value.
std::optional<QByteArray> authorization(const QHttpServerRequest &request)
{
    for (const auto &[name, value] : request.headers()) {
        if (name.compare("Authorization", Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

DevRequest devRequest(const QHttpServerRequest &request)
{
    // tail starts empty; dispatch fills it only when a prefix route matches.
    return {methodName(request.method()),
            request.url().path(),
            request.query(),
            request.body(),
            authorization(request),
            QString()};
}

// A prefix route needs at least one character past its path: with path "/x/", the request "/x/"
// does not match but "/x/7" does, leaving tail "7".
bool matches(const Route &route, const QString &path)
{
    if (!route.prefix)
        return route.path == path;
    return path.size() > route.path.size() && path.startsWith(route.path);
}

} // namespace

// The endpoint members take references to m_nodes, m_jobs and m_accounts, and use m_console, all
// declared before them in the class, so these are built first.
DevBackend::DevBackend(Console console)
    : m_console(std::move(console))
    , m_connection(m_nodes, m_jobs, m_accounts, m_console)
    , m_account(m_accounts, m_console)
{
    m_routes = m_connection.routes() + m_account.routes();
}

DevBackend::~DevBackend() = default;

quint16 DevBackend::listen(quint16 port)
{
    // Each call replaces any earlier server. The missing handler is the only entry point, so every
    // path reaches dispatch.
    m_server = std::make_unique<QHttpServer>();
    m_server->setMissingHandler(
        [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            handle(request, std::move(responder));
        });
    m_port = m_server->listen(QHostAddress::LocalHost, port);
    return m_port;
}

QUrl DevBackend::baseUrl() const
{
    return QUrl(u"http://127.0.0.1:%1"_s.arg(m_port));
}

void DevBackend::handle(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    DevRequest devRequest = ::devRequest(request);
    const DevReply reply = dispatch(devRequest);
    responder.write(QJsonDocument(reply.body).toJson(QJsonDocument::Compact), "application/json",
                    static_cast<QHttpServerResponder::StatusCode>(reply.status));
    // Logged after the reply is written, as "GET /path 200".
    m_console(u"%1 %2 %3"_s.arg(devRequest.method, devRequest.path).arg(reply.status));
}

DevReply DevBackend::dispatch(DevRequest &request) const
{
    bool pathKnown = false;
    // Any route whose path matches marks the path as known, even when its method differs; this is
    // what separates 405 from 404 below.
    for (const Route &route : m_routes) {
        if (!matches(route, request.path))
            continue;
        pathKnown = true;
        if (route.method != request.method)
            continue;
        // request is mutable so the tail can be set before the handler sees it.
        if (route.prefix)
            request.tail = request.path.sliced(route.path.size());
        // Only these two exception types are turned into replies; any other exception leaves
        // dispatch.
        try {
            return route.handler(request);
        } catch (const RequestError &error) {
            return DevReply::error(error.status(), error.message());
        } catch (const DecodingError &error) {
            return DevReply::error(400, error.localizedDescription());
        }
    }
    if (pathKnown)
        return DevReply::error(405, u"Method not allowed."_s);
    return DevReply::error(404, u"Not found."_s);
}
