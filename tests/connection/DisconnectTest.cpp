/*
 * Checks how the app model ends connect attempts and sessions. It covers the power button pressed
 * in each phase of an attempt, a second node choice that supersedes a running attempt, a
 * disconnect that overlaps a newer connect, and sign-out while connected, idle or mid-attempt.
 * Each test drives the model through the ModelTest fixture and scripts fake backend replies, some
 * held until released. It then polls with eventually and drains before checking request counts,
 * tunnel start and stop counts and model state. PhaseCase and LateCase rows hold per-case
 * expectations, so one test body covers several timings.
 */
#include "core/APIClient.h"
#include "platform/UserDefaults.h"
#include "support/model/ModelFixture.h"

using Phase = AppModel::ConnectPhase;

namespace {

// Reads the tunnel's start count only once preferences have been stored. While the store is empty,
// as in the permission phase before activation finishes, it returns 0 without calling tunnel().
int starts(ModelTest &t)
{
    return t.preferences.store.isEmpty() ? 0 : t.tunnel().startCount;
}

// Same guard as starts, applied to the stop count.
int stops(ModelTest &t)
{
    return t.preferences.store.isEmpty() ? 0 : t.tunnel().stopCount;
}

} // namespace

// One row per phase the power button can interrupt. The four counts are what the backend and
// tunnel must have recorded after the case's wait is released and everything has settled.
struct PhaseCase {
    const char *name;
    // Starts an attempt and waits until it is in the phase.
    std::function<void(ModelTest &)> stage;
    // Lets the attempt's current wait end.
    std::function<void(ModelTest &)> release;
    // Recorded POST /api/connect requests, including one that was aborted while its reply was
    // held.
    int connectPosts;
    int tunnelStarts;
    int tunnelStops;
    // Recorded POST /api/disconnect requests, that is, backend sessions ended.
    int sessionEnds;
};

// Lets gtest print a case by its name in test names and failure output instead of dumping the
// struct's bytes.
void PrintTo(const PhaseCase &c, std::ostream *out)
{
    *out << c.name;
}

class DisconnectDuring : public ModelTest, public testing::WithParamInterface<PhaseCase> {
public:
    // Activation is held, so a case can leave an activator request pending and later finish it
    // through heldActivator. Disconnect posts get an immediate empty JSON reply, so ending a
    // session never blocks the wait below.
    void SetUp() override
    {
        holdActivation();
        backend.script("POST", "/api/disconnect", FakeReply::json({}));
    }
};

