/*
 * Checks AppModel through the ModelFixture fakes: start-up state, loading the node list, the
 * one-time VPN primer, and the catalogue views built from the nodes and the protocol filter. Each
 * test scripts the fake backend, drives the model through public calls, and waits on its
 * coroutines with Wait::result or eventually. Stored values go through UserDefaults::standard, so
 * tests set or read keys such as activeNodeAddress, hasEnteredApp and vpnPrimeShown there before
 * or after the model acts.
 */
#include "core/LocalizationManager.h"
#include "core/SessionStore.h"
#include "platform/UserDefaults.h"
#include "support/model/ModelFixture.h"

#include <QSignalSpy>

using Status = VPNManager::Status;

namespace {

UserDefaults &defaults()
{
    return UserDefaults::standard();
}

} // namespace

class AppModelStartUp : public ModelTest {};

TEST_F(AppModelStartUp, ResolvesTheInstallIdentifierAndReadsTheEnteredFlag)
{
    // The flag is written before model() is first called here, so the start-up read sees it.
    defaults().setBool("hasEnteredApp", true);
    AppModel &m = model();
    EXPECT_TRUE(defaults().string("appAccountToken").has_value());
    EXPECT_TRUE(m.hasEnteredApp());
    // 10 is the starting display limit; loading nodes resets the limit to this value.
    EXPECT_EQ(m.displayLimit(), 10);
    EXPECT_EQ(m.connectPhase(), AppModel::ConnectPhase::idle);
    EXPECT_TRUE(m.allowFailoverForConnect());
    EXPECT_TRUE(m.lastPathSatisfied());
    // Start-up starts the path monitor exactly once.
    EXPECT_EQ(pathMonitor.startCount, 1);
}

TEST_F(AppModelStartUp, TunnelRunningAtLaunchIsWantedButHasNoSession)
{
    givenSavedConfiguration();
    // The tunnel is already connected before bootstrap, as after a relaunch with the VPN up.
    tunnel().push(VPNConnection::connected);
    scriptStandardNodes();
    backend.script("GET", "/api/wallet",
                   FakeReply::json({{"hasWallet", true}, {"address", "wallet-1"}}));

    Wait::result(model().bootstrap());

    EXPECT_TRUE(model().intendedConnected());
    // The model wants the tunnel up but holds no session id, since no connect request was made in
    // this run.
    EXPECT_FALSE(model().sessionId().has_value());
    EXPECT_TRUE(model().hasWallet());
    EXPECT_EQ(model().walletAddress(), "wallet-1");
    EXPECT_EQ(model().nodes().size(), 3);
    ASSERT_TRUE(eventually([&] { return model().connectionStatus() == Status::connected; }));
    // Bootstrap's node load is not forced: the query is empty rather than force=1.
    EXPECT_EQ(backend.requestsTo("GET", "/api/nodes").first().query, "");
}

TEST_F(AppModelStartUp, WalletFailureChangesNothing)
{
    backend.script("GET", "/api/wallet", FakeReply::error(500, "wallet down"));
    Wait::result(model().refreshWallet());
    EXPECT_FALSE(model().hasWallet());
    EXPECT_FALSE(model().walletAddress().has_value());
}

TEST_F(AppModelStartUp, SettingsChangesAreAnnouncedAfterTheChangingCall)
{
    QSignalSpy changed(&model(), &AppModel::changed);
    model().settings()->setOnDemandEnabled(true);
    // No signal is emitted inside the setter call; the change is announced on a later turn of the
    // event loop.
    EXPECT_EQ(changed.count(), 0);
    ASSERT_TRUE(eventually([&] { return changed.count() == 1; }));
}

TEST_F(AppModelStartUp, EveryAssignmentOfTheEnteredFlagIsStored)
{
    AppModel &m = model();
    QSignalSpy published(&m, &AppModel::hasEnteredAppChanged);
    m.setHasEnteredApp(true);
    EXPECT_TRUE(defaults().boolValue("hasEnteredApp"));
    // Removing the key between calls shows that the second, unchanged assignment still writes it.
    defaults().remove("hasEnteredApp");
    m.setHasEnteredApp(true);
    EXPECT_TRUE(defaults().contains("hasEnteredApp"));
    // Only the first call changes the value, so the signal fires once while the key is written
    // both times.
    EXPECT_EQ(published.count(), 1);
}

class LoadNodes : public ModelTest {};

TEST_F(LoadNodes, PublishesTheListAndMakesTheBestNodeActive)
{
    AppModel &m = model();
    // The limit is set to 30 only to show that a load resets it to 10.
    m.setDisplayLimit(30);
    QSignalSpy loading(&m, &AppModel::isLoadingNodesChanged);
    loadStandardNodes();
    // There are two signals: loading turns on, then off.
    EXPECT_EQ(loading.count(), 2);
    EXPECT_FALSE(m.isLoadingNodes());
    EXPECT_EQ(m.displayLimit(), 10);
    ASSERT_TRUE(m.activeNode());
    // bravo is the best of the standard nodes, and its address is stored as the active one.
    EXPECT_EQ(m.activeNode()->address, "bravo");
    EXPECT_EQ(defaults().string("activeNodeAddress"), "bravo");
}

