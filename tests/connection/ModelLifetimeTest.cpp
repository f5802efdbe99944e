/*
 * Checks that destroying the model while one of its tasks is waiting (on system extension
 * activation, a backend request, the retry clock, the watchdog, the node list, reconnection or a
 * disconnect) lets that task end without further effect. Each WaitCase gives a stage function and
 * a release function. The stage function runs while the model exists, parks a task, and returns a
 * predicate for that task's end. The release function ends the wait after the model is gone. The
 * single test stages, records the tunnel start count, destroys the model, releases, waits for the
 * predicate, drains queued work, then checks the connect post count and that no tunnel start was
 * added.
 */
#include "support/TaskProbe.h"
#include "support/model/ModelFixture.h"

#include <functional>

using namespace std::chrono_literals;

namespace {

// Reads the tunnel's start count only when the preference store holds a configuration and reports
// 0 otherwise; the permission case clears the store, so for it both readings are 0.
int starts(ModelTest &t)
{
    return t.preferences.store.isEmpty() ? 0 : t.tunnel().startCount;
}

// Ends when the task has ended.
std::function<bool()> ended(const TaskHandle &task)
{
    // The handle is captured by copy, so the predicate can still be polled after destroyModel has
    // removed the model that handed it out.
    return [task] { return task.isFinished(); };
}

// A connect attempt whose backend request is still unanswered.
std::function<bool()> connectRequestInFlight(ModelTest &t)
{
    // Shared by two cases that end the same held request differently, one by answering it and one
    // by stopping the backend.
    t.loadStandardNodes();
    // The held reply lets the request reach the backend but keeps it unanswered until releaseHeld
    // or stop ends it.
    t.backend.script("POST", "/api/connect", Wire::connected("s1", "alpha").held());
    t.model().selectNode(t.listed("alpha"));
    // Once one request is held, the connect task is known to be parked on the backend, which is
    // the wait the model must be destroyed during.
    EXPECT_TRUE(t.eventually([&] { return t.backend.heldCount() == 1; }));
    return ended(t.model().connectTask());
}

} // namespace

// One row of the suite: stage runs with the model alive, release runs after it is gone.
struct WaitCase {
    const char *name;
    // Leaves a task of the model waiting; says when that task has ended.
    std::function<std::function<bool()>(ModelTest &)> stage;
    // Ends the wait once the model is gone.
    std::function<void(ModelTest &)> release;
    // Total connect posts the backend has seen by the end, including any made before the model was
    // destroyed.
    int connectPosts;
};

// Lets GoogleTest print a case by its name in messages instead of as raw bytes.
void PrintTo(const WaitCase &c, std::ostream *out)
{
    *out << c.name;
}

class ModelGone : public ModelTest, public testing::WithParamInterface<WaitCase> {
public:
    // Every case starts from a saved configuration; the permission case removes it again.
    void SetUp() override { givenSavedConfiguration(); }
};

