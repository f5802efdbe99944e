// The connect flow on the NetworkManager client and python-dbusmock's NetworkManager: what the
// user reads and what the log says when NetworkManager fails or goes away.
#include "platform/NetworkManagerVPNPreferences.h"
#include "support/NetworkManagerMock.h"
#include "support/ViewHarness.h"
#include "support/model/ModelFixture.h"

namespace {

// NetworkManager's own error text, which the model must show after its fixed prefix without
// rewording.
const QString creationFailed = QStringLiteral(
    "halvex0 failed to create resources: Failed to create WireGuard interface 'halvex0' for "
    "'Halvex VPN': Operation not supported");
// The model's own text for a NetworkManager that has gone away.
const QString notRunning = QStringLiteral(
    "NetworkManager is not running. Halvex VPN needs NetworkManager with WireGuard support to "
    "connect.");

// Made before the model and gone after it.
struct MockedNetworkManager {
    // Declaration order matters: the bus is built first because the mock and the preferences both
    // take it, and it is destroyed last.
    PrivateBus bus;
    NetworkManagerMock networkManager{bus};
    NetworkManagerVPNPreferences system{bus.connection()};
};

// Listing MockedNetworkManager first as a base makes its members outlive those of ModelTest.
class ModelOnNetworkManager : public MockedNetworkManager, public ModelTest {
public:
    void SetUp() override
    {
        ASSERT_TRUE(bus.isRunning());
        ASSERT_TRUE(networkManager.start());
        // Routes the model's saved configuration through the NetworkManager client on the private
        // bus.
        useVPNPreferences(system);
        loadStandardNodes();
        // Scripted so any disconnect the model makes gets an answer.
        backend.script("POST", "/api/disconnect", FakeReply::json({}));
    }

    // Connects to "alpha" until NetworkManager reports the tunnel up.
    void connectOnce()
    {
        backend.script("POST", "/api/connect", Wire::connected("s1", "alpha"));
        model().selectNode(listed("alpha"));
        // The mock does not bring the connection up by itself, so the test marks the one active
        // connection activated.
        ASSERT_TRUE(eventually([&] { return networkManager.activeConnections().size() == 1; }));
        networkManager.setState(networkManager.activeConnections().first(),
                                NetworkManagerClient::activated);
        ASSERT_TRUE(eventually(
            [&] { return model().connectionStatus() == VPNManager::Status::connected; }));
    }

    // Collects logged warnings so a test can check a failure is logged exactly once.
    MessageCollector messages;
};

} // namespace

TEST_F(ModelOnNetworkManager, ATunnelNetworkManagerCannotMakeIsToldInItsWordsAndLoggedOnce)
{
    // From here every activation fails with this D-Bus error name and message.
    networkManager.failActivations(
        QStringLiteral("org.freedesktop.NetworkManager.Device.CreationFailed"), creationFailed);
    backend.script("POST", "/api/connect", Wire::connected("s1", "alpha"));
    model().selectNode(listed("alpha"));
    ASSERT_TRUE(eventually([&] { return model().hasConnectError(); }));

    const QString text =
        QStringLiteral("NetworkManager could not start the tunnel: ") + creationFailed;
    EXPECT_EQ(model().connectError(), text);
    EXPECT_EQ(model().connectPhase(), AppModel::ConnectPhase::idle);
    // Drained first so a second, late warning would be caught by the comparison.
    Wait::drain();
    EXPECT_EQ(messages.warnings(),
              QStringList{QStringLiteral("AppModel: connect failed: ") + text});
}

TEST_F(ModelOnNetworkManager, NetworkManagerStoppedWhileTheProfileIsHeldIsNamedAtTheNextConnect)
{
    connectOnce();
    // Stopping the daemon while the model holds the profile drops the status to disconnected.
    networkManager.stop();
    ASSERT_TRUE(
        eventually([&] { return model().connectionStatus() == VPNManager::Status::disconnected; }));

    backend.script("POST", "/api/connect", Wire::connected("s2", "alpha"));
    model().toggleConnection();
    ASSERT_TRUE(eventually([&] { return model().hasConnectError(); }));
    EXPECT_EQ(model().connectError(), notRunning);
    EXPECT_FALSE(model().isInitiating());
    Wait::drain();
    EXPECT_EQ(messages.warnings(),
              QStringList{QStringLiteral("AppModel: connect failed: ") + notRunning});
}
