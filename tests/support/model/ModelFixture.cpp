/*
 * Builds the fixture's application model lazily on the fakes it owns, and scripts backend replies
 * in the wire shapes the model reads. A test first sets the stage (base URL, held activation,
 * other preferences, scripted replies), then calls model(), which wires the model to those doubles
 * and drains queued work. Helpers such as connectTo() drive a whole connect: they script the
 * connect reply, select a listed node, wait for the tunnel to start and push tunnel statuses until
 * the model mirrors them. The destructor tears down in a fixed order, so pending waits finish
 * before the model and the main bundle go.
 */
#include "ModelFixture.h"

#include "platform/UserDefaults.h"

namespace Wire {

QJsonObject node(const QString &address, const QString &country, const QString &countryCode,
                 bool online, qint64 peers, const QString &protocol)
{
    // Every node gets the same remote address, and its city is derived from the country, so
    // "Germany" gives "Germany City".
    return QJsonObject{{"address", address},        {"remoteAddr", "https://203.0.113.9:8585"},
                       {"protocol", protocol},      {"online", online},
                       {"country", country},        {"countryCode", countryCode},
                       {"city", country + " City"}, {"peers", peers}};
}

FakeReply nodes(const QList<QJsonObject> &nodes)
{
    QJsonArray array;
    for (const QJsonObject &node : nodes)
        array.append(node);
    // The count always matches the array, so three nodes give {"count": 3, "nodes": [...]}.
    return FakeReply::json(QJsonObject{{"count", array.size()}, {"nodes", array}});
}

QJsonObject session(const QString &sessionId, const QString &nodeAddress)
{
    const QJsonObject wgConfig{{"address", QJsonArray{"10.8.0.2/32"}},
                               {"dns", QJsonArray{"10.8.0.1"}},
                               {"serverPublicKey", "c2VydmVyLXB1YmxpYy1rZXktMzItYnl0ZXMtbG9uZyE="},
                               {"host", "203.0.113.7"},
                               {"port", 51820},
                               {"allowedIps", QJsonArray{"0.0.0.0/0"}},
                               {"persistentKeepalive", 25}};
    return QJsonObject{
        {"sessionId", sessionId}, {"nodeAddress", nodeAddress}, {"wgConfig", wgConfig}};
}

FakeReply connected(const QString &sessionId, const QString &nodeAddress)
{
    return FakeReply::json(session(sessionId, nodeAddress));
}

} // namespace Wire

ModelTest::ModelTest()
{
    setBaseURLText(backend.baseUrlText());
}

ModelTest::~ModelTest()
{
    // Lets the waits still running (watchdogs, retry delays) end before the model goes.
    Wait::drain();
    // Advancing an hour lets every pending timer fire, such as watchdogs and retry delays, so the
    // drain that follows can finish them.
    clock.advance(std::chrono::hours(1));
    Wait::drain();
    m_model.reset();
    Wait::drain();
    // Cleared here because m_bundle, which main points at, is destroyed only after this body has
    // run.
    BundleInfo::setMain(nullptr);
}

AppModel &ModelTest::model()
{
    if (!m_model) {
        SystemExtensionActivator &activator =
            m_holdActivation ? static_cast<SystemExtensionActivator &>(heldActivator)
                             : m_localActivator;
        // The activator is chosen when the model is first made, so holdActivation() only takes
        // effect if it is called before the first model().
        m_extensions = std::make_unique<SystemExtensionManager>(activator, [] { return true; });
        m_model = std::make_unique<AppModel>(AppModel::Services{
            UserDefaults::standard(), *m_vpnPreferences, *m_extensions, pathMonitor, clock});
        // Lets the work the model queues on construction settle before a test touches it.
        Wait::drain();
    }
    return *m_model;
}

void ModelTest::destroyModel()
{
    m_model.reset();
}

void ModelTest::setBaseURLText(const QString &text)
{
    m_bundle = std::make_unique<BundleInfo>(QJsonObject{{"NodixServerURL", text}});
    BundleInfo::setMain(m_bundle.get());
}

void ModelTest::givenSavedConfiguration()
{
    preferences.addSaved();
}

FakeVPNConnection &ModelTest::tunnel()
{
    return *preferences.connection(preferences.store.first().identifier);
}

void ModelTest::report(VPNConnection::Status status)
{
    tunnel().push(status);
    ASSERT_TRUE(
        eventually([&] { return model().connectionStatus() == VPNManager::mapStatus(status); }));
}

void ModelTest::scriptStandardNodes()
{
    backend.script("GET", "/api/nodes",
                   Wire::nodes({Wire::node("alpha", "Germany", "DE", true, 5),
                                Wire::node("bravo", "France", "FR", true, 2),
                                Wire::node("charlie", "Netherlands", "NL", false, 0)}));
}

void ModelTest::loadStandardNodes()
{
    scriptStandardNodes();
    Wait::result(model().loadNodes(false));
    ASSERT_EQ(model().nodes().size(), 3);
}

void ModelTest::connectTo(const QString &address, const QString &sessionId)
{
    backend.script("POST", "/api/connect", Wire::connected(sessionId, address));
    // With no saved configuration yet, tunnel() would read the first entry of an empty store, so
    // the count starts at zero instead.
    const int startsBefore = preferences.store.isEmpty() ? 0 : tunnel().startCount;
    model().selectNode(listed(address));
    ASSERT_TRUE(eventually([&] { return tunnel().startCount == startsBefore + 1; }));
    ASSERT_TRUE(eventually([&] { return model().intendedConnected(); }));
    report(VPNConnection::connecting);
    report(VPNConnection::connected);
}

Node ModelTest::listed(const QString &address)
{
    for (const Node &node : model().nodes()) {
        if (node.address == address)
            return node;
    }
    // A non-fatal failure: the default Node returned lets the test go on and report further
    // failures.
    ADD_FAILURE() << "no listed node " << address.toStdString();
    return {};
}

int ModelTest::connectRequests() const
{
    return backend.count("POST", "/api/connect/async");
}

QList<RecordedRequest> ModelTest::connectRequestBodies() const
{
    return backend.requestsTo("POST", "/api/connect");
}
