/*
 * Tests the model's quiet reconnection. When the tunnel has gone down while the user still wants a
 * connection, the path monitor reporting the network lost and then back should make the model
 * reconnect to its active node. The fixture answers disconnect with empty JSON. path() pushes a
 * network state and waits until the model has seen it. tunnelDropped() connects to alpha as
 * session s1 and then reports the tunnel down. The tests count connect requests and look at
 * healingTask to tell whether a reconnection attempt was started.
 */
#include "support/model/ModelFixture.h"

using Status = VPNManager::Status;

class Reconnection : public ModelTest {
public:
    void SetUp() override
    {
        givenSavedConfiguration();
        loadStandardNodes();
        backend.script("POST", "/api/disconnect", FakeReply::json({}));
    }

    // It waits on lastPathSatisfied so that later checks see the model after it has handled the
    // change. The drain then lets whatever that change started run until it settles or blocks.
    void path(bool satisfied)
    {
        pathMonitor.push(satisfied);
        ASSERT_TRUE(eventually([&] { return model().lastPathSatisfied() == satisfied; }));
        Wait::drain();
    }

    // Connected to alpha, then the tunnel went down on its own.
    void tunnelDropped()
    {
        connectTo("alpha", "s1");
        report(VPNConnection::disconnected);
    }
};

// Only the request sent by connectTo is counted, because a tunnel that is still up needs no
// healing.
TEST_F(Reconnection, NetworkBackWhileTheTunnelStaysUpDoesNothing)
{
    connectTo("alpha", "s1");
    path(false);
    path(true);
    EXPECT_EQ(connectRequests(), 1);
    EXPECT_FALSE(model().healingTask());
}

TEST_F(Reconnection, TunnelDownAndNetworkBackReconnectsQuietlyToTheActiveNode)
{
    tunnelDropped();
    backend.script("POST", "/api/connect", Wire::connected("s2", "alpha"));
    // Losing the network starts nothing by itself; only its return does.
    path(false);
    EXPECT_EQ(connectRequests(), 1);
    path(true);
    // The second tunnel start is the reconnection. Its request asks for alpha and allows failover.
    ASSERT_TRUE(eventually([&] { return tunnel().startCount == 2; }));
    EXPECT_EQ(connectRequests(), 2);
    const QJsonObject body = connectRequestBodies().last().json();
    EXPECT_EQ(body["nodeAddress"].toString(), "alpha");
    EXPECT_EQ(body["allowFailover"], QJsonValue(true));
    EXPECT_EQ(model().connectGeneration(), 1);
    EXPECT_TRUE(model().isInitiating());
    EXPECT_EQ(model().connectPhase(), AppModel::ConnectPhase::establishing);
    ASSERT_TRUE(eventually([&] { return model().sessionId() == "s2"; }));

    // Another network-back after the session is restored sends no further request.
    path(true);
    EXPECT_EQ(connectRequests(), 2);
}

TEST_F(Reconnection, FailureOnlyResetsTheDisplayAndTriesAgainNextTime)
{
    tunnelDropped();
    backend.script("POST", "/api/connect", FakeReply::error(503, "busy"));
    path(false);
    path(true);
    ASSERT_TRUE(eventually([&] { return model().healingTask().isFinished(); }));
    EXPECT_EQ(connectRequests(), 2);
    // The failed attempt shows no error and clears isInitiating. intendedConnected stays true,
    // which is why the next network-back sends a third request.
    EXPECT_FALSE(model().hasConnectError());
    EXPECT_FALSE(model().isInitiating());
    EXPECT_TRUE(model().intendedConnected());

    path(false);
    path(true);
    ASSERT_TRUE(eventually([&] { return connectRequests() == 3; }));
}

TEST_F(Reconnection, NothingAfterTheUserDisconnected)
{
    connectTo("alpha", "s1");
    // The user's disconnect clears the wish to be connected, so a later drop and network-back
    // start nothing.
    Wait::result(model().disconnect());
    report(VPNConnection::disconnected);
    path(false);
    path(true);
    EXPECT_EQ(connectRequests(), 1);
}

TEST_F(Reconnection, TunnelFoundRunningAtLaunchIsReconnectedToo)
{
    // The tunnel is already connected when bootstrap runs. Healing the later drop sends the first
    // connect request this test makes, for bravo.
    tunnel().push(VPNConnection::connected);
    Wait::result(model().bootstrap());
    report(VPNConnection::disconnected);
    backend.script("POST", "/api/connect", Wire::connected("s1", "bravo"));
    path(false);
    path(true);
    ASSERT_TRUE(eventually([&] { return connectRequests() == 1; }));
}

TEST_F(Reconnection, NotWhileAnAttemptStartsOrTheTunnelIsConnecting)
{
    tunnelDropped();
    backend.script("POST", "/api/connect", Wire::connected("s2", "bravo").held());
    // The held reply keeps this user-started attempt open. The network returning meanwhile adds no
    // request, so the count stays at 2.
    model().selectNode(listed("bravo"));
    ASSERT_TRUE(eventually([&] { return backend.heldCount() == 1; }));
    path(false);
    path(true);
    EXPECT_EQ(connectRequests(), 2);

    model().toggleConnection();
    ASSERT_TRUE(eventually([&] { return !model().intendedConnected(); }));
    tunnelDropped();
    // While the tunnel reports connecting, network-back starts nothing. The later satisfied report
    // is a repeat of the last one and does not start an attempt either, so the count stays at 3
    // and no healing task exists.
    report(VPNConnection::connecting);
    path(false);
    path(true);
    report(VPNConnection::disconnected);
    path(true);
    EXPECT_EQ(connectRequests(), 3);
    EXPECT_FALSE(model().healingTask());
}

TEST_F(Reconnection, WithoutAnActiveNodeOrABaseURLEndsWithoutARequest)
{
    tunnelDropped();
    // The base URL "::" gives nothing to send to, so the healing task ends without a request and
    // clears isInitiating.
    setBaseURLText("::");
    path(false);
    path(true);
    ASSERT_TRUE(eventually([&] { return model().healingTask().isFinished(); }));
    EXPECT_EQ(connectRequests(), 1);
    EXPECT_FALSE(model().isInitiating());

    setBaseURLText(backend.baseUrlText());
    // With no active node, healing also ends without a request.
    model().setActiveNode(std::nullopt);
    path(false);
    path(true);
    ASSERT_TRUE(eventually([&] { return model().healingTask().isFinished(); }));
    EXPECT_EQ(connectRequests(), 1);
}

TEST_F(Reconnection, DisconnectCancelsARunningReconnection)
{
    tunnelDropped();
    backend.script("POST", "/api/connect", Wire::connected("s2", "alpha").held());
    path(false);
    path(true);
    ASSERT_TRUE(eventually([&] { return backend.heldCount() == 1; }));
    // A copy of the handle is kept because the model drops its own handle on disconnect.
    const TaskHandle healing = model().healingTask();

    Wait::result(model().disconnect());
    EXPECT_TRUE(healing.isCancelled());
    EXPECT_FALSE(model().healingTask());
    ASSERT_TRUE(eventually([&] { return healing.isFinished(); }));
    Wait::drain();
    // The cancelled attempt never restarts the tunnel; only the first start is counted.
    EXPECT_EQ(tunnel().startCount, 1);
    EXPECT_FALSE(model().isInitiating());
}
