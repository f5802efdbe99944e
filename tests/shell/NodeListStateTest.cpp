/*
 * Tests how NodeListState derives its body (loading, empty, list or load error), its captions and
 * its refresh control from the app model that the NodeListTest fixture provides. Each test scripts
 * replies for GET /api/nodes on the fake backend and drives the model's loads. It reads the state
 * while a held reply is still open and again after the reply is released. The refresh tests count
 * backend requests to show that only one forced reload runs at a time, and that none starts while
 * a first load is still running.
 */
#include "shell/NodeListState.h"

#include "NodeListFixture.h"

#include <QSignalSpy>

using Body = NodeListRules::Body;

class NodeListStateTest : public NodeListTest {
public:
    // Attaches the model only on first use, so every later call returns the same wired instance,
    // and a QSignalSpy made through it keeps watching that instance.
    NodeListState &state()
    {
        if (!m_state.appModel())
            m_state.setAppModel(&model());
        return m_state;
    }

    // Counts the node list requests the fake backend has received; tests compare this count before
    // and after an action to show whether a request was sent.
    int nodeRequests() const { return backend.count("GET", "/api/nodes"); }

private:
    // Keeps English for the whole test, so the expected captions are the English ones.
    LanguageScope m_english{AppLanguage::en};
    NodeListState m_state;
};

TEST_F(NodeListStateTest, TheBodyFollowsTheLoad)
{
    QSignalSpy changed(&state(), &NodeListState::changed);
    // Nobody has asked for the list yet, so it is not known to be empty.
    EXPECT_EQ(state().body(), Body::loading);
    EXPECT_EQ(state().countCaption(), "");

    // A held reply keeps the request open until releaseHeld, so the body can be read while the
    // load is still running.
    backend.script("GET", "/api/nodes", Wire::nodes({}).held());
    auto load = model().loadNodes(false);
    // Waits until the backend really holds the request, so the checks below run mid-load and not
    // before the load has started.
    ASSERT_TRUE(eventually([&] { return backend.heldCount() == 1; }));
    EXPECT_EQ(state().body(), Body::loading);
    // Starting the load is enough to emit changed, before any reply has arrived.
    EXPECT_GT(changed.count(), 0);

    backend.releaseHeld();
    Wait::result(std::move(load));
    EXPECT_EQ(state().body(), Body::empty);

    // Three groups, as the "3 countries" caption below shows.
    loadCountries();
    EXPECT_EQ(state().body(), Body::list);
    EXPECT_EQ(state().countCaption(), "3 countries");
    EXPECT_EQ(state().headerCaption(), "AVAILABLE NETWORKS");
}

// At start the wallet is asked for before the nodes: however long it takes, the list is being
// found, not empty.
TEST_F(NodeListStateTest, AStalledWalletAtStartShowsTheLoadingState)
{
    // Only the wallet reply is held; the nodes reply is ready but must not be asked for until the
    // wallet answers, so nodeRequests stays 0.
    backend.script("GET", "/api/wallet", FakeReply::json({{"hasWallet", false}}).held());
    backend.script("GET", "/api/nodes", Wire::nodes({}));
    auto start = model().bootstrap();
    ASSERT_TRUE(eventually([&] { return backend.heldCount() == 1; }));
    EXPECT_EQ(nodeRequests(), 0);
    EXPECT_EQ(state().body(), Body::loading);
    // No refresh is offered while the first load is still in flight.
    EXPECT_FALSE(state().refreshAvailable());

    backend.releaseHeld();
    Wait::result(std::move(start));
    EXPECT_EQ(nodeRequests(), 1);
    EXPECT_EQ(state().body(), Body::empty);
}

TEST_F(NodeListStateTest, ALoadErrorShowsOnlyWhileNoGroupsExist)
{
    backend.script("GET", "/api/nodes", FakeReply::error(500, "catalogue down"));
    Wait::result(model().loadNodes(false));
    ASSERT_TRUE(model().hasLoadError());
    EXPECT_EQ(state().body(), Body::loadError);
    EXPECT_EQ(state().loadErrorText(), *model().loadError());

    // With groups on screen, a forced reload that fails sets hasLoadError but leaves the body on
    // the list.
    loadCountries();
    backend.script("GET", "/api/nodes", FakeReply::error(500, "catalogue down"));
    Wait::result(model().loadNodes(true));
    ASSERT_TRUE(model().hasLoadError());
    EXPECT_EQ(state().body(), Body::list);
}

