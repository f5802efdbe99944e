/*
 * Loads NodeListView.qml at the sidebar's list width over the fixture's model, once in the light
 * appearance and once in the dark. The tests check which body card shows and what the captions
 * say. They check that the page grows as rows come on screen or the window gets taller, and that
 * groups open and close. Clicks and keys that pick a node are covered, as is focus through a
 * reload, refresh by the control or F5, and badge layout in every language. A test loads the model
 * first, then calls show(), then acts and renders or waits. The helpers find items by objectName,
 * and shoot writes a PNG only when shotPath returns a path.
 */
#include "NodeListFixture.h"
#include "core/Theme.h"
#include "shell/ShellModules.h"
#include "support/RunningAnimations.h"
#include "support/Settled.h"
#include "support/ShotDirectory.h"

#include <QDir>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {

const QUrl viewUrl(QStringLiteral("qrc:/Halvex/Shell/NodeListView.qml"));
// The list's place in the sidebar: 340 wide less 16 on either side.
constexpr int listWidth = 308;

} // namespace

// The node list in the light (false) and the dark (true) appearance. With HALVEX_SHOT_DIR set
// to a directory, each state is saved there as a PNG.
class NodeListViewTest : public NodeListTest, public testing::WithParamInterface<bool> {
public:
    // Modules and fonts are registered and the engine is prepared before any view loads; the
    // appearance comes from the test parameter.
    void SetUp() override
    {
        registerShellModules();
        registerFonts();
        prepareEngine(engine);
        view.setDark(GetParam());
    }

    // The "model" key is always set here, replacing any that a caller passes. The backdrop colour
    // matches the appearance, and a first render lays the view out before any checks. A null
    // return means the load failed, and callers assert on it.
    QQuickItem *show(QVariantMap properties = {}, int height = 540)
    {
        properties.insert(QStringLiteral("model"), QVariant::fromValue(&model()));
        QQuickItem *root = view.load(viewUrl, properties, QSize(listWidth, height));
        if (root) {
            const auto appearance = GetParam() ? Theme::Appearance::dark : Theme::Appearance::light;
            view.window()->setColor(Theme::color(Theme::Colour::backdropTop, appearance));
            view.render();
        }
        return root;
    }

    // A missing item, a hidden one, or one with zero width or height all count as not shown.
    bool isShown(const QString &objectName) const
    {
        const QQuickItem *item = view.find(objectName);
        return item && item->isVisible() && item->width() > 0 && item->height() > 0;
    }

    // Returns an empty string when no item has that name.
    QString text(const QString &objectName) const
    {
        const QObject *item = view.find<QObject>(objectName);
        return item ? item->property("text").toString() : QString();
    }

    // This is the NodeListModel the view builds. Its rowCount counts the group rows plus the node
    // rows of open groups: 3 with every group closed, 6 with France's three nodes open.
    NodeListModel *rowModel() const { return view.find<NodeListModel>(QString()); }

    // The title of the row that has the keyboard.
    QString focusedTitle() const
    {
        // Returns an empty string when no item has the keyboard.
        const QQuickItem *focused = view.window()->activeFocusItem();
        return focused ? focused->property("title").toString() : QString();
    }

    // Lays the list out frame by frame, as a shown window does, until `condition` holds.
    bool laidOutUntil(const std::function<bool()> &condition)
    {
        // Renders on every poll, because layout and delegate creation happen in frames; without
        // this the condition would be checked against a stale layout.
        return eventually([&] {
            view.render();
            return condition();
        });
    }

    // Frames until the page stops growing.
    void settle()
    {
        // Starting at -1 makes at least one pass run. Each pass renders three frames and stops
        // once a pass leaves displayLimit unchanged, for example 10, then 20, then 30 and 30
        // again.
        qint64 limit = -1;
        while (limit != model().displayLimit()) {
            limit = model().displayLimit();
            for (int frame = 0; frame < 3; ++frame) {
                view.render();
                Wait::drain();
            }
        }
    }

