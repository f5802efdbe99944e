/*
 * Checks the node listing and the wallet of the dev backend. The listing test counts nodes,
 * countries and distinct addresses. It also checks that each kind of node is present at least
 * once, online and offline, with and without peers, with empty city or country.
 * isDocumentationHost limits every remote address to two fixed IPv4 prefixes.
 */
#include "DevBackendFixture.h"
#include "support/TestSupport.h"

#include <QSet>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Only remote addresses under these two prefixes pass.
bool isDocumentationHost(const QString &remoteAddr)
{
    return remoteAddr.startsWith("https://198.51.100."_L1) ||
           remoteAddr.startsWith("https://203.0.113."_L1);
}

} // namespace

TEST_F(DevBackendTest, ListsAboutThreeHundredNodesInSixtyCountries)
{
    const NodesResponse reply = Wait::result(client.fetchNodes(true));
    const QList<Node> &nodes = reply.nodes;

    // The reported count must agree with the list it came with.
    EXPECT_EQ(reply.count, nodes.size());
    EXPECT_EQ(nodes.size(), 300);
    QSet<QString> countries;
    QSet<QString> addresses;
    for (const Node &node : nodes) {
        // Nodes with no country or an empty one are left out of the count of 60.
        if (!node.country.value_or(QString()).isEmpty())
            countries.insert(*node.country);
        addresses.insert(node.address);
    }
    EXPECT_EQ(countries.size(), 60);
    EXPECT_EQ(addresses.size(), nodes.size());

    const auto some = [&nodes](auto predicate) {
        return std::any_of(nodes.begin(), nodes.end(), predicate);
    };
    EXPECT_TRUE(some([](const Node &n) { return n.protocolName == u"wireguard"_s; }));
    EXPECT_TRUE(some([](const Node &n) { return n.protocolName == u"v2ray"_s; }));
    EXPECT_TRUE(some([](const Node &n) { return n.online; }));
    EXPECT_TRUE(some([](const Node &n) { return !n.online; }));
    EXPECT_TRUE(some([](const Node &n) { return n.peers.has_value(); }));
    EXPECT_TRUE(some([](const Node &n) { return !n.peers.has_value(); }));
    // Some nodes must carry an empty city or country, so the client meets that case too.
    EXPECT_TRUE(some([](const Node &n) { return n.city == QString(); }));
    EXPECT_TRUE(some([](const Node &n) { return n.country == QString(); }));
    EXPECT_TRUE(std::all_of(nodes.begin(), nodes.end(),
                            [](const Node &n) { return isDocumentationHost(n.remoteAddr); }));
}

TEST_F(DevBackendTest, ListsTheSameNodesInEveryRun)
{
    // Two separately built fixtures must produce the same listing, so the catalogue does not vary
    // between runs.
    EXPECT_EQ(NodeFixture().listing(), NodeFixture().listing());
}

TEST_F(DevBackendTest, AnswersAWallet)
{
    const WalletResponse wallet = Wait::result(client.fetchWallet());

    EXPECT_TRUE(wallet.hasWallet);
    EXPECT_FALSE(wallet.address.value_or(QString()).isEmpty());
}