TEST_P(DisconnectDuring, ThePowerButtonWinsSilently)
{
    const PhaseCase &c = GetParam();
    c.stage(*this);
    ASSERT_TRUE(model().isInitiating());

    // The button must drop the task and return to idle right away, while the case's held wait is
    // still pending.
    model().toggleConnection();
    ASSERT_TRUE(eventually([&] { return !model().connectTask(); }));
    EXPECT_FALSE(model().isInitiating());
    EXPECT_EQ(model().connectPhase(), Phase::idle);

    // The release comes only after the cancel, so the checks show whether the stale attempt, once
    // it wakes, still posts, starts or stops anything beyond the row's counts.
    c.release(*this);
    // Waiting for the expected disconnect and stop counts and then draining lets any late side
    // effect land, so the exact counts below catch extras.
    ASSERT_TRUE(eventually([&] {
        return backend.count("POST", "/api/disconnect") == c.sessionEnds &&
               stops(*this) == c.tunnelStops;
    }));
    Wait::drain();
    EXPECT_EQ(backend.requestsTo("POST", "/api/connect").size(), c.connectPosts);
    EXPECT_EQ(starts(*this), c.tunnelStarts);
    // Silently here means no error and no remaining intent to connect.
    EXPECT_FALSE(model().hasConnectError());
    EXPECT_FALSE(model().intendedConnected());
    EXPECT_FALSE(model().isInitiating());
    EXPECT_EQ(model().connectPhase(), Phase::idle);
    EXPECT_EQ(model().displayStatus(), VPNManager::Status::disconnected);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, DisconnectDuring,
    testing::Values(
        PhaseCase{"permission",
                  [](ModelTest &t) {
                      // No saved configuration is given, so selecting a node stops at the
                      // permission phase with one activator request and no backend or tunnel
                      // activity; every count in this row is 0.
                      t.loadStandardNodes();
                      t.model().selectNode(t.listed("alpha"));
                      ASSERT_TRUE(t.eventually([&] {
                          return t.model().connectPhase() == Phase::permission &&
                                 t.heldActivator.requests.size() == 1;
                      }));
                      // No watchdog while the system asks the user.
                      EXPECT_EQ(t.clock.pendingSleeps(), 0);
                  },
                  [](ModelTest &t) {
                      // Finishing activation lets the cancelled attempt resume. The preferences
                      // store filling up shows it did resume, and the zero counts show it then did
                      // nothing else.
                      t.heldActivator.finish(SystemExtensionRequest::Result::completed);
                      ASSERT_TRUE(t.eventually([&] { return !t.preferences.store.isEmpty(); }));
                  },
                  0, 0, 0, 0},
        PhaseCase{"selecting",
                  [](ModelTest &t) {
                      t.givenSavedConfiguration();
                      // Holding the node-list reply keeps the attempt in the selecting phase until
                      // released.
                      t.backend.script(
                          "GET", "/api/nodes",
                          Wire::nodes({Wire::node("alpha", "Germany", "DE", true, 5)}).held());
                      t.model().toggleConnection();
                      ASSERT_TRUE(t.eventually([&] { return t.backend.heldCount() == 1; }));
                      EXPECT_EQ(t.model().connectPhase(), Phase::selecting);
                  },
                  [](ModelTest &t) {
                      t.backend.releaseHeld();
                      // A non-empty node list shows the released reply was taken in; the row still
                      // expects no connect post and one tunnel stop.
                      ASSERT_TRUE(t.eventually([&] { return !t.model().nodes().isEmpty(); }));
                  },
                  0, 0, 1, 0},
        PhaseCase{"backend_request",
                  [](ModelTest &t) {
                      t.givenSavedConfiguration();
                      t.loadStandardNodes();
                      // Holding the connect reply parks the attempt in backend_request. Its one
                      // post is counted even though the button aborts it.
                      t.backend.script("POST", "/api/connect",
                                       Wire::connected("s1", "alpha").held());
                      t.model().selectNode(t.listed("alpha"));
                      ASSERT_TRUE(t.eventually([&] { return t.backend.heldCount() == 1; }));
                  },
                  // The request was aborted: nothing is left to release.
                  [](ModelTest &) {}, 1, 0, 1, 0},
        PhaseCase{
            "tunnel_start",
            [](ModelTest &t) {
                t.givenSavedConfiguration();
                t.loadStandardNodes();
                // The connect reply is immediate, so the attempt gets session s1 and waits at
                // activation. The row expects one connect, one start, two stops and one disconnect
                // post ending s1.
                t.backend.script("POST", "/api/connect", Wire::connected("s1", "alpha"));
                t.model().selectNode(t.listed("alpha"));
                ASSERT_TRUE(t.eventually([&] { return t.heldActivator.requests.size() == 1; }));
                EXPECT_EQ(t.model().sessionId(), "s1");
            },
            [](ModelTest &t) { t.heldActivator.finish(SystemExtensionRequest::Result::completed); },
            1, 1, 2, 1}),
    [](const auto &info) { return std::string(info.param.name); });

class Disconnect : public ModelTest {
public:
    // Every test starts with a saved configuration and the standard nodes, and disconnect posts
    // answer at once; tests that need a held disconnect script it again.
    void SetUp() override
    {
        givenSavedConfiguration();
        loadStandardNodes();
        backend.script("POST", "/api/disconnect", FakeReply::json({}));
    }
};