    void shoot(const QString &state) const
    {
        // Files are named nodelist-<state>-<light|dark>.
        const QString path = shotPath(
            QStringLiteral("nodelist-%1-%2")
                .arg(state, GetParam() ? QStringLiteral("dark") : QStringLiteral("light")));
        if (!path.isEmpty()) {
            EXPECT_TRUE(view.save(path));
        }
    }

    // Returns the body cards that are shown, in a fixed order, so a test can expect exactly one.
    QStringList bodies() const
    {
        QStringList shown;
        for (const char *name : {"loadErrorCard", "loadingCard", "emptyCard", "listCard"}) {
            if (isShown(QString::fromLatin1(name)))
                shown.append(QString::fromLatin1(name));
        }
        return shown;
    }

    QQmlEngine engine;
    // The engine is declared first, so it is built before the harness that takes it and destroyed
    // after it.
    ViewHarness view{engine};

private:
    LanguageScope m_english{AppLanguage::en};
};

TEST_P(NodeListViewTest, LoadingShowsTheLoadingCard)
{
    backend.script("GET", "/api/nodes", manyCountries(3).held());
    auto load = model().loadNodes(false);
    ASSERT_TRUE(eventually([&] { return backend.heldCount() == 1; }));
    // The view is shown while the reply is still held, so it opens in the loading state.
    ASSERT_NE(show(), nullptr);

    EXPECT_EQ(bodies(), QStringList{"loadingCard"});
    EXPECT_EQ(text("headerCaption"), "AVAILABLE NETWORKS");
    // Neither the count nor the refresh control shows during a first load.
    EXPECT_FALSE(isShown("countCaption"));
    EXPECT_FALSE(isShown("refreshButton"));
    shoot("loading");

    backend.releaseHeld();
    Wait::result(std::move(load));
    // One more frame is needed before the view reflects the finished load.
    view.render();
    EXPECT_EQ(bodies(), QStringList{"listCard"});
    EXPECT_EQ(text("countCaption"), "3 countries");
}

TEST_P(NodeListViewTest, ALoadErrorWithoutGroupsShowsTheErrorCard)
{
    backend.script("GET", "/api/nodes", FakeReply::error(500, "catalogue down"));
    Wait::result(model().loadNodes(false));
    ASSERT_NE(show(), nullptr);

    EXPECT_EQ(bodies(), QStringList{"loadErrorCard"});
    EXPECT_TRUE(isShown("refreshButton"));
    shoot("error");
}

TEST_P(NodeListViewTest, NoGroupsShowTheEmptyCard)
{
    backend.script("GET", "/api/nodes", Wire::nodes({}));
    Wait::result(model().loadNodes(false));
    ASSERT_NE(show(), nullptr);

    EXPECT_EQ(bodies(), QStringList{"emptyCard"});
    EXPECT_FALSE(isShown("countCaption"));
    shoot("empty");
}

// A row makes its badge as the badge shows: the rows of a list with no connection hold none.
TEST_P(NodeListViewTest, RowsMakeNoBadgeTheyDoNotShow)
{
    // No connection is made in this test, so every badge is hidden and has created no children.
    loadManyCountries(3);
    ASSERT_NE(show(), nullptr);
    ASSERT_EQ(bodies(), QStringList{"listCard"});
    for (const NodeGroup &group : model().nodeGroups()) {
        SCOPED_TRACE(group.id.toStdString());
        const QQuickItem *badge = view.find(QStringLiteral("groupBadge_") + group.id);
        ASSERT_NE(badge, nullptr);
        EXPECT_FALSE(badge->isVisible());
        EXPECT_TRUE(badge->childItems().isEmpty());
    }
}

