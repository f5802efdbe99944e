#include "NodeListFixture.h"
#include "support/ShotDirectory.h"
#include "core/Theme.h"
#include "shell/ShellModules.h"

#include <QDir>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

namespace {

const QUrl viewUrl(QStringLiteral("qrc:/Halvex/Shell/NodeListView.qml"));
// The list's place in the sidebar: 340 wide less 16 on either side.
constexpr int listWidth = 308;

} // namespace

// The node list in the light (false) and the dark (true) appearance. With HALVEX_SHOT_DIR set
// to a directory, each state is saved there as a PNG.
class NodeListViewTest : public NodeListTest, public testing::WithParamInterface<bool> {
public:
    void SetUp() override
    {
        registerShellModules();
        registerFonts();
        prepareEngine(engine);
        view.setDark(GetParam());
    }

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

    bool isShown(const QString &objectName) const
    {
        const QQuickItem *item = view.find(objectName);
        return item && item->isVisible() && item->width() > 0 && item->height() > 0;
    }

    QString text(const QString &objectName) const
    {
        const QObject *item = view.find<QObject>(objectName);
        return item ? item->property("text").toString() : QString();
    }

    NodeListModel *rowModel() const { return view.find<NodeListModel>(QString()); }

    void shoot(const QString &state) const
    {
        const QString path = shotPath(
            QStringLiteral("nodelist-%1-%2")
                .arg(state, GetParam() ? QStringLiteral("dark") : QStringLiteral("light")));
        if (!path.isEmpty()) {
            EXPECT_TRUE(view.save(path));
        }
    }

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
    ViewHarness view{engine};

private:
    LanguageScope m_english{AppLanguage::en};
};

TEST_P(NodeListViewTest, LoadingShowsTheLoadingCard)
{
    backend.script("GET", "/api/nodes", manyCountries(3).held());
    auto load = model().loadNodes(false);
    ASSERT_TRUE(eventually([&] { return backend.heldCount() == 1; }));
    ASSERT_NE(show(), nullptr);

    EXPECT_EQ(bodies(), QStringList{"loadingCard"});
    EXPECT_EQ(text("headerCaption"), "AVAILABLE NETWORKS");
    EXPECT_FALSE(isShown("countCaption"));
    EXPECT_FALSE(isShown("refreshButton"));
    shoot("loading");

    backend.releaseHeld();
    Wait::result(std::move(load));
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
    EXPECT_FALSE(isShown("refreshButton"));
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
    QSignalSpy reset(rowModel(), &QAbstractItemModel::modelReset);
    shoot("list");

    auto *list = view.find("nodeList");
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
    ASSERT_NE(show(), nullptr);
    // A shorter page leaves the rows on screen as they are, with the paging row below them.
    model().setDisplayLimit(5);
    EXPECT_EQ(rowModel()->rowCount(), 5);
    // The sixth group's row fades out before it goes.
    ASSERT_TRUE(eventually([&] { return !view.find("groupRow_CZ"); }));
    EXPECT_TRUE(isShown("pagingRow"));
    shoot("paging");
}

TEST_P(NodeListViewTest, AnOpenGroupShowsItsNodesAndItsToggleClosesIt)
{
    loadCountries();
    ASSERT_NE(show({{QStringLiteral("expanded"), QStringList{"FR"}}}), nullptr);
    EXPECT_TRUE(isShown("nodeRow_delta"));
    EXPECT_TRUE(isShown("toggle_FR"));
    EXPECT_FALSE(isShown("toggle_DE"));
    shoot("expanded");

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
    backend.script("POST", "/api/connect",
                   {Wire::connected("s1", "alpha"), Wire::connected("s2", "delta")});
    ASSERT_NE(show({{QStringLiteral("expanded"), QStringList{"FR"}}}), nullptr);
    QSignalSpy picked(view.root(), SIGNAL(pick()));

    ASSERT_TRUE(view.click("groupButton_DE"));
    EXPECT_EQ(picked.count(), 1);
    ASSERT_TRUE(eventually([&] { return connectRequestBodies().size() == 1; }));
    EXPECT_EQ(connectRequestBodies().last().json()["nodeAddress"].toString(), "alpha");
    ASSERT_TRUE(eventually([&] { return tunnel().startCount == 1; }));
    // Every row but the chosen group's fades while the connection is made.
    ASSERT_TRUE(eventually([&] { return view.find("groupBody_NL")->opacity() < 0.46; }));
    EXPECT_EQ(view.find("groupBody_DE")->opacity(), 1.0);
    shoot("connecting");
    report(VPNConnection::connected);
    ASSERT_TRUE(eventually([&] { return view.find("groupBody_NL")->opacity() == 1.0; }));
    shoot("connected");

    ASSERT_TRUE(view.click("nodeRow_delta"));
    EXPECT_EQ(picked.count(), 2);
    ASSERT_TRUE(eventually([&] { return connectRequestBodies().size() == 2; }));
    EXPECT_EQ(connectRequestBodies().last().json()["nodeAddress"].toString(), "delta");
}

TEST_P(NodeListViewTest, TheKeyboardReachesTheRows)
{
    givenSavedConfiguration();
    loadCountries();
    backend.script("POST", "/api/connect", Wire::connected("s1", "bravo"));
    ASSERT_NE(show(), nullptr);
    view.window()->requestActivate();
    QSignalSpy picked(view.root(), SIGNAL(pick()));

    QTest::keyClick(view.window(), Qt::Key_Tab); // the refresh control
    QTest::keyClick(view.window(), Qt::Key_Tab); // France
    EXPECT_TRUE(view.find("groupButton_FR")->hasActiveFocus());
    shoot("focus");
    QTest::keyClick(view.window(), Qt::Key_Space);
    EXPECT_EQ(picked.count(), 1);
    ASSERT_TRUE(eventually([&] { return connectRequestBodies().size() == 1; }));
    EXPECT_EQ(connectRequestBodies().last().json()["nodeAddress"].toString(), "bravo");
}

TEST_P(NodeListViewTest, RefreshAndF5ForceAReload)
{
    loadCountries();
    ASSERT_NE(show(), nullptr);
    view.window()->requestActivate();
    scriptCountries();

    ASSERT_TRUE(view.click("refreshButton"));
    ASSERT_TRUE(eventually([&] { return backend.count("GET", "/api/nodes") == 2; }));
    EXPECT_EQ(backend.requestsTo("GET", "/api/nodes").last().query, "force=1");
    ASSERT_TRUE(eventually([&] { return !model().isLoadingNodes(); }));

    QTest::keyClick(view.window(), Qt::Key_F5);
    ASSERT_TRUE(eventually([&] { return backend.count("GET", "/api/nodes") == 3; }));
    EXPECT_EQ(backend.requestsTo("GET", "/api/nodes").last().query, "force=1");
    ASSERT_TRUE(eventually([&] { return !model().isLoadingNodes(); }));
}

INSTANTIATE_TEST_SUITE_P(Appearances, NodeListViewTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? "dark" : "light";
                         });
