/*
 * Tests the NodeCatalogue functions that turn a node list into grouped, ordered entries: protocol
 * filtering and sorting, country grouping and group order, the best node, the active-node check,
 * and how far the shown list grows. Small builders make Node and NodeGroup values with only the
 * fields a case needs. LocaleScope switches the default QLocale for the locale-sorted case and
 * puts it back at scope exit. Most rules are tables of parameterized cases, and each named case
 * type has a PrintTo so GoogleTest reports the case name.
 */
#include "connection/NodeCatalogue.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Builds a node with only the fields the tests vary; peers and the country fields left unset stay
// nullopt, which several cases treat differently from 0 or an empty string.
Node node(const QString &address, bool online, std::optional<qint64> peers = {},
          std::optional<QString> country = {}, std::optional<QString> countryCode = {})
{
    Node n;
    n.address = address;
    n.remoteAddr = QStringLiteral("203.0.113.1");
    n.online = online;
    n.peers = peers;
    n.country = std::move(country);
    n.countryCode = std::move(countryCode);
    return n;
}

// Takes the node by value and returns the changed copy.
Node withProtocol(Node n, std::optional<QString> protocol)
{
    n.protocolName = std::move(protocol);
    return n;
}

QStringList addresses(const QList<Node> &nodes)
{
    QStringList result;
    for (const Node &n : nodes)
        result << n.address;
    return result;
}

QStringList ids(const QList<NodeGroup> &groups)
{
    QStringList result;
    for (const NodeGroup &group : groups)
        result << group.id;
    return result;
}

NodeGroup group(const QString &id, const QString &name, QList<Node> nodes)
{
    NodeGroup g;
    g.id = id;
    g.name = name;
    g.nodes = std::move(nodes);
    return g;
}