TEST_P(NodeListViewTest, RowsThatComeOnScreenGrowThePage)
{
    loadManyCountries(25);
    // Short enough that the end of the first page is off screen.
    ASSERT_NE(show({}, 320), nullptr);
    EXPECT_EQ(bodies(), QStringList{"listCard"});
    EXPECT_EQ(text("countCaption"), "25 countries");
    EXPECT_TRUE(isShown("groupRow_AT"));
    Wait::drain();
    EXPECT_EQ(model().displayLimit(), 10);
    ASSERT_NE(rowModel(), nullptr);
    EXPECT_EQ(rowModel()->rowCount(), 10);
    // Growing the page must add rows to the model, not reset it; the spy checks this.
    QSignalSpy reset(rowModel(), &QAbstractItemModel::modelReset);
    shoot("list");

    auto *list = view.find("nodeList");
    // Bringing the last row on screen grows the page from 10 to 20. Doing it again grows it to 25,
    // all the groups, and the paging row goes.
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    ASSERT_TRUE(eventually([&] { return model().displayLimit() == 20; }));
    EXPECT_EQ(rowModel()->rowCount(), 20);
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    ASSERT_TRUE(eventually([&] { return model().displayLimit() == 25; }));
    view.render();
    EXPECT_FALSE(isShown("pagingRow"));
    EXPECT_TRUE(reset.isEmpty());
}

TEST_P(NodeListViewTest, ThePagingRowShowsThatMoreGroupsExist)
{
    loadManyCountries(12);
    ASSERT_NE(show({}, 320), nullptr);
    Wait::drain();
    // Twelve groups with a page of ten leave the paging row below the rows.
    ASSERT_EQ(model().displayLimit(), 10);
    EXPECT_TRUE(isShown("pagingRow"));

    // The frame drawn at the end of the list, before the next page comes.
    QMetaObject::invokeMethod(view.find("nodeList"), "positionViewAtEnd");
    const QString path =
        shotPath(QStringLiteral("nodelist-paging-%1")
                     .arg(GetParam() ? QStringLiteral("dark") : QStringLiteral("light")));
    if (!path.isEmpty()) {
        EXPECT_TRUE(view.window()->grabWindow().save(path));
    }
    // Reaching the end loads the last two groups, and the paging row goes.
    ASSERT_TRUE(eventually([&] { return model().displayLimit() == 12; }));
    view.render();
    EXPECT_FALSE(isShown("pagingRow"));
}

TEST_P(NodeListViewTest, AnOpenGroupShowsItsNodesAndItsToggleClosesIt)
{
    loadCountries();
    // Opens France's nodes at the first show; the toggle shows on the open France group but not on
    // closed Germany.
    ASSERT_NE(show({{QStringLiteral("expanded"), QStringList{"FR"}}}), nullptr);
    EXPECT_TRUE(isShown("nodeRow_delta"));
    EXPECT_TRUE(isShown("toggle_FR"));
    EXPECT_FALSE(isShown("toggle_DE"));
    shoot("expanded");

    // The first click closes France, taking rows from 6 to 3 and emptying the root's expanded
    // list; the second click opens it again.
    ASSERT_TRUE(view.click("toggle_FR"));
    EXPECT_EQ(rowModel()->rowCount(), 3);
    EXPECT_TRUE(view.root()->property("expanded").toStringList().isEmpty());
    ASSERT_TRUE(view.click("toggle_FR"));
    EXPECT_EQ(rowModel()->rowCount(), 6);
}