TEST_P(ModelGone, WaitingTasksEndQuietly)
{
    const WaitCase &c = GetParam();
    // Staging and the start count are both taken before destroyModel, while the model still
    // exists.
    const std::function<bool()> hasEnded = c.stage(*this);
    const int startsBefore = starts(*this);
    destroyModel();

    // Ending the wait only after destruction is the point of each case: the task wakes to find no
    // model.
    c.release(*this);
    ASSERT_TRUE(Wait::until(hasEnded, 3000));
    // Draining lets work queued by the woken task run, so a late post or tunnel start would show
    // in the counts below.
    Wait::drain();
    EXPECT_EQ(backend.count("POST", "/api/connect"), c.connectPosts);
    // An unchanged start count shows no tunnel was started after the model went.
    EXPECT_EQ(starts(*this), startsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, ModelGone,
    testing::Values(
        WaitCase{
            "permission",
            [](ModelTest &t) {
                // With the store cleared and activation held, the connect stops at the activation
                // request before posting anything, so 0 posts are expected.
                t.preferences.store.clear();
                t.holdActivation();
                t.loadStandardNodes();
                t.model().selectNode(t.listed("alpha"));
                EXPECT_TRUE(t.eventually([&] { return t.heldActivator.requests.size() == 1; }));
                return ended(t.model().connectTask());
            },
            [](ModelTest &t) { t.heldActivator.finish(SystemExtensionRequest::Result::completed); },
            0},
        WaitCase{
            "tunnel_start",
            [](ModelTest &t) {
                t.holdActivation();
                t.loadStandardNodes();
                // Here the configuration is kept and the reply is not held, so the one connect
                // post is answered before the task parks on the held activation.
                t.backend.script("POST", "/api/connect", Wire::connected("s1", "alpha"));
                t.model().selectNode(t.listed("alpha"));
                EXPECT_TRUE(t.eventually([&] { return t.heldActivator.requests.size() == 1; }));
                return ended(t.model().connectTask());
            },
            [](ModelTest &t) { t.heldActivator.finish(SystemExtensionRequest::Result::completed); },
            1},
        WaitCase{"backend_request_succeeds", connectRequestInFlight,
                 [](ModelTest &t) { t.backend.releaseHeld(); }, 1},
        // A transient failure must not start the retry delay of a model that is gone.
        WaitCase{"backend_request_fails_transiently", connectRequestInFlight,
                 [](ModelTest &t) { t.backend.stop(); }, 1},
        WaitCase{"retry_delay",
                 [](ModelTest &t) {
                     t.loadStandardNodes();
                     // With the backend stopped the connect fails, and the task ends up waiting on
                     // the test clock instead of the backend.
                     t.backend.stop();
                     t.model().selectNode(t.listed("alpha"));
                     // Two pending sleeps on the test clock mark the point where the task sits in
                     // its retry delay.
                     EXPECT_TRUE(t.eventually([&] { return t.clock.pendingSleeps() == 2; }));
                     return ended(t.model().connectTask());
                 },
                 [](ModelTest &t) {
                     // Restarting the backend and advancing the clock would let a live task retry;
                     // the expected 0 posts show the gone model's task does not.
                     t.backend.restart();
                     t.clock.advance(1s);
                 },
                 0},
        WaitCase{"watchdog",
                 [](ModelTest &t) {
                     t.loadStandardNodes();
                     t.backend.script("POST", "/api/connect",
                                      Wire::connected("s1", "alpha").held());
                     t.model().selectNode(t.listed("alpha"));
                     EXPECT_TRUE(t.eventually([&] { return t.backend.heldCount() == 1; }));
                     // The predicate follows the watchdog task, not the connect task, and the
                     // release advances the clock by 40s instead of answering the held request.
                     return ended(t.model().watchdogTask());
                 },
                 [](ModelTest &t) { t.clock.advance(40s); }, 1},
        WaitCase{"node_list",
                 [](ModelTest &t) {
                     // The standard nodes are scripted, then the list reply is replaced by a held
                     // one-node reply, so toggleConnection waits on the list before any connect
                     // and 0 posts are expected.
                     t.scriptStandardNodes();
                     t.backend.script(
                         "GET", "/api/nodes",
                         Wire::nodes({Wire::node("alpha", "Germany", "DE", true, 5)}).held());
                     t.model().toggleConnection();
                     EXPECT_TRUE(t.eventually([&] { return t.backend.heldCount() == 1; }));
                     return ended(t.model().connectTask());
                 },
                 [](ModelTest &t) { t.backend.releaseHeld(); }, 0},
        WaitCase{"reconnection",
                 [](ModelTest &t) {
                     t.loadStandardNodes();
                     // connectTo makes the first of the two expected posts; the held reply to the
                     // second is what the healing task waits on.
                     t.connectTo("alpha", "s1");
                     t.report(VPNConnection::disconnected);
                     t.backend.script("POST", "/api/connect",
                                      Wire::connected("s2", "alpha").held());
                     // Reporting the path lost and then back after the tunnel dropped is what sets
                     // the healing task going.
                     t.pathMonitor.push(false);
                     t.pathMonitor.push(true);
                     EXPECT_TRUE(t.eventually([&] { return t.backend.heldCount() == 1; }));
                     return ended(t.model().healingTask());
                 },
                 [](ModelTest &t) { t.backend.releaseHeld(); }, 2},
        WaitCase{"disconnect_request",
                 [](ModelTest &t) {
                     t.loadStandardNodes();
                     t.connectTo("alpha", "s1");
                     t.backend.script("POST", "/api/disconnect", FakeReply::json({}).held());
                     // The probe holds the task returned by disconnect; the predicate copies the
                     // probe, so it outlives this lambda's frame and the model.
                     const TaskProbe<> probe(t.model().disconnect());
                     EXPECT_TRUE(t.eventually([&] { return t.backend.heldCount() == 1; }));
                     return std::function<bool()>([probe] { return probe.isDone(); });
                 },
                 [](ModelTest &t) { t.backend.releaseHeld(); }, 1}),
    [](const auto &info) { return std::string(info.param.name); });