// Restores the default locale after a test that changes it.
class LocaleScope {
public:
    // m_previous is built before this body runs, so it holds the default locale from before the
    // change.
    explicit LocaleScope(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

} // namespace

struct FilterCase {
    QString filter;
    QStringList kept;
};

class ProtocolFilter : public testing::TestWithParam<FilterCase> {};

TEST_P(ProtocolFilter, KeepsExactlyTheNamedFamily)
{
    const QList<Node> nodes{
        withProtocol(node("wg", true, {}, "A"), "wireguard"),
        withProtocol(node("WG", true, {}, "A"), "WireGuard"),
        withProtocol(node("none", true, {}, "A"), std::nullopt),
        withProtocol(node("v2", true, {}, "A"), "v2ray"),
    };
    // Only exact lower-case names filter: "wireguard" keeps wg alone, not WG or the node without a
    // protocol, while "WireGuard", "all" and the empty string keep all four in input order.
    EXPECT_EQ(addresses(NodeCatalogue::filteredNodes(nodes, GetParam().filter)), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Filters, ProtocolFilter,
                         testing::Values(FilterCase{"wireguard", {"wg"}},
                                         FilterCase{"v2ray", {"v2"}},
                                         FilterCase{"all", {"wg", "WG", "none", "v2"}},
                                         FilterCase{"WireGuard", {"wg", "WG", "none", "v2"}},
                                         FilterCase{"", {"wg", "WG", "none", "v2"}}));

TEST(FilteredNodes, OnlineFirstThenShortNameIgnoringCaseAndStableForEqualNames)
{
    const QList<Node> nodes{
        node("g1", true, 1, "germany"), node("off", false, 0, "Albania"),
        node("a", true, 9, "Austria"),  node("g2", true, 0, "Germany"),
        node("g3", true, 5, "GERMANY"),
    };
    // Online nodes precede the offline one although Albania would sort first; Austria precedes the
    // three spellings of Germany, which compare equal and keep input order g1, g2, g3 although
    // their peers are 1, 0 and 5.
    EXPECT_EQ(addresses(NodeCatalogue::filteredNodes(nodes, "all")),
              (QStringList{"a", "g1", "g2", "g3", "off"}));
}

TEST(FilteredNodes, ShortNameFallsBackToCityThenAddress)
{
    Node berlin = node("zzz-node", true);
    berlin.city = QStringLiteral("Berlin");
    const QList<Node> nodes{node("c-address", true), berlin, node("b", true, {}, "Chile")};
    // The sort names are Berlin from the city, c-address from the address and Chile from the
    // country, which sort in that order.
    EXPECT_EQ(addresses(NodeCatalogue::filteredNodes(nodes, "all")),
              (QStringList{"zzz-node", "c-address", "b"}));
}

TEST(FilteredNodes, LabelOrderFollowsTheUsersLocale)
{
    const QList<Node> nodes{node("z", true, {}, "Zambia"), node("o", true, {}, "Österreich")};
    {
        LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
        // Under English collation Ö sorts with O, before Z; under Swedish it comes after Z.
        EXPECT_EQ(addresses(NodeCatalogue::filteredNodes(nodes, "all")), (QStringList{"o", "z"}));
    }
    {
        LocaleScope swedish(QLocale(QLocale::Swedish, QLocale::Sweden));
        EXPECT_EQ(addresses(NodeCatalogue::filteredNodes(nodes, "all")), (QStringList{"z", "o"}));
    }
}

struct KeyCase {
    std::optional<QString> countryCode;
    std::optional<QString> country;
    std::optional<QString> key;
};

class GroupKey : public testing::TestWithParam<KeyCase> {};

TEST_P(GroupKey, FromTwoLetterCodeElseCountry)
{
    const KeyCase &c = GetParam();
    EXPECT_EQ(NodeCatalogue::groupKey(node("n", true, {}, c.country, c.countryCode)), c.key);
}

// Codes are upper-cased into the key, e.g. de gives DE and XYZ with Atlantis gives XYZ, yet XYZ
// with no country or only a blank one gives no key; without a code the country is the key as is,
// leading space kept.
INSTANTIATE_TEST_SUITE_P(
    Keys, GroupKey,
    testing::Values(KeyCase{"de", "Germany", "DE"}, KeyCase{"de", std::nullopt, "DE"},
                    KeyCase{"dé", std::nullopt, "DÉ"},
                    KeyCase{"e\u0301s", std::nullopt, "E\u0301S"},
                    KeyCase{"XYZ", "Atlantis", "XYZ"}, KeyCase{"1a", "Nowhere", "1A"},
                    KeyCase{"XYZ", std::nullopt, std::nullopt},
                    KeyCase{"XYZ", " \t\u00a0", std::nullopt},
                    KeyCase{std::nullopt, " France", " France"},
                    KeyCase{std::nullopt, std::nullopt, std::nullopt},
                    // An empty or blank code is no code: the country keys the group.
                    KeyCase{"", "Germany", "Germany"}, KeyCase{" \t", "France", "France"},
                    KeyCase{"", std::nullopt, std::nullopt}));

TEST(NodeGroups, GroupsByKeyInOrderMetAndSortsMembersOnlineThenFewerPeers)
{
    const QList<Node> filtered{
        node("de-off", false, 0, "Germany", "DE"),
        node("de-many", true, 50, "Deutschland", "de"),
        node("de-none", true, {}, "Germany", "DE"),
        node("de-few", true, 3, "Germany", "DE"),
        node("loose", true, 0),
    };
    // de and DE fall into the one group DE; loose has neither code nor country and so is in no
    // group.
    const QList<NodeGroup> groups = NodeCatalogue::nodeGroups(filtered);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].id, "DE");
    // Members sort online first, then by fewer peers, with a missing count after any count and the
    // offline node last.
    EXPECT_EQ(addresses(groups[0].nodes), (QStringList{"de-few", "de-many", "de-none", "de-off"}));
    EXPECT_EQ(groups[0].name, "Germany");
    // The group's flag is its first member's flag emoji.
    EXPECT_EQ(groups[0].flag, groups[0].nodes.first().flagEmoji());
}