TEST_P(NodeListViewTest, AClickOnARowPicksItsNode)
{
    givenSavedConfiguration();
    loadCountries();
    // The two connect replies answer the two picks below, in order.
    backend.script("POST", "/api/connect",
                   {Wire::connected("s1", "alpha"), Wire::connected("s2", "delta")});
    ASSERT_NE(show({{QStringLiteral("expanded"), QStringList{"FR"}}}), nullptr);
    QSignalSpy picked(view.root(), SIGNAL(pick()));

    // Clicking a group picks it once and connects to its node alpha.
    ASSERT_TRUE(view.click("groupButton_DE"));
    EXPECT_EQ(picked.count(), 1);
    ASSERT_TRUE(eventually([&] { return connectRequestBodies().size() == 1; }));
    EXPECT_EQ(connectRequestBodies().last().json()["nodeAddress"].toString(), "alpha");
    ASSERT_TRUE(eventually([&] { return tunnel().startCount == 1; }));
    // Every row but the chosen group's fades while the connection is made; the chosen row has
    // come back from its press.
    ASSERT_TRUE(eventually([&] { return view.find("groupBody_NL")->opacity() < 0.46; }));
    ASSERT_TRUE(Wait::settled(view.window()))
        << movingParts(view.window()).join(u", ").toStdString();
    EXPECT_EQ(view.find("groupBody_DE")->opacity(), 1.0);
    shoot("connecting");
    // Once connected, the other rows come back to full opacity.
    report(VPNConnection::connected);
    ASSERT_TRUE(eventually([&] { return view.find("groupBody_NL")->opacity() == 1.0; }));
    shoot("connected");

    // Clicking a node row connects to that node itself.
    ASSERT_TRUE(view.click("nodeRow_delta"));
    EXPECT_EQ(picked.count(), 2);
    ASSERT_TRUE(eventually([&] { return connectRequestBodies().size() == 2; }));
    EXPECT_EQ(connectRequestBodies().last().json()["nodeAddress"].toString(), "delta");
}

// Tab enters the list at its current row, the arrows walk it, Space picks the row; the row
// with the keyboard shows its focus ring.
TEST_P(NodeListViewTest, TheKeyboardWalksTheRowsFromOneTabStop)
{
    givenSavedConfiguration();
    loadCountries();
    backend.script("POST", "/api/connect", Wire::connected("s1", "delta"));
    ASSERT_NE(show(), nullptr);
    view.window()->requestActivate();
    QSignalSpy picked(view.root(), SIGNAL(pick()));

    QTest::keyClick(view.window(), Qt::Key_Tab); // the refresh control
    QTest::keyClick(view.window(), Qt::Key_Tab); // the list, at France
    EXPECT_EQ(focusedTitle(), "France");
    // Right opens France, and the two Downs reach the node row titled Lyon; Space on it sends
    // delta as the node address.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down})
        QTest::keyClick(view.window(), key);
    EXPECT_EQ(focusedTitle(), "Lyon");
    QQuickItem *lyon = view.window()->activeFocusItem();
    QQuickItem *ring = lyon->findChild<QQuickItem *>("focusRing");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isVisible());
    // The node rows have faded in and the chevron has turned.
    ASSERT_TRUE(laidOutUntil(
        [&] { return lyon->opacity() == 1 && runningAnimations(view.window()).isEmpty(); }));
    shoot("focus");
    QTest::keyClick(view.window(), Qt::Key_Space);
    EXPECT_EQ(picked.count(), 1);
    ASSERT_TRUE(eventually([&] { return connectRequestBodies().size() == 1; }));
    EXPECT_EQ(connectRequestBodies().last().json()["nodeAddress"].toString(), "delta");
    // Tabbing out of the list hides the ring on the row it left.
    QTest::keyClick(view.window(), Qt::Key_Tab);
    EXPECT_FALSE(ring->isVisible());
}