TEST_F(NodeListStateTest, ThePagingRowShowsWhileMoreGroupsExist)
{
    // Twelve groups with a first page of ten leaves two unshown, so the paging row appears.
    loadManyCountries(12);
    EXPECT_TRUE(state().showsPagingRow());
    EXPECT_EQ(state().pagingCaption(), "Loading more…");
    QSignalSpy changed(&state(), &NodeListState::changed);
    // Index 9 is the last row of the first page; reaching it grows the page to cover all 12
    // groups, so the paging row goes and changed fires.
    model().loadMoreIfNeeded(model().nodeGroups().at(9));
    EXPECT_FALSE(state().showsPagingRow());
    EXPECT_GT(changed.count(), 0);
}

TEST_F(NodeListStateTest, RefreshForcesOneReloadAtATime)
{
    loadManyCountries(25);
    // Grows the page from 10 to 20, so the test can check that a refresh brings it back to 10.
    model().loadMoreIfNeeded(model().nodeGroups().at(9));
    ASSERT_EQ(model().displayLimit(), 20);
    // The reply to the forced reload is held, so the second refresh below arrives while the first
    // one is still running.
    backend.script("GET", "/api/nodes", manyCountries(25).held());
    QSignalSpy refreshing(&state(), &NodeListState::isRefreshingChanged);

    state().refresh();
    EXPECT_TRUE(state().isRefreshing());
    ASSERT_TRUE(eventually([&] { return backend.heldCount() == 1; }));
    // This second refresh sends nothing: the count stays at 2, the first load plus a single forced
    // reload.
    state().refresh();
    Wait::drain();
    EXPECT_EQ(nodeRequests(), 2);
    EXPECT_EQ(backend.requestsTo("GET", "/api/nodes").last().query, "force=1");
    // The list stays on screen while the forced reload runs.
    EXPECT_EQ(state().body(), Body::list);

    backend.releaseHeld();
    ASSERT_TRUE(eventually([&] { return !state().isRefreshing(); }));
    // Two changes in all: true when the refresh starts and false when it ends.
    EXPECT_EQ(refreshing.count(), 2);
    // The refresh drops the page back to its first ten groups.
    EXPECT_EQ(model().displayLimit(), 10);
}

// The error and empty states offer the reload too; only a first load that runs holds it back.
TEST_F(NodeListStateTest, RefreshRetriesFromTheErrorAndEmptyStates)
{
    // In this order: a failed load keeps the groups it had, an empty one does not.
    const struct {
        const char *name;
        FakeReply first;
        Body body;
    } cases[] = {
        {"error", FakeReply::error(500, "catalogue down"), Body::loadError},
        {"empty", Wire::nodes({}), Body::empty},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own state on the shared model, so the fixture's instance plays no
        // part here.
        NodeListState state;
        state.setAppModel(&model());
        backend.script("GET", "/api/nodes", c.first);
        Wait::result(model().loadNodes(false));
        ASSERT_EQ(state.body(), c.body);
        EXPECT_TRUE(state.refreshAvailable());
        const int before = nodeRequests();

        // Queues a reply with groups, so the retry ends on the list body.
        scriptCountries();
        state.refresh();
        ASSERT_TRUE(eventually([&] { return !state.isRefreshing(); }));
        EXPECT_EQ(nodeRequests(), before + 1);
        EXPECT_EQ(backend.requestsTo("GET", "/api/nodes").last().query, "force=1");
        EXPECT_EQ(state.body(), Body::list);
    }
}

TEST_F(NodeListStateTest, RefreshWaitsForAFirstLoadThatRuns)
{
    backend.script("GET", "/api/nodes", Wire::nodes({}).held());
    auto load = model().loadNodes(false);
    ASSERT_TRUE(eventually([&] { return backend.heldCount() == 1; }));
    ASSERT_EQ(state().body(), Body::loading);
    EXPECT_FALSE(state().refreshAvailable());

    // Refresh is ignored while a first load runs: no request is sent and isRefreshing never turns
    // true.
    state().refresh();
    Wait::drain();
    EXPECT_FALSE(state().isRefreshing());
    EXPECT_EQ(nodeRequests(), 1);
    // Releases the held reply so the load finishes within the test.
    backend.releaseHeld();
    Wait::result(std::move(load));
}

TEST_F(NodeListStateTest, CaptionsFollowTheLanguage)
{
    loadCountries();
    QSignalSpy changed(&state(), &NodeListState::changed);
    const LanguageScope german(AppLanguage::de);
    // Switching the language emits changed exactly once.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(state().countCaption(), "3 Länder");
    EXPECT_EQ(state().emptyCaption(), "Keine Netzwerke verfügbar");
}