TEST(NodeGroups, ForeignCodeGroupShowsTheGlobeAndBlankCodesNeverMergeCountries)
{
    const QList<Node> filtered{
        node("atl", true, 1, "Atlantis", "XYZ"),
        node("de", true, 2, "Germany", ""),
        node("fr", true, 3, "France", " "),
    };
    const QList<NodeGroup> groups = NodeCatalogue::nodeGroups(filtered);
    // The blank codes are ignored, so Germany and France get groups keyed by their names; the
    // foreign XYZ code still keys its own group.
    EXPECT_EQ(ids(groups), (QStringList{"XYZ", "Germany", "France"}));
    EXPECT_EQ(groups[0].flag, QString::fromUcs4(U"\U0001F310"));
}

TEST(NodeGroups, OrderedOnlineFirstThenPeersOfFirstNodeThenName)
{
    const QList<Node> filtered{
        node("b7", false, 7, "Bravo", "BB"),  node("a3", false, 3, "Zulu", "ZZ"),
        node("none", true, {}, "Aaa", "AA"),  node("x5", true, 5, "yankee", "YY"),
        node("w5", true, 5, "Whiskey", "WW"),
    };
    // Online groups come first: WW and YY tie at 5 peers and fall back to name, Whiskey before
    // yankee ignoring case, and AA follows with no count; the offline ZZ with 3 peers precedes BB
    // with 7.
    EXPECT_EQ(ids(NodeCatalogue::nodeGroups(filtered)),
              (QStringList{"WW", "YY", "AA", "ZZ", "BB"}));
}

struct CompareCase {
    const char *name;
    NodeGroup a;
    NodeGroup b;
    bool aFirst;
    bool bFirst;
};

void PrintTo(const CompareCase &c, std::ostream *out)
{
    *out << c.name;
}

class CompareGroups : public testing::TestWithParam<CompareCase> {};

TEST_P(CompareGroups, IsAStrictOrder)
{
    const CompareCase &c = GetParam();
    // Both directions are checked, so same_name_unordered shows equal groups compare false either
    // way, as a strict order for sorting requires.
    EXPECT_EQ(NodeCatalogue::compareGroups(c.a, c.b), c.aFirst);
    EXPECT_EQ(NodeCatalogue::compareGroups(c.b, c.a), c.bFirst);
}

// In no_peer_count_last, a group without a count comes after one with even 1,000,000 peers.
INSTANTIATE_TEST_SUITE_P(
    Rules, CompareGroups,
    testing::Values(CompareCase{"online_before_offline", group("A", "Zulu", {node("a", true, 100)}),
                                group("B", "Alpha", {node("b", false, 0)}), true, false},
                    CompareCase{"fewer_peers_before_name",
                                group("A", "Zulu", {node("a", false, 3)}),
                                group("B", "Alpha", {node("b", false, 7)}), true, false},
                    CompareCase{"no_peer_count_last", group("A", "Alpha", {node("a", true)}),
                                group("B", "Zulu", {node("b", true, 1'000'000)}), false, true},
                    CompareCase{"name_ignores_case", group("A", "alpha", {node("a", true, 1)}),
                                group("B", "Bravo", {node("b", true, 1)}), true, false},
                    CompareCase{"same_name_unordered", group("A", "alpha", {node("a", true, 1)}),
                                group("B", "ALPHA", {node("b", true, 1)}), false, false}),
    [](const auto &info) { return std::string(info.param.name); });

struct BestCase {
    const char *name;
    QList<Node> filtered;
    std::optional<QString> best;
};

void PrintTo(const BestCase &c, std::ostream *out)
{
    *out << c.name;
}

class BestNode : public testing::TestWithParam<BestCase> {};