TEST_F(Disconnect, ANewClickSupersedesTheRunningAttemptWhichStaysSilent)
{
    // The replies are used in order: the held s1 goes to alpha's attempt, and s2 goes to bravo's.
    backend.script("POST", "/api/connect",
                   {Wire::connected("s1", "alpha").held(), Wire::connected("s2", "bravo")});
    model().selectNode(listed("alpha"));
    ASSERT_TRUE(eventually([&] { return backend.heldCount() == 1; }));
    const TaskHandle first = model().connectTask();

    // Choosing bravo cancels the first task synchronously and raises the connect generation to 2.
    model().selectNode(listed("bravo"));
    EXPECT_TRUE(first.isCancelled());
    EXPECT_EQ(model().connectGeneration(), 2);
    ASSERT_TRUE(eventually([&] { return model().intendedConnected() && first.isFinished(); }));
    Wait::drain();

    // Only bravo's session s2 may be applied, with a single tunnel start and no error from the
    // cancelled attempt.
    EXPECT_FALSE(model().hasConnectError());
    EXPECT_EQ(model().sessionId(), "s2");
    EXPECT_EQ(model().activeNode()->address, "bravo");
    EXPECT_EQ(tunnel().startCount, 1);
}

TEST_F(Disconnect, KeepsTheSessionOfAnAttemptThatAppliedMeanwhile)
{
    connectTo("alpha", "s1");
    // The disconnect reply is held after the model has already cleared its session id locally.
    backend.script("POST", "/api/disconnect", FakeReply::json({}).held());
    model().toggleConnection();
    ASSERT_TRUE(eventually([&] { return backend.heldCount() == 1; }));
    EXPECT_FALSE(model().sessionId());

    // A new connect completes while the old disconnect is still in flight.
    backend.script("POST", "/api/connect", Wire::connected("s2", "bravo"));
    model().selectNode(listed("bravo"));
    ASSERT_TRUE(eventually([&] { return model().sessionId() == "s2"; }));
    // Releasing the old disconnect must not wipe s2: its post carried s1, and the model keeps s2
    // and its intent to connect.
    backend.releaseHeld();
    ASSERT_TRUE(eventually([&] { return model().intendedConnected(); }));
    Wait::drain();
    EXPECT_EQ(model().sessionId(), "s2");
    EXPECT_EQ(backend.requestsTo("POST", "/api/disconnect").first().json()["sessionId"], "s1");

    // A later disconnect ends s2, which shows the model still held it.
    backend.script("POST", "/api/disconnect", FakeReply::json({}));
    Wait::result(model().disconnect());
    EXPECT_EQ(backend.requestsTo("POST", "/api/disconnect").last().json()["sessionId"], "s2");
}

struct LateCase {
    const char *name;
    // What the user does the moment the connect request's reply has arrived.
    std::function<void(ModelTest &)> act;
    // Session id expected on the model at the end, or nullopt when none should remain.
    std::optional<QString> sessionHeld;
    int tunnelStarts;
};

void PrintTo(const LateCase &c, std::ostream *out)
{
    *out << c.name;
}

class SupersededAfterTheReply : public Disconnect, public testing::WithParamInterface<LateCase> {};

// The attempt has its session from the backend but has not taken it in yet when the user acts:
// it applies nothing and ends that session, which nobody else knows of.
TEST_P(SupersededAfterTheReply, TheAttemptChangesNothingAndEndsItsSession)
{
    const LateCase &c = GetParam();
    // Both connect replies are immediate; the finished hook, not a held reply, creates the race.
    backend.script("POST", "/api/connect",
                   {Wire::connected("s1", "alpha"), Wire::connected("s2", "bravo")});
    bool acted = false;
    QObject context;
    // The hook runs the case's action when a connect reply finishes, before the attempt has taken
    // it in. acted limits it to the first reply, because another_node sends a second connect. The
    // context object disconnects the lambda when the test scope ends.
    QObject::connect(&APIClient::session(), &QNetworkAccessManager::finished, &context,
                     [&](QNetworkReply *reply) {
                         if (reply->url().path() == "/api/connect" && !acted) {
                             acted = true;
                             c.act(*this);
                         }
                     });
    model().selectNode(listed("alpha"));
    const TaskHandle first = model().connectTask();
    // For another_node the newer task must also finish. After a plain disconnect the task handle
    // is empty, which counts as done.
    ASSERT_TRUE(eventually([&] {
        const TaskHandle &last = model().connectTask();
        return acted && first.isFinished() && (!last || last.isFinished());
    }));
    // A started tunnel is reported connected before draining, so the checks run on a settled
    // model.
    if (tunnel().startCount > 0)
        report(VPNConnection::connected);
    Wait::drain();

    EXPECT_EQ(model().connectPhase(), Phase::idle);
    EXPECT_EQ(model().sessionId(), c.sessionHeld);
    EXPECT_EQ(tunnel().startCount, c.tunnelStarts);
    // Exactly one disconnect post, for s1: the superseded attempt ends its own session, and
    // nothing ends s2.
    const QList<RecordedRequest> ends = backend.requestsTo("POST", "/api/disconnect");
    ASSERT_EQ(ends.size(), 1);
    EXPECT_EQ(ends.first().json()["sessionId"], "s1");
}

