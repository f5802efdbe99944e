/*
 * Drives the model through a QML engine, the way a screen would. SetUp registers QCoro's QML
 * types, gives the fixture a saved configuration and the standard node list, puts the model into
 * the root context as appModel, and builds a view from the inline QML source. The view's
 * properties are bindings on the model's properties, and its functions call the model's
 * invokables. The tests read those properties through QObject::property and call the functions
 * with invokeMethod, so every check goes through the same bindings and calls that QML code uses.
 */
#include "support/model/ModelFixture.h"

#include <QCoroQml>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

// reload() chains then() on the task returned by loadNodesTask, and sets reloaded only when that
// task has ended.
const char *viewSource = R"(
import QtQml
import Halvex.Connection
QtObject {
    property var groups: appModel.nodeGroups
    property string firstGroup: groups.length ? groups[0].id : ""
    property string firstGroupNode: groups.length ? groups[0].nodes[0].address : ""
    property string quickListFirst: appModel.filteredNodes.length ? appModel.filteredNodes[0].shortName : ""
    property string active: appModel.activeNode ? appModel.activeNode.address : ""
    property bool containsActive: groups.length ? appModel.groupContainsActiveNode(groups[0].id) : false
    property int shownGroups: appModel.displayLimit
    property bool idle: appModel.connectPhase === AppModel.ConnectPhase.idle
    property bool establishing: appModel.connectPhase === AppModel.ConnectPhase.establishing
    property bool showsConnecting: appModel.displayStatus === VPNManager.Status.connecting
    property bool reloaded: false
    function reload() { appModel.loadNodesTask(true).then(function() { reloaded = true }) }
    function pickFirst() { appModel.selectNode(groups[0].nodes[0]) }
    function pickByAddress(address) { appModel.selectNode(address) }
}
)";

} // namespace

class QmlExposure : public ModelTest {
public:
    void SetUp() override
    {
        // Registers QCoro's QML task type, which the then() call in reload() relies on. It runs
        // before the component is created.
        QCoro::Qml::registerTypes();
        givenSavedConfiguration();
        loadStandardNodes();
        // Set before create(), so that the bindings find appModel when they are first evaluated.
        engine.rootContext()->setContextProperty("appModel", &model());
        QQmlComponent component(&engine);
        // With an empty URL the source has no file location, so its imports resolve by module name
        // only.
        component.setData(viewSource, QUrl());
        view.reset(component.create());
        // create() returns null when the QML has an error, and the component's error text is then
        // attached to the failure. An ASSERT in SetUp stops the test before it runs.
        ASSERT_TRUE(view) << component.errorString().toStdString();
    }

    QQmlEngine engine;
    // Declared after the engine, so the view is destroyed before the engine that made it.
    std::unique_ptr<QObject> view;
};

TEST_F(QmlExposure, ViewsReadTheCatalogueAndTheActiveNode)
{
    // With the standard nodes, group FR comes first and has bravo at its head. Bravo is also the
    // active node, so containsActive is true.
    EXPECT_EQ(view->property("firstGroup").toString(), "FR");
    EXPECT_EQ(view->property("firstGroupNode").toString(), "bravo");
    EXPECT_EQ(view->property("quickListFirst").toString(), "France");
    EXPECT_EQ(view->property("active").toString(), "bravo");
    EXPECT_TRUE(view->property("containsActive").toBool());
    EXPECT_EQ(view->property("shownGroups").toInt(), 10);
    EXPECT_TRUE(view->property("idle").toBool());
    EXPECT_FALSE(view->property("showsConnecting").toBool());

    // Changed from C++ with no new read from QML, so the binding must follow the model's change
    // notification.
    model().setActiveNode(listed("alpha"));
    EXPECT_EQ(view->property("active").toString(), "alpha");
}

TEST_F(QmlExposure, ViewsStartOperationsAndFollowTheirEnd)
{
    // reload() passes true, and reloaded is set from the task's continuation, so the wait follows
    // the end of the load rather than a fixed delay.
    QMetaObject::invokeMethod(view.get(), "reload");
    ASSERT_TRUE(eventually([&] { return view->property("reloaded").toBool(); }));
    // The forced load shows up as the query force=1 on the last node request.
    EXPECT_EQ(backend.requestsTo("GET", "/api/nodes").last().query, "force=1");

    // The two replies answer successive connect requests in order: s1 for bravo, then s2 for
    // alpha.
    backend.script("POST", "/api/connect",
                   {Wire::connected("s1", "bravo"), Wire::connected("s2", "alpha")});
    QMetaObject::invokeMethod(view.get(), "pickFirst");
    // displayStatus turns to connecting as soon as the selection is made, before any reply
    // arrives.
    EXPECT_TRUE(view->property("showsConnecting").toBool());
    ASSERT_TRUE(eventually([&] { return model().sessionId() == "s1"; }));
    EXPECT_TRUE(view->property("establishing").toBool());
    // pickFirst hands selectNode a node object from the groups list, while pickByAddress hands it
    // a plain address string.
    QMetaObject::invokeMethod(view.get(), "pickByAddress", Q_ARG(QVariant, "alpha"));
    ASSERT_TRUE(eventually([&] { return model().sessionId() == "s2"; }));
    EXPECT_EQ(connectRequestBodies().last().json()["nodeAddress"].toString(), "alpha");
}