// The keyboard stays on its group when a reload orders the list anew, and goes to the next group
// when its own is gone.
TEST_P(NodeListViewTest, TheFocusedRowFollowsItsGroupThroughAReload)
{
    const struct {
        const char *change;
        QList<QJsonObject> nodes;
        const char *focused;
        int row;
    } cases[] = {
        {"every group in a new place",
         {node("alpha", "Germany", "DE", "Berlin", true, 5),
          node("bravo", "France", "FR", "Paris", true, 2),
          node("charlie", "Netherlands", "NL", "Amsterdam", true, 0)},
         "Germany",
         2},
        {"the group gone",
         {node("bravo", "France", "FR", "Paris", true, 2),
          node("charlie", "Netherlands", "NL", "Amsterdam", false, 0)},
         "Netherlands",
         1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        // Each case starts again from the three countries and walks Tab, Tab, Down to Germany.
        loadCountries();
        ASSERT_NE(show(), nullptr);
        view.window()->requestActivate();
        QTest::keyClick(view.window(), Qt::Key_Tab);
        QTest::keyClick(view.window(), Qt::Key_Tab);
        QTest::keyClick(view.window(), Qt::Key_Down);
        ASSERT_EQ(focusedTitle(), "Germany");

        backend.script("GET", "/api/nodes", Wire::nodes(c.nodes));
        // A forced reload with the new list replaces the groups under the focused row.
        Wait::result(model().loadNodes(true));

        // The focused row, the model's current row and the list's currentIndex must all agree.
        EXPECT_EQ(focusedTitle(), c.focused);
        EXPECT_EQ(rowModel()->currentRow(), c.row);
        EXPECT_EQ(view.find("nodeList")->property("currentIndex").toInt(), c.row);
    }
}

TEST_P(NodeListViewTest, RefreshAndF5ForceAReload)
{
    loadCountries();
    ASSERT_NE(show(), nullptr);
    view.window()->requestActivate();
    scriptCountries();

    ASSERT_TRUE(view.click("refreshButton"));
    // The control sends a second request, then F5 sends a third, and both carry force=1.
    ASSERT_TRUE(eventually([&] { return backend.count("GET", "/api/nodes") == 2; }));
    EXPECT_EQ(backend.requestsTo("GET", "/api/nodes").last().query, "force=1");
    ASSERT_TRUE(eventually([&] { return !model().isLoadingNodes(); }));

    QTest::keyClick(view.window(), Qt::Key_F5);
    ASSERT_TRUE(eventually([&] { return backend.count("GET", "/api/nodes") == 3; }));
    EXPECT_EQ(backend.requestsTo("GET", "/api/nodes").last().query, "force=1");
    ASSERT_TRUE(eventually([&] { return !model().isLoadingNodes(); }));
}

// The badge keeps its whole text and stays clear of the open/close button in every language,
// beside a name long enough to give way.
TEST_P(NodeListViewTest, BadgesKeepClearOfTheToggleInEveryLanguage)
{
    givenSavedConfiguration();
    // The long shared name has to give way to the badge and the toggle.
    const QString name = QStringLiteral("Bosnia and Herzegovina");
    backend.script("GET", "/api/nodes",
                   Wire::nodes({node("sarajevo", name, "BA", "Sarajevo", true, 1),
                                node("mostar", name, "BA", "Mostar", true, 2)}));
    Wait::result(model().loadNodes(false));
    backend.script("POST", "/api/connect", Wire::connected("s1", "sarajevo"));
    ASSERT_NE(show({{QStringLiteral("expanded"), QStringList{"BA"}}}), nullptr);
    // Picking the group connects to sarajevo, so badges show on the group row and on that node's
    // row.
    ASSERT_TRUE(view.click("groupButton_BA"));
    ASSERT_TRUE(eventually([&] { return tunnel().startCount == 1; }));

    // Scene coordinates let items under different parents be compared.
    const auto sceneRect = [](const QQuickItem *item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    for (const VPNManager::Status status :
         {VPNManager::Status::connecting, VPNManager::Status::connected}) {
        // The connected report comes only in the second pass, so the first pass checks the
        // connecting badge.
        if (status == VPNManager::Status::connected)
            report(VPNConnection::connected);
        ASSERT_EQ(model().displayStatus(), status);
        for (const AppLanguage language : AppLanguage::allCases()) {
            SCOPED_TRACE(language.code().toStdString() + " " + std::to_string(int(status)));
            const LanguageScope scope(language);
            // Renders again so the layout reflects the new language before it is measured.
            view.render();
            QQuickItem *badge = view.find("groupBadge_BA");
            QQuickItem *nodeBadge = view.find("nodeBadge_sarajevo");
            ASSERT_TRUE(badge && nodeBadge);
            ASSERT_TRUE(badge->isVisible());
            const QRectF badgeRect = sceneRect(badge);
            const QRectF toggle = sceneRect(view.find("toggle_BA"));
            const QRectF nameRect = sceneRect(view.find("groupName_BA"));
            // Geometry rules: the toggle is 30 wide, the badge ends at least 13 before it, and the
            // name ends at least 8 before the badge. No badge is narrower than its implicit width,
            // and the node badge ends at least 14 from its row's right edge.
            EXPECT_EQ(toggle.width(), 30);
            EXPECT_LE(badgeRect.right(), toggle.left() - 13);
            EXPECT_LE(nameRect.right(), badgeRect.left() - 8);
            EXPECT_GE(badge->width(), badge->implicitWidth());
            const QRectF nodeRow = sceneRect(view.find("nodeRow_sarajevo"));
            EXPECT_LE(sceneRect(nodeBadge).right(), nodeRow.right() - 14);
            EXPECT_GE(nodeBadge->width(), nodeBadge->implicitWidth());
            shoot(QStringLiteral("badge-%1-%2")
                      .arg(language.code(), status == VPNManager::Status::connected
                                                ? QStringLiteral("connected")
                                                : QStringLiteral("connecting")));
        }
    }
}

// After a refresh the rows of the first page stay as they were; the list must go on growing as
// the user scrolls to its end or makes the window taller.
TEST_P(NodeListViewTest, AfterARefreshTheListGrowsToItsEnd)
{
    // As the wheel does: only the position moves (positioning at an index makes rows anew).
    const auto scroll = [](NodeListViewTest &test) {
        QQuickItem *list = test.view.find("nodeList");
        // The end is originY plus contentHeight less the list's height, but never above the top:
        // with originY 0, contentHeight 1000 and height 600, contentY becomes 400.
        const qreal top = list->property("originY").toReal();
        const qreal end = top + list->property("contentHeight").toReal() - list->height();
        list->setProperty("contentY", std::max(top, end));
    };
    // Taller than all 60 rows.
    const auto enlarge = [](NodeListViewTest &test) {
        // The window and the root both have to grow for the list to get taller.
        test.view.window()->resize(listWidth, 4000);
        test.view.root()->setHeight(4000);
    };
    const struct {
        const char *name;
        int scrollsBefore;
        std::function<void(NodeListViewTest &)> goOn;
    } cases[] = {
        {"scrolling", 0, scroll},
        {"enlarging", 0, enlarge},
        {"scrolling after scrolling", 2, scroll},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        loadManyCountries(60);
        // Tall enough for all ten rows of the first page, so that they all stay through the
        // refresh, and short of the paging row.
        ASSERT_NE(show({}, 600), nullptr);
        view.window()->requestActivate();
        settle();
        // Scrolling first grows the page past its first ten groups, so the refresh has a second
        // page to drop.
        for (int step = 0; step < c.scrollsBefore; ++step) {
            scroll(*this);
            Wait::drain();
        }
        // Queues the reply that the F5 reload receives.
        scriptManyCountries(60);
        const int requests = backend.count("GET", "/api/nodes");

        QTest::keyClick(view.window(), Qt::Key_F5);
        ASSERT_TRUE(eventually([&] { return backend.count("GET", "/api/nodes") == requests + 1; }));
        ASSERT_TRUE(eventually([&] { return !model().isLoadingNodes(); }));
        EXPECT_EQ(backend.requestsTo("GET", "/api/nodes").last().query, "force=1");
        // The second page has faded out: the list is back at its first ten groups.
        ASSERT_TRUE(laidOutUntil([&] { return !view.find("groupRow_FI"); }));

        // Each step must grow the page or the case fails with the limit it stuck at; from 10 to 60
        // takes five growths, well within ten steps.
        for (int step = 0; step < 10 && model().displayLimit() < 60; ++step) {
            const qint64 before = model().displayLimit();
            c.goOn(*this);
            if (!laidOutUntil([&] { return model().displayLimit() > before; })) {
                ADD_FAILURE() << "stuck at " << before << " groups";
                break;
            }
        }
        // Every one of the 60 groups ends up as a row, and the paging row is gone.
        EXPECT_EQ(rowModel()->rowCount(), 60);
        view.render();
        EXPECT_FALSE(isShown("pagingRow"));
    }
}

// A list taller than its first page goes on paging until its rows fill it or all are shown.
TEST_P(NodeListViewTest, ATallListPagesUntilItIsFull)
{
    const struct {
        int countries;
        int height;
    } cases[] = {{60, 1400}, {60, 2400}, {14, 1400}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.countries << " in " << c.height);
        loadManyCountries(c.countries);
        ASSERT_NE(show({}, c.height), nullptr);
        settle();
        auto *list = view.find("nodeList");
        // The paging row's height is left out, so only the rows count toward filling the list.
        const qreal rowsEnd = list->property("contentHeight").toReal() -
                              (isShown("pagingRow") ? view.find("pagingRow")->height() : 0);
        // If groups are still unshown, the rows must fill the list; otherwise the paging row must
        // be gone.
        if (model().displayLimit() < c.countries) {
            EXPECT_GE(rowsEnd, list->height());
        } else {
            EXPECT_FALSE(isShown("pagingRow"));
        }
        // Rows never exceed the groups there are: with a limit of 20 and 14 groups, there are 14
        // rows.
        EXPECT_EQ(rowModel()->rowCount(), std::min<qint64>(model().displayLimit(), c.countries));
    }
}

// The error and empty states offer the same reload as the list: the control and F5.
TEST_P(NodeListViewTest, RefreshAndF5RetryFromTheErrorAndEmptyStates)
{
    const struct {
        const char *name;
        FakeReply first;
        const char *card;
        bool byKey;
    } cases[] = {
        {"error by the control", FakeReply::error(500, "catalogue down"), "loadErrorCard", false},
        {"error by F5", FakeReply::error(500, "catalogue down"), "loadErrorCard", true},
        {"empty by the control", Wire::nodes({}), "emptyCard", false},
        {"empty by F5", Wire::nodes({}), "emptyCard", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        backend.script("GET", "/api/nodes", c.first);
        Wait::result(model().loadNodes(false));
        ASSERT_NE(show(), nullptr);
        view.window()->requestActivate();
        ASSERT_EQ(bodies(), QStringList{c.card});
        const int requests = backend.count("GET", "/api/nodes");

        scriptCountries();
        // The same retry runs either from F5 or from the refresh control.
        if (c.byKey) {
            QTest::keyClick(view.window(), Qt::Key_F5);
        } else {
            ASSERT_TRUE(view.click("refreshButton"));
        }
        ASSERT_TRUE(eventually([&] { return backend.count("GET", "/api/nodes") == requests + 1; }));
        EXPECT_EQ(backend.requestsTo("GET", "/api/nodes").last().query, "force=1");
        ASSERT_TRUE(eventually([&] { return !model().isLoadingNodes(); }));
        view.render();
        EXPECT_EQ(bodies(), QStringList{"listCard"});
        // Back to no groups for the next case.
        backend.script("GET", "/api/nodes", Wire::nodes({}));
        Wait::result(model().loadNodes(false));
    }
}

// The suffix names each instance dark or light after its parameter.
INSTANTIATE_TEST_SUITE_P(Appearances, NodeListViewTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? "dark" : "light";
                         });