TEST_F(LoadNodes, TheFirstLoadEndsWhateverItsOutcome)
{
    const struct {
        const char *name;
        FakeReply reply;
    } cases[] = {
        {"nodes", Wire::nodes({Wire::node("alpha", "Germany", "DE", true, 5)})},
        {"no nodes", Wire::nodes({})},
        {"error", FakeReply::error(502, "upstream gone")},
    };
    // Covers a list, an empty list and a server error, each held until released so the in-flight
    // state can be checked.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh model, so hasLoadedNodes begins false.
        destroyModel();
        backend.script("GET", "/api/nodes", c.reply.held());
        EXPECT_FALSE(model().hasLoadedNodes());
        QSignalSpy loaded(&model(), &AppModel::hasLoadedNodesChanged);
        auto load = model().loadNodes(false);
        // The reply is held at the backend, so the load is still in flight here.
        ASSERT_TRUE(eventually([&] { return backend.heldCount() == 1; }));
        EXPECT_FALSE(model().hasLoadedNodes());

        backend.releaseHeld();
        Wait::result(std::move(load));
        EXPECT_TRUE(model().hasLoadedNodes());
        EXPECT_FALSE(model().isLoadingNodes());
        // There is one change, from false to true, whatever the reply was.
        EXPECT_EQ(loaded.count(), 1);
    }
}

TEST_F(LoadNodes, ForcedLoadAsksTheBackendToRefresh)
{
    scriptStandardNodes();
    Wait::result(model().loadNodes(true));
    EXPECT_EQ(backend.requestsTo("GET", "/api/nodes").first().query, "force=1");
}

TEST_F(LoadNodes, RestoresTheStoredNodeEvenWhenTheFilterHidesIt)
{
    defaults().setString("activeNodeAddress", "v2");
    backend.script("GET", "/api/nodes",
                   Wire::nodes({Wire::node("wg", "Germany", "DE", true, 1),
                                Wire::node("v2", "France", "FR", true, 9, "v2ray")}));
    // The filter keeps only wireguard nodes, yet the stored v2ray node is still restored as
    // active.
    model().settings()->setProtocolFilter("wireguard");
    Wait::result(model().loadNodes(false));
    ASSERT_TRUE(model().activeNode());
    EXPECT_EQ(model().activeNode()->address, "v2");
}

TEST_F(LoadNodes, UnknownStoredAddressGivesWayToTheBestNode)
{
    defaults().setString("activeNodeAddress", "gone");
    loadStandardNodes();
    // The unknown stored address is also replaced in storage by the best node.
    EXPECT_EQ(model().activeNode()->address, "bravo");
    EXPECT_EQ(defaults().string("activeNodeAddress"), "bravo");
}

TEST_F(LoadNodes, EmptyListLeavesNoActiveNodeAndTheStoredAddress)
{
    defaults().setString("activeNodeAddress", "gone");
    backend.script("GET", "/api/nodes", Wire::nodes({}));
    Wait::result(model().loadNodes(false));
    EXPECT_FALSE(model().activeNode());
    // With nothing to pick, the stored address is left alone for a later load.
    EXPECT_EQ(defaults().string("activeNodeAddress"), "gone");
}

TEST_F(LoadNodes, ReloadKeepsTheActiveNodeEvenWhenItChanged)
{
    loadStandardNodes();
    // The node is copied so the check compares it as it was before the reload.
    const Node before = *model().activeNode();
    backend.script("GET", "/api/nodes",
                   Wire::nodes({Wire::node("alpha", "Germany", "DE", true, 0)}));
    Wait::result(model().loadNodes(false));
    // The new list holds only alpha, yet the active node keeps its earlier value.
    EXPECT_EQ(model().activeNode(), before);
}

TEST_F(LoadNodes, FailedReloadKeepsTheListAndShowsTheErrorAsReceived)
{
    loadStandardNodes();
    backend.script("GET", "/api/nodes", FakeReply::error(502, "upstream gone"));
    Wait::result(model().loadNodes(false));
    EXPECT_EQ(model().nodes().size(), 3);
    // The old list of three stays, while the error text combines the status code with the server's
    // message.
    EXPECT_EQ(model().loadError(), "Server error 502: upstream gone");
    EXPECT_FALSE(model().isLoadingNodes());

    scriptStandardNodes();
    Wait::result(model().loadNodes(false));
    // A later successful load clears the error.
    EXPECT_FALSE(model().loadError());
}

TEST_F(LoadNodes, WithoutABaseURLShowsTheTranslatedTextAndLoadsNothing)
{
    // Text that does not parse as a URL leaves the model with no base URL.
    setBaseURLText("not a url");
    LocalizationManager::shared().setLanguage(AppLanguage::de);
    const QString expected =
        LocalizationManager::shared().translate(QStringLiteral("Unable to reach the network."));
    // Guards the test: if German had no translation, the match below would prove nothing.
    ASSERT_NE(expected, "Unable to reach the network.");
    QSignalSpy loading(&model(), &AppModel::isLoadingNodesChanged);

    Wait::result(model().loadNodes(false));

    EXPECT_EQ(model().loadError(), expected);
    // There are no loading signals and no requests: the load stops before it starts.
    EXPECT_EQ(loading.count(), 0);
    EXPECT_TRUE(backend.requests().isEmpty());
}

