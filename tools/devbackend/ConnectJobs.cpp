/*
 * Simulates asynchronous connects: start() stores a job for a node under a new id, and poll()
 * counts polls until pollsUntilDone, then opens a session and drops the job, so a further poll of
 * the same id finds nothing. Sessions are kept as session id to node address until endSession
 * removes them, and wgConfig hands out client addresses in turn from a running counter.
 */
#include "ConnectJobs.h"

#include "platform/X25519KeyPair.h"

#include <QJsonArray>
#include <QUuid>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int wireGuardPort = 51820;
constexpr int keepaliveSeconds = 25;
// Interface addresses are handed out from 192.0.2.10 to .250 and start over.
constexpr int firstClientHost = 10;
// That is 250 - 10 + 1 hosts, so after .250 the counter wraps back to .10.
constexpr int clientHosts = 241;

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

QString ConnectJobs::start(const FixtureNode &node)
{
    QString jobId = newId();
    m_jobs.insert(jobId, {node, 0});
    return jobId;
}

std::optional<QJsonObject> ConnectJobs::poll(const QString &jobId)
{
    const auto job = m_jobs.find(jobId);
    if (job == m_jobs.end())
        return std::nullopt;
    // With pollsUntilDone at 2, the first poll answers pending and the second opens the session.
    if (++job->polls < pollsUntilDone)
        return QJsonObject{{"status"_L1, u"pending"_s}};
    QJsonObject done = openSession(job->node);
    done.insert("status"_L1, u"done"_s);
    m_jobs.erase(job);
    return done;
}

QJsonObject ConnectJobs::openSession(const FixtureNode &node)
{
    const QString sessionId = newId();
    m_sessions.insert(sessionId, node.address());
    return {{"sessionId"_L1, sessionId},
            {"nodeAddress"_L1, node.address()},
            {"wgConfig"_L1, wgConfig(node)}};
}

std::optional<QString> ConnectJobs::endSession(const QString &sessionId)
{
    const auto session = m_sessions.find(sessionId);
    if (session == m_sessions.end())
        return std::nullopt;
    const QString address = *session;
    m_sessions.erase(session);
    return address;
}

QJsonObject ConnectJobs::wgConfig(const FixtureNode &node)
{
    // The counter picks the host: session 0 gets .10, session 240 gets .250 and session 241 wraps
    // to .10; the IPv6 address uses the same number in hex, so 250 becomes fa. Each session's
    // server key is the public half of a newly made key pair.
    const int client = firstClientHost + (m_sessionCount++ % clientHosts);
    return {{"address"_L1,
             QJsonArray{u"192.0.2.%1/32"_s.arg(client), u"2001:db8::%1/128"_s.arg(client, 0, 16)}},
            {"dns"_L1, QJsonArray{u"192.0.2.1"_s, u"2001:db8::1"_s}},
            {"serverPublicKey"_L1, X25519KeyPair().publicKeyBase64()},
            {"host"_L1, node.host},
            {"port"_L1, wireGuardPort},
            {"allowedIps"_L1, QJsonArray{u"192.0.2.0/24"_s, u"2001:db8::/32"_s}},
            {"persistentKeepalive"_L1, keepaliveSeconds}};
}
