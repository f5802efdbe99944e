// Random user actions, backend behaviour and network changes through the model, replayed from
// fixed seeds: whatever the order, the model must end idle and consistent.
#include "support/model/ModelFixture.h"

#include <QMap>
#include <QThreadPool>
#include <random>

using namespace std::chrono_literals;
using Status = VPNManager::Status;

namespace {

enum class Backend { connected, viaJob, busy, missing, held, slow };

class Storm : public ModelTest, public testing::WithParamInterface<unsigned> {
public:
    void SetUp() override
    {
        givenSavedConfiguration();
        loadStandardNodes();
        backend.script("POST", "/api/disconnect", FakeReply::raw(204, {}));
    }

    void act()
    {
        switch (pick(12)) {
        case 0:
        case 1:
        case 2:
            model().selectNode(listed(nodeNames[pick(3)]));
            break;
        case 3:
            model().toggleConnection();
            break;
        case 4:
            model().resetForSignOut();
            break;
        case 5:
            pathMonitor.push(pick(2) == 0);
            break;
        case 6:
            scriptConnect(static_cast<Backend>(pick(6)));
            break;
        case 7:
            backend.releaseHeld();
            break;
        case 8:
            toggleBackend();
            break;
        case 9:
            clock.advance(std::chrono::milliseconds(pick(45'000)));
            break;
        default:
            tunnelReacts();
            break;
        }
        if (pick(2) == 0) {
            letDueWorkArrive();
            return;
        }
        for (unsigned turns = pick(6); turns > 0; --turns)
            QCoreApplication::processEvents();
    }

    // Lets everything that is due arrive: replies on their way, the decoding of replies on the
    // worker threads and what waits behind them. Held replies and the clock's waits stay.
    static void letDueWorkArrive()
    {
        for (int round = 0; round < 2; ++round) {
            QThreadPool::globalInstance()->waitForDone();
            Wait::until([] { return false; }, 3);
        }
    }

    // Lets every outstanding request, wait and tunnel change come to its end.
    void settle()
    {
        if (!backendUp) {
            backend.restart();
            backendUp = true;
        }
        for (int round = 0; round < 60; ++round) {
            backend.releaseHeld();
            tunnelReacts();
            clock.advance(5s);
            Wait::until([] { return false; }, 20);
            tunnelReacts();
            Wait::drain();
            if (isIdle())
                break;
        }
    }

    bool isIdle()
    {
        const auto done = [](const TaskHandle &task) { return !task || task.isFinished(); };
        const FakeVPNConnection &connection = tunnel();
        return done(model().connectTask()) && done(model().healingTask()) &&
               backend.heldCount() == 0 && !model().isInitiating() &&
               connection.startCount == seenStarts && connection.stopCount == seenStops &&
               connection.status() != VPNConnection::connecting;
    }

    // Each session the backend opened is ended at most once.
    void expectSessionsEndedAtMostOnce()
    {
        QMap<QString, int> ends;
        for (const RecordedRequest &request : backend.requestsTo("POST", "/api/disconnect"))
            ++ends[request.json()["sessionId"].toString()];
        for (auto it = ends.cbegin(); it != ends.cend(); ++it)
            EXPECT_EQ(it.value(), 1) << it.key().toStdString();
    }

private:
    unsigned pick(unsigned bound) { return static_cast<unsigned>(random() % bound); }

    void scriptConnect(Backend behaviour)
    {
        const int script = ++scripts;
        const QString node = nodeNames[pick(3)];
        // The backend opens a new session for every request until the next script.
        const auto sessions = [&](bool held, bool asJob) {
            QList<FakeReply> replies;
            for (int request = 1; request <= repliesPerScript; ++request) {
                QJsonObject body =
                    Wire::session(QStringLiteral("s%1.%2").arg(script).arg(request), node);
                if (asJob)
                    body["status"] = QStringLiteral("done");
                const FakeReply reply = FakeReply::json(body);
                replies << (held ? reply.held() : reply);
            }
            return replies;
        };
        const FakeReply notFound = FakeReply::error(404, QStringLiteral("not found"));
        switch (behaviour) {
        case Backend::connected:
            backend.script("POST", "/api/connect/async", notFound);
            backend.script("POST", "/api/connect", sessions(false, false));
            break;
        case Backend::viaJob: {
            const QString job = QStringLiteral("job-%1").arg(script);
            backend.script("POST", "/api/connect/async", FakeReply::json({{"jobId", job}}));
            backend.script("GET", "/api/connect/status/" + job, sessions(false, true));
            break;
        }
        case Backend::busy:
            backend.script("POST", "/api/connect/async", notFound);
            backend.script("POST", "/api/connect", FakeReply::error(503, QStringLiteral("busy")));
            break;
        case Backend::missing:
            backend.script("POST", "/api/connect/async", notFound);
            backend.script("POST", "/api/connect", notFound);
            break;
        case Backend::held:
        case Backend::slow:
            backend.script("POST", "/api/connect/async", notFound.held());
            backend.script("POST", "/api/connect", sessions(true, false));
            break;
        }
    }

    // The backend goes away between answers. Cut off while an answer it had given was still on
    // its way, it would see that request a second time: the HTTP client sends it again.
    void toggleBackend()
    {
        if (backendUp) {
            letDueWorkArrive();
            backend.stop();
        } else {
            backend.restart();
        }
        backendUp = !backendUp;
    }

    // The tunnel finishes whatever it was last asked to do. A start while it runs goes through
    // connecting first, as NetworkManager's reactivation does, and on to connected once the
    // model has seen it connecting.
    void tunnelReacts()
    {
        FakeVPNConnection &connection = tunnel();
        const bool asked = connection.startCount > seenStarts || connection.stopCount > seenStops;
        seenStarts = connection.startCount;
        seenStops = connection.stopCount;
        if (asked && !connection.lastCallWasStart)
            connection.push(VPNConnection::disconnected);
        else if (connection.status() == VPNConnection::connecting)
            connection.push(model().connectionStatus() == Status::connecting
                                ? VPNConnection::connected
                                : VPNConnection::connecting);
        else if (asked)
            connection.push(connection.status() == VPNConnection::connected
                                ? VPNConnection::connecting
                                : VPNConnection::connected);
    }

    const QString nodeNames[3] = {QStringLiteral("alpha"), QStringLiteral("bravo"),
                                  QStringLiteral("charlie")};
    std::mt19937 random{GetParam()};
    static constexpr int repliesPerScript = 64;
    int scripts = 0;
    int seenStarts = 0;
    int seenStops = 0;
    bool backendUp = true;
};

} // namespace

TEST_P(Storm, EndsIdleAndConsistentAfterRandomActions)
{
    for (int step = 0; step < 300; ++step)
        act();
    settle();

    ASSERT_TRUE(isIdle());
    EXPECT_FALSE(model().isInitiating());
    EXPECT_FALSE(model().isSwitching());
    EXPECT_EQ(model().connectPhase(), AppModel::ConnectPhase::idle);
    EXPECT_EQ(model().connectionStatus(), VPNManager::mapStatus(tunnel().status()));
    EXPECT_EQ(model().displayStatus(), model().connectionStatus());
    expectSessionsEndedAtMostOnce();

    // Whatever is going on when the user disconnects, nothing of any attempt stays behind.
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        for (int step = 0; step < 30; ++step)
            act();
        Wait::result(model().disconnect());
        settle();
        ASSERT_TRUE(isIdle());
        EXPECT_EQ(model().connectPhase(), AppModel::ConnectPhase::idle);
        EXPECT_FALSE(model().sessionId());
        EXPECT_FALSE(model().intendedConnected());
        EXPECT_EQ(model().connectionStatus(), Status::disconnected);
    }
    expectSessionsEndedAtMostOnce();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Storm, testing::Values(1u, 7u, 42u, 2026u));