INSTANTIATE_TEST_SUITE_P(
    Actions, SupersededAfterTheReply,
    testing::Values(
        LateCase{"disconnect", [](ModelTest &t) { t.model().toggleConnection(); }, std::nullopt, 0},
        LateCase{"another_node", [](ModelTest &t) { t.model().selectNode(t.listed("bravo")); },
                 QStringLiteral("s2"), 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Disconnect, WithoutASessionOrABaseURLTellsTheBackendNothing)
{
    connectTo("alpha", "s1");
    // After connecting with s1 the base URL text becomes "::". The first disconnect clears the
    // session without a post, and the second has no session to end. Each still stops the tunnel,
    // so the test expects two stops and zero posts.
    setBaseURLText("::");
    Wait::result(model().disconnect());
    EXPECT_FALSE(model().sessionId());
    Wait::result(model().disconnect());
    EXPECT_EQ(backend.count("POST", "/api/disconnect"), 0);
    EXPECT_EQ(tunnel().stopCount, 2);
}

TEST_F(Disconnect, SignOutWhileConnectedDisconnectsAfterItReturns)
{
    connectTo("alpha", "s1");
    model().setHasEnteredApp(true);

    // Sign-out leaves the app at once and stores false under hasEnteredApp rather than removing
    // the key. The tunnel keeps running until the asynchronous disconnect below.
    model().resetForSignOut();
    EXPECT_FALSE(model().hasEnteredApp());
    EXPECT_FALSE(UserDefaults::standard().boolValue("hasEnteredApp"));
    EXPECT_TRUE(UserDefaults::standard().contains("hasEnteredApp"));
    EXPECT_EQ(tunnel().stopCount, 0);
    EXPECT_TRUE(model().intendedConnected());

    // The disconnect follows later: one post, one stop, and the intent to connect cleared.
    ASSERT_TRUE(eventually([&] { return backend.count("POST", "/api/disconnect") == 1; }));
    EXPECT_EQ(tunnel().stopCount, 1);
    EXPECT_FALSE(model().intendedConnected());
}

TEST_F(Disconnect, SignOutWhileIdleOnlyLeavesTheApp)
{
    model().setHasEnteredApp(true);
    model().resetForSignOut();
    Wait::drain();
    EXPECT_FALSE(model().hasEnteredApp());
    EXPECT_EQ(tunnel().stopCount, 0);
    // With nothing connected, sign-out posts no disconnect and stops no tunnel.
    EXPECT_TRUE(backend.requestsTo("POST", "/api/disconnect").isEmpty());
}

TEST_F(Disconnect, SignOutDuringAnAttemptCancelsIt)
{
    backend.script("POST", "/api/connect", Wire::connected("s1", "alpha").held());
    model().selectNode(listed("alpha"));
    ASSERT_TRUE(eventually([&] { return backend.heldCount() == 1; }));
    const TaskHandle attempt = model().connectTask();
    // Sign-out while the connect reply is held must end the attempt with no error and no tunnel
    // start.
    model().resetForSignOut();
    ASSERT_TRUE(eventually([&] { return attempt.isFinished(); }));
    Wait::drain();
    EXPECT_FALSE(model().hasConnectError());
    EXPECT_FALSE(model().intendedConnected());
    EXPECT_EQ(tunnel().startCount, 0);
}
