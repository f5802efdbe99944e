/*
 * Connects through the dev backend, both as an asynchronous job that is polled and as a single
 * request. The tests pick nodes from the listing with firstNode and check the WireGuard parameters
 * the backend returns. They also check the failover choice and the session lines the console logs.
 * hostOf extracts the host that the returned configuration must name.
 */
#include "DevBackendFixture.h"
#include "support/TestSupport.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

// The first WireGuard node whose online flag matches `online`.
const Node &firstNode(const QList<Node> &nodes, bool online)
{
    return *std::find_if(nodes.begin(), nodes.end(), [online](const Node &node) {
        return node.online == online && node.protocolName == u"wireguard"_s;
    });
}

QString hostOf(const Node &node)
{
    return QUrl(node.remoteAddr).host();
}

} // namespace

TEST_F(DevBackendTest, ConnectJobEndsAtItsSecondPollWithHarmlessWireGuardParameters)
{
    const Node node = firstNode(nodes(), true);

    const auto job = connect(connectBody(node.address, false));

    // No value means the job either failed or never finished; the message says which.
    ASSERT_TRUE(job.value()) << (job.error() ? "failed" : "not done");
    const ConnectResponse &result = *job.value();
    EXPECT_EQ(result.nodeAddress, node.address);
    EXPECT_FALSE(result.sessionId.isEmpty());
    const WgConfig &wg = result.wgConfig;
    EXPECT_EQ(wg.host, hostOf(node));
    // The server key must be Base64 of exactly 32 bytes.
    EXPECT_EQ(QByteArray::fromBase64(wg.serverPublicKey.toLatin1()).size(), 32);
    // Every address, DNS server and allowed range lies under 192.0.2. or 2001:db8:, so the
    // configuration reaches no real network.
    for (const QString &address : wg.address + wg.dns + wg.allowedIps) {
        EXPECT_TRUE(address.startsWith("192.0.2."_L1) || address.startsWith("2001:db8:"_L1))
            << address.toStdString();
    }
    EXPECT_GT(wg.port, 0);
    EXPECT_EQ(linesStartingWith(u"POST /api/connect/async 202"_s).size(), 1);
    const QRegularExpression poll(u"^GET /api/connect/status/[0-9a-f-]+ 200$"_s);
    // The job is started once and polled exactly twice, each poll answered 200.
    EXPECT_EQ(console.filter(poll).size(), 2);
}

TEST_F(DevBackendTest, ConnectChoosesTheNodeAskedForOrFailsOver)
{
    const QList<Node> list = nodes();
    const Node online = firstNode(list, true);
    const Node offline = firstNode(list, false);
    const struct {
        const char *name;
        QString address;
        bool allowFailover;
        int status; // 0: connected
    } cases[] = {
        {"online node", online.address, false, 0},
        {"offline node with failover", offline.address, true, 0},
        {"offline node without failover", offline.address, false, 503},
        {"unknown node", u"node1unknown"_s, true, 400},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto job = connect(connectBody(c.address, c.allowFailover));
        // An expected failure must be an APIError with the table's status and a message.
        if (c.status != 0) {
            ASSERT_TRUE(job.errorAs<APIError>());
            EXPECT_EQ(job.errorAs<APIError>()->status(), c.status);
            EXPECT_FALSE(job.errorAs<APIError>()->message().isEmpty());
            continue;
        }
        ASSERT_TRUE(job.value());
        const QString used = job.value()->nodeAddress;
        // With failover the backend may pick another node, so the node it used is looked up in the
        // listing and must be an online WireGuard node.
        const auto node = std::find_if(list.begin(), list.end(),
                                       [&used](const Node &n) { return n.address == used; });
        ASSERT_NE(node, list.end());
        EXPECT_TRUE(node->online);
        EXPECT_EQ(node->protocolName, u"wireguard"_s);
        EXPECT_EQ(job.value()->wgConfig.host, hostOf(*node));
    }
}

TEST_F(DevBackendTest, ConnectsInOneRequestAndEndsTheSessionOnDisconnect)
{
    const Node node = firstNode(nodes(), true);
    const auto body = connectBody(node.address, false).toJson();
    const QString token = signInByEmail(u"ann@example.org"_s);

    const auto result = Wait::result(
        client.send<ConnectResponse>(client.makeRequest("POST", u"/api/connect"_s, body, token)));
    Wait::result(client.disconnect(result.sessionId));

    EXPECT_EQ(result.nodeAddress, node.address);
    // The console logs the session's opening and its end on the node, in that order.
    EXPECT_EQ(linesStartingWith(u"session "_s),
              QStringList({u"session %1 opened on %2"_s.arg(result.sessionId, node.address),
                           u"session %1 ended on %2"_s.arg(result.sessionId, node.address)}));
    EXPECT_EQ(console.last(), u"POST /api/disconnect 200"_s);
    // A second disconnect of the same session must get 404.
    try {
        Wait::result(client.disconnect(result.sessionId));
        ADD_FAILURE() << "a session ended twice";
    } catch (const APIError &error) {
        EXPECT_EQ(error.status(), 404);
    }
}