class VPNPrime : public ModelTest {};

TEST_F(VPNPrime, OfferedOnceWhenNoConfigurationExists)
{
    // No saved configuration exists, so the primer is shown and the shown flag is stored.
    Wait::result(model().maybeShowVPNPrime());
    EXPECT_TRUE(model().showVPNPrime());
    EXPECT_TRUE(defaults().boolValue("vpnPrimeShown"));

    model().setShowVPNPrime(false);
    const int loadsBefore = preferences.loadAllCount;
    Wait::result(model().maybeShowVPNPrime());
    EXPECT_FALSE(model().showVPNPrime());
    // The stored flag makes the second call return early, before it loads any preferences.
    EXPECT_EQ(preferences.loadAllCount, loadsBefore);
}

TEST_F(VPNPrime, MarkedShownButHiddenWhenAConfigurationExists)
{
    // With a configuration the primer stays hidden, but the shown flag is still stored.
    givenSavedConfiguration();
    Wait::result(model().maybeShowVPNPrime());
    EXPECT_FALSE(model().showVPNPrime());
    EXPECT_TRUE(defaults().boolValue("vpnPrimeShown"));
}

TEST_F(VPNPrime, PermissionFromThePrimerReportsTheOutcome)
{
    // A refusal returns false and sets the shown flag, but leaves no connect error.
    preferences.permission.answer = false;
    EXPECT_FALSE(Wait::result(model().requestPermissionFromPrime()));
    EXPECT_TRUE(defaults().boolValue("vpnPrimeShown"));
    EXPECT_FALSE(model().hasConnectError());

    preferences.permission.answer = true;
    EXPECT_TRUE(Wait::result(model().requestPermissionFromPrime()));
    // A grant stores one configuration.
    EXPECT_EQ(preferences.store.size(), 1);
}

class ModelCatalogue : public ModelTest {};

TEST_F(ModelCatalogue, ReadsFollowTheNodesAndTheProtocolFilter)
{
    backend.script("GET", "/api/nodes",
                   Wire::nodes({Wire::node("wg", "Germany", "DE", true, 1),
                                Wire::node("v2", "France", "FR", true, 9, "v2ray")}));
    model().settings()->setProtocolFilter("all");
    Wait::result(model().loadNodes(false));
    // The spy is set up after the load so it counts only the filter change below.
    QSignalSpy groupsChanged(&model(), &AppModel::nodeGroupsChanged);

    EXPECT_EQ(model().filteredNodes().size(), 2);
    model().settings()->setProtocolFilter("v2ray");
    // The filter change announces the new groups before the setter returns.
    EXPECT_EQ(groupsChanged.count(), 1);
    ASSERT_EQ(model().nodeGroups().size(), 1);
    // Groups are keyed by country code; only France's v2 node passes the v2ray filter.
    EXPECT_EQ(model().nodeGroups().first().id, "FR");
    // Reads the same data through the Qt property system.
    EXPECT_EQ(model().property("filteredNodes").toList().size(), 1);
    EXPECT_EQ(model().bestNode()->address, "v2");

    backend.script("GET", "/api/nodes",
                   Wire::nodes({Wire::node("v3", "Spain", "ES", true, 1, "v2ray")}));
    Wait::result(model().loadNodes(false));
    // A reload rebuilds the groups under the same filter.
    EXPECT_EQ(model().nodeGroups().first().id, "ES");
    EXPECT_EQ(model().property("nodeGroups").toList().first().value<NodeGroup>().id, "ES");
}

TEST_F(ModelCatalogue, GroupOfTheActiveNodeAndPagingByGroupId)
{
    QList<QJsonObject> nodes;
    for (int i = 0; i < 12; ++i) {
        // Country codes run AA, BB and so on up to LL, one node and one group each.
        const QString code = QString(QChar(u'A' + i)) + QChar(u'A' + i);
        nodes << Wire::node(QStringLiteral("n%1").arg(i), QStringLiteral("Country %1").arg(i), code,
                            true, i);
    }
    backend.script("GET", "/api/nodes", Wire::nodes(nodes));
    Wait::result(model().loadNodes(false));

    // Only the group holding the active node, here AA, reports it; an unknown id gives false.
    EXPECT_TRUE(model().groupContainsActiveNode(QStringLiteral("AA")));
    EXPECT_FALSE(model().groupContainsActiveNode(QStringLiteral("BB")));
    EXPECT_FALSE(model().groupContainsActiveNode(QStringLiteral("nope")));

    // GG is the seventh group and lies inside the first ten, so nothing more loads.
    model().loadMoreIfNeeded(QStringLiteral("GG"));
    EXPECT_EQ(model().displayLimit(), 10);
    model().loadMoreIfNeeded(QStringLiteral("HH"));
    // HH, the eighth group, raises the limit to 12, which is all the groups there are.
    EXPECT_EQ(model().displayLimit(), 12);
}
