/*
 * Serves the development backend's wallet, node list, connect and disconnect routes over the
 * shared node fixture, connect jobs and account store. Both connect forms go through chosenNode,
 * which validates the body and picks the node, or its failover when that node is offline and
 * failover is allowed. The synchronous form opens a session at once, while the asynchronous one
 * starts a job that pollJob later completes. Every session opened is logged to the console, and
 * disconnect ends it by id.
 */
#include "ConnectionEndpoints.h"

#include "core/JsonReader.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype wireGuardKeyBytes = 32;

const QString walletAddress = u"wallet1qdev7k3m9x0c4t8r2w6y5n1p3s7v9d0f2h4j6l8"_s;

void checkPublicKey(const QString &key)
{
    const auto bytes =
        QByteArray::fromBase64Encoding(key.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // A 32-byte key in padded Base64 is exactly 44 characters, so the length check also refuses
    // the unpadded 43-character form.
    if (!bytes || bytes.decoded.size() != wireGuardKeyBytes || key.size() != 44)
        throw RequestError(400, u"wgPublicKey must be a 32-byte key in Base64."_s);
}

} // namespace

ConnectionEndpoints::ConnectionEndpoints(const NodeFixture &nodes, ConnectJobs &jobs,
                                         AccountStore &accounts, Console console)
    : m_nodes(nodes)
    , m_jobs(jobs)
    , m_accounts(accounts)
    , m_console(std::move(console))
{
}

QList<Route> ConnectionEndpoints::routes()
{
    const auto bind = [this](DevReply (ConnectionEndpoints::*handler)(const DevRequest &)) {
        return [this, handler](const DevRequest &request) { return (this->*handler)(request); };
    };
    return {
        {u"GET"_s, u"/api/wallet"_s, false, bind(&ConnectionEndpoints::wallet)},
        {u"GET"_s, u"/api/nodes"_s, false, bind(&ConnectionEndpoints::nodes)},
        {u"POST"_s, u"/api/connect/async"_s, false, bind(&ConnectionEndpoints::startJob)},
        {u"GET"_s, u"/api/connect/status/"_s, true, bind(&ConnectionEndpoints::pollJob)},
        {u"POST"_s, u"/api/connect"_s, false, bind(&ConnectionEndpoints::connect)},
        {u"POST"_s, u"/api/disconnect"_s, false, bind(&ConnectionEndpoints::disconnect)},
    };
}

DevReply ConnectionEndpoints::wallet(const DevRequest &)
{
    return DevReply::ok({{"hasWallet"_L1, true}, {"address"_L1, walletAddress}});
}

DevReply ConnectionEndpoints::nodes(const DevRequest &)
{
    return DevReply::ok(m_nodes.listing());
}

DevReply ConnectionEndpoints::startJob(const DevRequest &request)
{
    const FixtureNode &node = chosenNode(request);
    // 202 tells the client that the connect was accepted but is not done yet; the job id is what
    // it polls.
    return {202, {{"jobId"_L1, m_jobs.start(node)}}};
}

DevReply ConnectionEndpoints::pollJob(const DevRequest &request)
{
    auto status = m_jobs.poll(request.tail);
    if (!status)
        throw RequestError(404, u"No such connect job."_s);
    // Only the finished reply carries a session id, so a pending poll logs nothing.
    if (status->contains("sessionId"_L1))
        reportOpened(*status);
    return DevReply::ok(*status);
}

DevReply ConnectionEndpoints::connect(const DevRequest &request)
{
    const QJsonObject session = m_jobs.openSession(chosenNode(request));
    reportOpened(session);
    return DevReply::ok(session);
}

DevReply ConnectionEndpoints::disconnect(const DevRequest &request)
{
    const QString sessionId = JsonReader::Object(request.json()).text("sessionId"_L1);
    const auto address = m_jobs.endSession(sessionId);
    // An unknown id and an already ended session both give 404, so a second disconnect of one
    // session fails.
    if (!address)
        throw RequestError(404, u"No such session."_s);
    m_console(u"session %1 ended on %2"_s.arg(sessionId, *address));
    return DevReply::ok();
}

const FixtureNode &ConnectionEndpoints::chosenNode(const DevRequest &request)
{
    // The result is unused: the call only refuses a bad Authorization header, while a missing one
    // is allowed.
    m_accounts.optionallyAuthorized(request.authorization);
    const JsonReader::Object body(request.json());
    const QString address = body.text("nodeAddress"_L1);
    checkPublicKey(body.text("wgPublicKey"_L1));
    const bool allowFailover = body.boolean("allowFailover"_L1);
    // Required like the rest of the body, though no node choice depends on it.
    static_cast<void>(body.text("appAccountToken"_L1));

    const FixtureNode *node = m_nodes.find(address);
    if (!node)
        throw RequestError(400, u"No such node."_s);
    // An online node is used as asked, even when failover is allowed.
    if (node->online())
        return *node;
    // A failover is looked for only when the client allowed it; otherwise, or when there is no
    // failover node, the reply is 503.
    const FixtureNode *failover = allowFailover ? m_nodes.failoverFor(*node) : nullptr;
    if (!failover)
        throw RequestError(503, u"This node is offline. Pick another one."_s);
    return *failover;
}

void ConnectionEndpoints::reportOpened(const QJsonObject &session)
{
    m_console(u"session %1 opened on %2"_s.arg(session.value("sessionId"_L1).toString(),
                                               session.value("nodeAddress"_L1).toString()));
}