TEST_P(BestNode, OnlineWithFewestPeersElseFirst)
{
    const std::optional<Node> best = NodeCatalogue::bestNode(GetParam().filtered);
    // Maps the result to its address, or nullopt for an empty list, to compare with the case.
    EXPECT_EQ(best ? std::optional(best->address) : std::nullopt, GetParam().best);
}

// tie_goes_to_earlier picks a over b at 5 peers each and skips the offline node with 0;
// all_offline_first returns a although b has fewer peers.
INSTANTIATE_TEST_SUITE_P(
    Cases, BestNode,
    testing::Values(
        BestCase{"tie_goes_to_earlier",
                 {node("off", false, 0), node("a", true, 5), node("b", true, 5)},
                 "a"},
        BestCase{"fewest_peers", {node("a", true, 9), node("b", true, 2), node("c", true)}, "b"},
        BestCase{"without_count_last", {node("a", true), node("b", true, 99)}, "b"},
        BestCase{"all_offline_first", {node("a", false, 9), node("b", false, 1)}, "a"},
        BestCase{"empty", {}, std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GroupContainsActiveNode, ComparesAddressesOnly)
{
    const NodeGroup g = group("DE", "Germany", {node("a", true, 1), node("b", true, 2)});
    // Membership is by address alone and case-sensitive: b matches although its online flag and
    // peers differ, while B does not.
    EXPECT_FALSE(NodeCatalogue::groupContainsActiveNode(g, std::nullopt));
    EXPECT_TRUE(NodeCatalogue::groupContainsActiveNode(g, node("b", false, 40)));
    EXPECT_FALSE(NodeCatalogue::groupContainsActiveNode(g, node("B", true, 2)));
}

struct PagingCase {
    const char *name;
    int groupCount;
    qint64 limit;
    int shownPosition; // the row that came into view; -1: an id not in the list
    qint64 expected;
};

void PrintTo(const PagingCase &c, std::ostream *out)
{
    *out << c.name;
}

class Paging : public testing::TestWithParam<PagingCase> {};

TEST_P(Paging, OnlyTheLastThreeShownRowsRaiseTheLimit)
{
    const PagingCase &c = GetParam();
    QList<NodeGroup> groups;
    for (int i = 0; i < c.groupCount; ++i)
        groups << group(QStringLiteral("G%1").arg(i), QStringLiteral("G"), {node("n", true)});
    const QString id =
        c.shownPosition < 0 ? QStringLiteral("absent") : QStringLiteral("G%1").arg(c.shownPosition);
    EXPECT_EQ(NodeCatalogue::limitAfterShowing(groups, c.limit, id), c.expected);
}

// The last three shown rows raise the limit by 10, capped at the group count: with limit 10, rows
// 7 to 9 give 20 and rows 6 and 15 leave 10; 12 groups cap 20 at 12; limit 20 at row 17 gives 30,
// capped at 25; limit 2 makes row 0 a raising row, giving 12; limit 0 stays 0, and a limit already
// covering all 8 groups does not change.
INSTANTIATE_TEST_SUITE_P(Cases, Paging,
                         testing::Values(PagingCase{"first_row", 25, 10, 0, 10},
                                         PagingCase{"below_threshold", 25, 10, 6, 10},
                                         PagingCase{"threshold_row", 25, 10, 7, 20},
                                         PagingCase{"last_shown", 25, 10, 9, 20},
                                         PagingCase{"capped_at_count", 12, 10, 9, 12},
                                         PagingCase{"all_shown", 8, 10, 7, 10},
                                         PagingCase{"not_shown", 25, 10, 15, 10},
                                         PagingCase{"unknown_id", 25, 10, -1, 10},
                                         PagingCase{"second_page", 25, 20, 17, 25},
                                         PagingCase{"few_shown_threshold_zero", 25, 2, 0, 12},
                                         PagingCase{"nothing_shown", 25, 0, 0, 0}),
                         [](const auto &info) { return std::string(info.param.name); });
