/*
 * Drives AppModel's connect, switch, disconnect, retry and watchdog paths against a fake backend,
 * fake tunnel, fake VPN preferences and a controllable clock. An attempt checks permission, picks
 * a node, posts a fresh public key to /api/connect, saves a tunnel configuration holding the
 * matching private key, then starts the tunnel. Tests report tunnel states by hand to move the
 * display. Retries and the watchdog sleep on the fake clock, so tests advance it in exact steps
 * and count pending sleeps to know which timers exist.
 */
#include "core/SessionStore.h"
#include "platform/NetworkManagerError.h"
#include "platform/UserDefaults.h"
#include "platform/VPNError.h"
#include "support/model/ModelFixture.h"

#include <QJsonDocument>
#include <QSet>
#include <sodium.h>

using namespace std::chrono_literals;
using Status = VPNManager::Status;
using Phase = AppModel::ConnectPhase;

namespace {

// Shown when a retried attempt still fails, or when the server's message is empty or reports a
// failed connection.
const QString retryLater = QStringLiteral("Couldn't reach a VPN node right now. Please try again.");
// Shown when the connect reply can't be used, the backend stays unreachable, or the watchdog
// fires.
const QString notEstablished =
    QStringLiteral("Couldn't establish the connection. Please try again.");

QByteArray rawKey(const QString &base64)
{
    // Decoding is strict: bad base64 gives an empty array, so the 32-byte check fails instead of
    // comparing garbage.
    return QByteArray::fromBase64(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
}

QJsonObject tunnelConfig(const TunnelProviderSettings &settings)
{
    // The tunnel configuration travels as JSON text inside the provider configuration.
    const QString text =
        settings.protocolConfiguration->providerConfiguration.value("tunnelConfig").toString();
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

} // namespace

class ConnectFlow : public ModelTest {
public:
    void SetUp() override
    {
        // Each test starts with a saved VPN configuration and the standard nodes loaded, so
        // attempts have nodes to pick from.
        givenSavedConfiguration();
        loadStandardNodes();
    }

    bool displayIsReset()
    {
        return !model().isInitiating() && !model().isSwitching() &&
               model().connectPhase() == Phase::idle;
    }
};

TEST_F(ConnectFlow, PlainConnectSendsAFreshPublicKeyAndHandsItsPrivateKeyToTheTunnel)
{
    backend.script("POST", "/api/connect", Wire::connected("s1", "alpha"));
    AppModel &m = model();
    m.selectNode(listed("alpha"));
    EXPECT_TRUE(m.isInitiating());
    // The status shows connecting at once, before any request goes out.
    EXPECT_EQ(m.displayStatus(), Status::connecting);

    ASSERT_TRUE(eventually([&] { return tunnel().startCount == 1; }));
    ASSERT_TRUE(eventually([&] { return m.intendedConnected(); }));
    EXPECT_EQ(m.connectPhase(), Phase::establishing);
    EXPECT_EQ(m.sessionId(), "s1");
    EXPECT_EQ(UserDefaults::standard().string("activeNodeAddress"), "alpha");

    ASSERT_EQ(connectRequestBodies().size(), 1);
    const RecordedRequest request = connectRequestBodies().first();
    // Without a saved token, the connect request carries no Authorization header.
    EXPECT_FALSE(request.hasHeader("Authorization"));
    const QJsonObject body = request.json();
    EXPECT_EQ(body.keys(),
              (QStringList{"allowFailover", "appAccountToken", "nodeAddress", "wgPublicKey"}));
    EXPECT_EQ(body["nodeAddress"].toString(), "alpha");
    // An explicit pick turns failover off.
    EXPECT_EQ(body["allowFailover"], QJsonValue(false));
    EXPECT_EQ(body["appAccountToken"].toString(), SessionStore::appAccountTokenText());
    const QString publicKey = body["wgPublicKey"].toString();
    // 44 base64 characters hold a 32-byte key.
    EXPECT_EQ(publicKey.size(), 44);

    const QString privateKey = tunnelConfig(preferences.saves.last())["privateKey"].toString();
    const QByteArray secret = rawKey(privateKey);
    ASSERT_EQ(secret.size(), 32);
    QByteArray derived(32, '\0');
    // The public key is derived from the saved private key with crypto_scalarmult_base. A match
    // with the posted key proves the tunnel got the private half of the pair that was sent.
    ASSERT_EQ(crypto_scalarmult_base(reinterpret_cast<unsigned char *>(derived.data()),
                                     reinterpret_cast<const unsigned char *>(secret.data())),
              0);
    EXPECT_EQ(derived, rawKey(publicKey));

    report(VPNConnection::connecting);
    // The tunnel's own progress ends the attempt display, while the status still reads connecting.
    EXPECT_TRUE(displayIsReset());
    EXPECT_EQ(m.displayStatus(), Status::connecting);
    report(VPNConnection::connected);
    EXPECT_EQ(m.displayStatus(), Status::connected);
    EXPECT_FALSE(m.hasConnectError());
}

TEST_F(ConnectFlow, SignedInUsersTokenAuthorizesTheRequest)
{
    SessionStore::saveToken("token-1");
    connectTo("alpha", "s1");
    // A saved token is sent as a Bearer Authorization header.
    EXPECT_EQ(connectRequestBodies().first().header("Authorization"), "Bearer token-1");
}

TEST_F(ConnectFlow, TheAttemptsHandleIsStoredBeforeItsBodyRuns)
{
    AppModel &m = model();
    const int loadsBefore = preferences.loadAllCount;
    m.selectNode(listed("alpha"));
    // The task handle exists as soon as selectNode returns, while its body has not yet run:
    // preferences are untouched and the phase is still idle.
    EXPECT_TRUE(m.connectTask());
    EXPECT_FALSE(m.connectTask().isFinished());
    EXPECT_EQ(m.connectGeneration(), 1);
    EXPECT_EQ(preferences.loadAllCount, loadsBefore);
    EXPECT_EQ(m.connectPhase(), Phase::idle);
    ASSERT_TRUE(eventually([&] { return m.connectPhase() == Phase::establishing; }));
}

TEST_F(ConnectFlow, QuickConnectUsesTheActiveNodeWithFailover)
{
    backend.script("POST", "/api/connect", Wire::connected("s1", "bravo"));
    model().toggleConnection();
    ASSERT_TRUE(eventually([&] { return model().intendedConnected(); }));
    const QJsonObject body = connectRequestBodies().first().json();
    EXPECT_EQ(body["nodeAddress"].toString(), "bravo");
    // Quick connect takes the active node, bravo, and lets the backend fail over.
    EXPECT_EQ(body["allowFailover"], QJsonValue(true));
}

class QuickConnect : public ModelTest {
public:
    // Unlike ConnectFlow, no nodes are loaded here, so quick connect must fetch them.
    void SetUp() override { givenSavedConfiguration(); }
};

TEST_F(QuickConnect, WithAnEmptyListLoadsItOnceAndTakesTheBestNode)
{
    scriptStandardNodes();
    backend.script("GET", "/api/nodes",
                   Wire::nodes({Wire::node("alpha", "Germany", "DE", true, 5),
                                Wire::node("bravo", "France", "FR", true, 2)})
                       .held());
    backend.script("POST", "/api/connect", Wire::connected("s1", "bravo"));
    model().toggleConnection();
    // While the list is held, the attempt is in its selecting phase and already shows connecting.
    ASSERT_TRUE(eventually([&] { return backend.heldCount() == 1; }));
    EXPECT_EQ(model().connectPhase(), Phase::selecting);
    EXPECT_EQ(model().displayStatus(), Status::connecting);

    backend.releaseHeld();
    ASSERT_TRUE(eventually([&] { return model().intendedConnected(); }));
    // The list is fetched once and unforced, and bravo is picked from it.
    EXPECT_EQ(backend.count("GET", "/api/nodes"), 1);
    EXPECT_EQ(backend.requestsTo("GET", "/api/nodes").first().query, "");
    const QJsonObject body = connectRequestBodies().first().json();
    EXPECT_EQ(body["nodeAddress"].toString(), "bravo");
    EXPECT_EQ(body["allowFailover"], QJsonValue(true));
}

TEST_F(QuickConnect, WithNoNodesAtAllAsksForARefresh)
{
    backend.script("GET", "/api/nodes", Wire::nodes({}));
    model().toggleConnection();
    ASSERT_TRUE(eventually([&] { return model().hasConnectError(); }));
    // An empty list ends the attempt with this hint and sends no connect request.
    EXPECT_EQ(model().connectError(), "No networks available yet. Pull down to refresh.");
    EXPECT_FALSE(model().isInitiating());
    EXPECT_EQ(model().connectPhase(), Phase::idle);
    EXPECT_EQ(connectRequests(), 0);
}

TEST_F(ConnectFlow, SwitchStopsTheOldTunnelKeepsItsSessionAndShowsConnectingUntilConnected)
{
    connectTo("alpha", "s1");
    AppModel &m = model();
    backend.script("POST", "/api/connect", Wire::connected("s2", "bravo"));

    m.selectNode(listed("bravo"));
    // Right after the pick the old connection is still shown; the switch shows connecting on a
    // later turn.
    EXPECT_EQ(m.displayStatus(), Status::connected);
    ASSERT_TRUE(eventually([&] { return m.isSwitching(); }));
    EXPECT_EQ(m.displayStatus(), Status::connecting);
    ASSERT_TRUE(eventually([&] { return tunnel().stopCount == 1; }));
    report(VPNConnection::disconnecting);
    // The old tunnel going down does not end the switch.
    EXPECT_TRUE(m.isSwitching());
    EXPECT_TRUE(m.isInitiating());
    report(VPNConnection::disconnected);

    ASSERT_TRUE(eventually([&] { return tunnel().startCount == 2; }));
    report(VPNConnection::connecting);
    EXPECT_TRUE(m.isSwitching());
    EXPECT_EQ(m.displayStatus(), Status::connecting);
    report(VPNConnection::connected);
    EXPECT_TRUE(displayIsReset());
    EXPECT_EQ(m.sessionId(), "s2");
    // The old session is not ended with a disconnect request; the new connect replaces it.
    EXPECT_EQ(backend.count("POST", "/api/disconnect"), 0);
    // A switch is an explicit pick, so failover stays off.
    EXPECT_EQ(connectRequestBodies().last().json()["allowFailover"], QJsonValue(false));
}

TEST_F(ConnectFlow, ClickingTheConnectedNodeDisconnectsAndEndsItsSession)
{
    connectTo("alpha", "s1");
    backend.script("POST", "/api/disconnect", FakeReply::json({}));
    model().selectNode(listed("alpha"));
    ASSERT_TRUE(eventually([&] { return backend.count("POST", "/api/disconnect") == 1; }));
    EXPECT_EQ(backend.requestsTo("POST", "/api/disconnect").first().json(),
              (QJsonObject{{"sessionId", "s1"}}));
    EXPECT_EQ(tunnel().stopCount, 1);
    ASSERT_TRUE(eventually([&] { return !model().sessionId(); }));
    EXPECT_FALSE(model().intendedConnected());
    // Disconnecting starts no new attempt, so the generation stays at 1.
    EXPECT_EQ(model().connectGeneration(), 1);
}

struct MissingServiceCase {
    const char *name;
    // Takes the VPN service away at one step of the attempt.
    std::function<void(ModelTest &)> remove;
    // The number of connect requests that reach the backend before the failure is found.
    int connectPosts;
};

// Prints only the name, so gtest output shows which step failed.
void PrintTo(const MissingServiceCase &c, std::ostream *out)
{
    *out << c.name;
}

class MissingVPNService : public ConnectFlow,
                          public testing::WithParamInterface<MissingServiceCase> {};

TEST_P(MissingVPNService, IsNamedAtWhicheverStepItIsFound)
{
    GetParam().remove(*this);
    backend.script("POST", "/api/connect", Wire::connected("s1", "alpha"));
    model().selectNode(listed("alpha"));
    ASSERT_TRUE(eventually([&] { return model().hasConnectError(); }));
    // Each step reports the missing service with the same text.
    EXPECT_EQ(model().connectError(), NetworkManagerError::notRunning().localizedDescription());
    EXPECT_TRUE(displayIsReset());
    EXPECT_EQ(backend.count("POST", "/api/connect"), GetParam().connectPosts);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, MissingVPNService,
    testing::Values(
        MissingServiceCase{"permission",
                           [](ModelTest &t) {
                               // With no stored configuration the attempt must save one, and that
                               // save fails before any connect request.
                               t.preferences.store.clear();
                               t.preferences.saveFailure = NetworkManagerError::notRunning();
                           },
                           0},
        MissingServiceCase{
            "save",
            [](ModelTest &t) { t.preferences.saveFailure = NetworkManagerError::notRunning(); }, 1},
        MissingServiceCase{
            "start",
            [](ModelTest &t) { t.tunnel().startRefusal = NetworkManagerError::notRunning(); }, 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ConnectFlow, PermissionRefusedShowsTheAccessTextAndStopsBeforeChoosingANode)
{
    preferences.store.clear();
    preferences.permission.answer = false;
    model().selectNode(listed("alpha"));
    ASSERT_TRUE(eventually([&] { return model().hasConnectError(); }));
    EXPECT_EQ(model().connectError(), "Allow VPN access for Halvex VPN to connect.");
    EXPECT_TRUE(displayIsReset());
    EXPECT_EQ(connectRequests(), 0);
    // The permission is asked for exactly once.
    EXPECT_EQ(preferences.permission.askedFor.size(), 1);
}

TEST_F(ConnectFlow, UnparsableBaseURLAsksToPickANetwork)
{
    // The text fails to parse, so the attempt stops with the pick-a-network text and the active
    // node stays alpha.
    setBaseURLText("http://[broken");
    model().selectNode(listed("alpha"));
    ASSERT_TRUE(eventually([&] { return model().hasConnectError(); }));
    EXPECT_EQ(model().connectError(), "Pick a network first.");
    EXPECT_TRUE(displayIsReset());
    EXPECT_EQ(model().activeNode()->address, "alpha");
}

struct RetryCase {
    const char *name;
    bool refuseFirst;         // the backend is down for the first request
    bool refuseSecond;        // and still down for the retry after 0.7 s
    QList<FakeReply> replies; // POST "/api/connect", in order
    // The number of connect requests the backend receives.
    int connectPosts;
    // The expected error text; nullopt means the attempt connects.
    std::optional<QString> text;
};

void PrintTo(const RetryCase &c, std::ostream *out)
{
    *out << c.name;
}

class ConnectRetry : public ConnectFlow, public testing::WithParamInterface<RetryCase> {};

TEST_P(ConnectRetry, BoundedRetriesAndTheirTexts)
{
    const RetryCase &c = GetParam();
    backend.script("POST", "/api/connect", c.replies);
    if (c.refuseFirst)
        backend.stop();
    model().selectNode(listed("alpha"));
    if (c.refuseFirst) {
        // The watchdog and the retry delay.
        ASSERT_TRUE(eventually([&] { return clock.pendingSleeps() == 2; }));
        if (!c.refuseSecond)
            backend.restart();
        // At 699 ms the retry has not fired; one more millisecond reaches the 700 ms delay.
        clock.advance(699ms);
        Wait::drain();
        EXPECT_EQ(connectRequests(), 0);
        clock.advance(1ms);
    }
    ASSERT_TRUE(
        eventually([&] { return model().intendedConnected() || model().hasConnectError(); }));
    Wait::drain();

    EXPECT_EQ(connectRequestBodies().size(), c.connectPosts);
    EXPECT_EQ(model().connectError(), c.text);
    EXPECT_EQ(model().intendedConnected(), !c.text.has_value());
    // A failed attempt must leave the display reset; a successful one is not checked here.
    EXPECT_TRUE(displayIsReset() || !c.text);
    QSet<QString> keys;
    for (const RecordedRequest &request : connectRequestBodies())
        keys.insert(request.json()["wgPublicKey"].toString());
    // Each request carried a different public key, so every retry makes a fresh key.
    EXPECT_EQ(keys.size(), c.connectPosts);
}

// A 503 or 409 is retried once, and a failed retry gives retryLater even when it carries its own
// message. A 500 with a message is shown as sent, except an empty one or one reporting a failed
// connection, even in mixed case. A reply missing fields gives notEstablished. A refused first
// request waits for the retry; if both are refused, the attempt gives up with no request received.
INSTANTIATE_TEST_SUITE_P(
    Paths, ConnectRetry,
    testing::Values(
        RetryCase{"busy_then_success",
                  false,
                  false,
                  {FakeReply::error(503, "busy"), Wire::connected("s1", "alpha")},
                  2,
                  std::nullopt},
        RetryCase{"busy_twice",
                  false,
                  false,
                  {FakeReply::error(503, "busy"), FakeReply::error(503, "busy")},
                  2,
                  retryLater},
        RetryCase{"conflict_then_other_error",
                  false,
                  false,
                  {FakeReply::error(409, "conflict"), FakeReply::error(500, "Node is full")},
                  2,
                  retryLater},
        RetryCase{"backend_message",
                  false,
                  false,
                  {FakeReply::error(500, "Node is full")},
                  1,
                  "Node is full"},
        RetryCase{"connection_failed_message",
                  false,
                  false,
                  {FakeReply::error(502, "Upstream CONNECTION Failed: eof")},
                  1,
                  retryLater},
        RetryCase{"empty_message", false, false, {FakeReply::error(500, "")}, 1, retryLater},
        RetryCase{"undecodable_reply",
                  false,
                  false,
                  {FakeReply::json({{"sessionId", "s1"}})},
                  1,
                  notEstablished},
        RetryCase{
            "refused_then_success", true, false, {Wire::connected("s1", "alpha")}, 1, std::nullopt},
        RetryCase{"refused_then_conflict_twice",
                  true,
                  false,
                  {FakeReply::error(409, "conflict"), FakeReply::error(409, "conflict")},
                  2,
                  retryLater},
        RetryCase{
            "refused_twice", true, true, {Wire::connected("s1", "alpha")}, 0, notEstablished}),
    [](const auto &info) { return std::string(info.param.name); });

struct FailoverCase {
    const char *name;
    // The node the backend says served the session.
    QString servedBy;
    // The node expected to be active afterwards.
    QString activeAfter;
    // The server address expected in the saved configuration, built from the active node's
    // location and the reply's endpoint host.
    QString serverAddress;
};

void PrintTo(const FailoverCase &c, std::ostream *out)
{
    *out << c.name;
}

class Failover : public ConnectFlow, public testing::WithParamInterface<FailoverCase> {};

TEST_P(Failover, ListedServingNodeBecomesActive)
{
    const FailoverCase &c = GetParam();
    backend.script("POST", "/api/connect", Wire::connected("s1", c.servedBy));
    model().toggleConnection();
    ASSERT_TRUE(eventually([&] { return model().intendedConnected(); }));
    // A listed serving node becomes active, while an unlisted one leaves bravo active; the
    // endpoint still comes from the reply in both cases.
    EXPECT_EQ(model().activeNode()->address, c.activeAfter);
    EXPECT_EQ(UserDefaults::standard().string("activeNodeAddress"), c.activeAfter);
    EXPECT_EQ(preferences.saves.last().protocolConfiguration->serverAddress, c.serverAddress);
    EXPECT_EQ(tunnelConfig(preferences.saves.last())["endpoint"].toString(), "203.0.113.7:51820");
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, Failover,
    testing::Values(FailoverCase{"listed", "alpha", "alpha", "Germany City, Germany (203.0.113.7)"},
                    FailoverCase{"unlisted", "zulu", "bravo", "France City, France (203.0.113.7)"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ConnectFlow, RefusedTunnelStartKeepsTheNewSessionForTheNextDisconnect)
{
    tunnel().startRefusal = VPNError::make(VPNError::Code::connectionFailed, "refused");
    backend.script("POST", "/api/connect", Wire::connected("s1", "alpha"));
    backend.script("POST", "/api/disconnect", FakeReply::json({}));
    model().selectNode(listed("alpha"));
    ASSERT_TRUE(eventually([&] { return model().hasConnectError(); }));
    // A connectionFailed refusal from the tunnel is shown as the permission-prompt text.
    EXPECT_EQ(model().connectError(),
              "Allow VPN access for Halvex VPN in the permission prompt to connect.");
    // The backend session is kept so the next disconnect can end it.
    EXPECT_EQ(model().sessionId(), "s1");
    EXPECT_FALSE(model().intendedConnected());

    Wait::result(model().disconnect());
    EXPECT_EQ(backend.requestsTo("POST", "/api/disconnect").first().json()["sessionId"], "s1");
    EXPECT_FALSE(model().sessionId());
}

class Watchdog : public ConnectFlow {};

TEST_F(Watchdog, FiresWhenTheBackendIsSlowAndTheLateSuccessStillStartsTheTunnel)
{
    backend.script("POST", "/api/connect", Wire::connected("s1", "alpha").held());
    model().selectNode(listed("alpha"));
    // One pending sleep means only the watchdog is armed while the request is held.
    ASSERT_TRUE(eventually([&] { return backend.heldCount() == 1 && clock.pendingSleeps() == 1; }));
    // 39,999 ms is one millisecond short of the 40 s watchdog.
    clock.advance(39'999ms);
    Wait::drain();
    EXPECT_TRUE(model().isInitiating());
    clock.advance(1ms);
    ASSERT_TRUE(eventually([&] { return model().hasConnectError(); }));
    EXPECT_EQ(model().connectError(), notEstablished);
    EXPECT_TRUE(displayIsReset());
    EXPECT_EQ(model().displayStatus(), Status::disconnected);

    // The late success still starts the tunnel once, and the watchdog's text stays.
    backend.releaseHeld();
    ASSERT_TRUE(eventually([&] { return model().intendedConnected(); }));
    EXPECT_EQ(tunnel().startCount, 1);
    EXPECT_EQ(model().connectError(), notEstablished);
}

TEST_F(Watchdog, ALaterFailureReplacesItsText)
{
    backend.script("POST", "/api/connect", FakeReply::error(500, "node exploded").held());
    model().selectNode(listed("alpha"));
    ASSERT_TRUE(eventually([&] { return backend.heldCount() == 1 && clock.pendingSleeps() == 1; }));
    clock.advance(40s);
    ASSERT_TRUE(eventually([&] { return model().connectError() == notEstablished; }));
    backend.releaseHeld();
    // A failure arriving after the watchdog replaces its text with the server's message.
    ASSERT_TRUE(eventually([&] { return model().connectError() == "node exploded"; }));
}

TEST_F(Watchdog, EndsWhenTheTunnelReportsProgress)
{
    connectTo("alpha", "s1");
    // Once the tunnel reports progress the watchdog is gone, so advancing 40 s raises no error.
    EXPECT_EQ(clock.pendingSleeps(), 0);
    EXPECT_FALSE(model().watchdogTask());
    clock.advance(40s);
    Wait::drain();
    EXPECT_FALSE(model().hasConnectError());
    EXPECT_EQ(model().displayStatus(), Status::connected);
}

// Switching to another node while the first attempt's connect-job request is being finished
// (404, so the client falls back to the one-request connect) must cancel it cleanly at every
// turn of the event loop. The backend always hands out "bravo", so neither pick is the active
// node (picking that one again would disconnect).
TEST_F(ConnectFlow, SwitchingAtAnyTurnOfAFinishingConnectRequestIsSafe)
{
    // The job endpoint answers 404, so each attempt falls back to the plain connect.
    backend.script("POST", "/api/connect/async", FakeReply::error(404, "not found"));
    backend.script("POST", "/api/connect", Wire::connected("s1", "bravo"));
    AppModel &m = model();
    // Each round lets the first attempt run 0 to 39 event-loop turns before the second pick
    // cancels it.
    for (int turns = 0; turns < 40; ++turns) {
        SCOPED_TRACE(turns);
        const int starts = tunnel().startCount;
        m.selectNode(listed("alpha"));
        for (int i = 0; i < turns; ++i)
            QCoreApplication::processEvents();
        m.selectNode(listed("charlie"));
        // The first attempt may have started the tunnel already; the second always does.
        ASSERT_TRUE(eventually([&] {
            const auto sent = connectRequestBodies();
            return tunnel().startCount > starts && !sent.isEmpty() &&
                   sent.last().json()["nodeAddress"].toString() == "charlie" &&
                   m.intendedConnected() && !m.isSwitching();
        }));
        // The backend always returns s1, so the session id is the same whichever attempt finished.
        EXPECT_EQ(m.sessionId(), "s1");
    }
}
