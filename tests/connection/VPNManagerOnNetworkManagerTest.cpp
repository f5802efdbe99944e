/*
 * Runs VPNManager against a NetworkManager mock on a private D-Bus. It checks the profile that
 * connect writes and the statuses the manager publishes as the mock's active connection changes
 * state. It also checks how authorization and activation failures reach callers as DomainError.
 * The fixture builds the bus, then the mock and preferences on it, then the extension manager and
 * VPNManager, so each member depends on those above it. Tests move the mock by hand with setState,
 * refuseAuthorization and failActivations, and use Wait to block on the manager's coroutine tasks
 * or to poll until a status appears.
 */
#include "connection/AppModel.h"
#include "connection/TunnelConfig.h"
#include "connection/VPNManager.h"
#include "platform/NetworkManagerVPNPreferences.h"
#include "platform/VPNError.h"
#include "support/BerlinNode.h"
#include "support/NetworkManagerMock.h"
#include "support/TestSupport.h"

#include <QDBusArgument>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

using Status = VPNManager::Status;

// Peer settings shared by every test here; connect encodes them, with privateKey, into the tunnel
// configuration that the profile's user data is compared against.
WgConfig berlinConfig()
{
    return WgConfig{{QStringLiteral("10.8.0.2/32")},
                    {QStringLiteral("1.1.1.1")},
                    QStringLiteral("c2VydmVyLXB1YmxpYy1rZXktb2YtdGhlLW5vZGUAAAA="),
                    QStringLiteral("203.0.113.7"),
                    51820,
                    {QStringLiteral("0.0.0.0/0")},
                    25};
}

const QString privateKey = QStringLiteral("cHBmdyE3WT2jQGaja8VspKoigv3kyVCynRG5OZLMOFT=");

class VPNManagerOnNetworkManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both checks are fatal, because without a running private bus or a started mock every
        // test below would fail for reasons that have nothing to do with VPNManager.
        ASSERT_TRUE(bus.isRunning());
        ASSERT_TRUE(networkManager.start());
    }

    // Returns the settings of the single profile the mock holds. A count other than one is a
    // non-fatal failure, and an empty list yields empty settings, so callers read default values
    // instead of indexing an empty list.
    NetworkManagerClient::Settings onlyProfile() const
    {
        const QList<QDBusObjectPath> profiles = networkManager.profiles();
        EXPECT_EQ(profiles.size(), 1);
        return profiles.isEmpty() ? NetworkManagerClient::Settings()
                                  : networkManager.settings(profiles.first());
    }

    // Reads connection.autoconnect from the only profile; a missing key gives an invalid QVariant,
    // which converts to false, so an absent profile reads as off.
    bool autoconnect() const
    {
        return onlyProfile()
            .value(QStringLiteral("connection"))
            .value(QStringLiteral("autoconnect"))
            .toBool();
    }

    // Declaration order is construction order: the mock and preferences take the bus, and vpn
    // takes preferences and extensions, so these members must stay in this sequence.
    PrivateBus bus;
    NetworkManagerMock networkManager{bus};
    NetworkManagerVPNPreferences preferences{bus.connection()};
    LocalSystemExtensionActivator activator;
    // The callback always answers true, so system extension activation succeeds in every test of
    // this fixture.
    SystemExtensionManager extensions{activator, [] { return true; }};
    VPNManager vpn{preferences, extensions};
};

} // namespace

TEST_F(VPNManagerOnNetworkManagerTest, ConnectAndDisconnectRunTheTunnelThroughNetworkManager)
{
    // After a refresh the manager holds a configuration and reports it as saved, while the mock
    // still lists no profile, so holding one has written nothing to NetworkManager yet.
    Wait::result(vpn.refreshStatus());
    EXPECT_TRUE(Wait::result(vpn.hasSavedConfiguration()));
    EXPECT_TRUE(networkManager.profiles().isEmpty());

    // The last argument turns on-demand on, which is what makes the profile's autoconnect read
    // true below.
    Wait::result(vpn.connect(berlinNode(), berlinConfig(), privateKey, true));
    const auto data = qdbus_cast<QMap<QString, QString>>(
        onlyProfile().value(QStringLiteral("user")).value(QStringLiteral("data")));
    // The profile keeps the tunnel configuration without its key: that is NetworkManager's secret.
    QJsonObject expected =
        QJsonDocument::fromJson(TunnelConfig::make(privateKey, berlinConfig())->toJson()).object();
    // Without the key, the comparison also fails if the private key shows up anywhere in the
    // profile's stored tunnel configuration.
    expected.remove(QStringLiteral("privateKey"));
    EXPECT_EQ(
        QJsonDocument::fromJson(data.value(QStringLiteral("com.qz.halvex.tunnelConfig")).toUtf8())
            .object(),
        expected);
    EXPECT_TRUE(autoconnect());
    const QList<QDBusObjectPath> active = networkManager.activeConnections();
    ASSERT_EQ(active.size(), 1);
    // The manager reports connecting once activation is requested; the test then moves the mock's
    // connection to activated by hand to see connected published.
    ASSERT_TRUE(Wait::until([&] { return vpn.status() == Status::connecting; }));
    networkManager.setState(active.first(), NetworkManagerClient::activated);
    ASSERT_TRUE(Wait::until([&] { return vpn.status() == Status::connected; }));

    Wait::result(vpn.disconnect());
    // Autoconnect is already off before the mock reports deactivation, the same switch-off order
    // that VPNManagerTest checks for on-demand.
    EXPECT_FALSE(autoconnect());
    ASSERT_TRUE(Wait::until([&] { return vpn.status() == Status::disconnecting; }));
    networkManager.setState(active.first(), NetworkManagerClient::deactivated);
    ASSERT_TRUE(Wait::until([&] { return vpn.status() == Status::disconnected; }));
}

TEST_F(VPNManagerOnNetworkManagerTest, RefusedAuthorizationFailsTheInstallWithThePermissionError)
{
    // With authorization refused, installProfile must fail with a VPNError-domain error and leave
    // neither a profile in the mock nor a configuration the manager reports as saved.
    networkManager.refuseAuthorization(true);
    try {
        Wait::result(vpn.installProfile());
        FAIL() << "the profile was installed";
    } catch (const DomainError &error) {
        EXPECT_EQ(error.domain(), VPNError::domain);
        EXPECT_EQ(error.code(), 5);
    }
    EXPECT_TRUE(networkManager.profiles().isEmpty());
    EXPECT_FALSE(Wait::result(vpn.hasSavedConfiguration()));
}

// Only NetworkManager's permission check (polkit's answer among them) is a permission problem;
// any other refusal is NetworkManager's own failure and keeps its words.
TEST_F(VPNManagerOnNetworkManagerTest, ARefusedActivationIsAPermissionProblemOnlyWhenItIsOne)
{
    const QString creationFailed = QStringLiteral(
        "halvex0 failed to create resources: Failed to create WireGuard interface 'halvex0' for "
        "'Halvex VPN': Operation not supported");
    // Each case pairs the D-Bus error name and message that activation fails with, and the error
    // domain and the user-facing text AppModel::friendlyMessage must give for them.
    const struct {
        QString name;
        QString message;
        QString domain;
        QString text;
    } cases[] = {
        {QStringLiteral("org.freedesktop.NetworkManager.Device.CreationFailed"), creationFailed,
         QStringLiteral("NetworkManager"),
         QStringLiteral("NetworkManager could not start the tunnel: ") + creationFailed},
        {QStringLiteral("org.freedesktop.NetworkManager.UnknownConnection"),
         QStringLiteral("Connection not found"), QStringLiteral("NetworkManager"),
         QStringLiteral("NetworkManager could not start the tunnel: Connection not found")},
        {QStringLiteral("org.freedesktop.NetworkManager.PermissionDenied"),
         QStringLiteral("Not authorized to control networking."), VPNError::domain,
         QStringLiteral("Allow VPN access for Halvex VPN in the permission prompt to connect.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Every connect in this loop fails at activation; the check on active connections after
        // each case shows a failed attempt leaves none behind.
        networkManager.failActivations(c.name, c.message);
        try {
            Wait::result(vpn.connect(berlinNode(), berlinConfig(), privateKey, false));
            ADD_FAILURE() << "the tunnel started";
        } catch (const DomainError &error) {
            EXPECT_EQ(error.domain(), c.domain);
            EXPECT_EQ(AppModel::friendlyMessage(error), c.text);
        }
        EXPECT_TRUE(networkManager.activeConnections().isEmpty());
    }
}

// Uses a private bus with no NetworkManager mock on it, so connect must fail with the notRunning
// error's wording.
TEST(VPNManagerWithoutNetworkManager, ConnectFailsInWordsAndNothingConnects)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    NetworkManagerVPNPreferences preferences(bus.connection());
    LocalSystemExtensionActivator activator;
    SystemExtensionManager extensions(activator, [] { return true; });
    VPNManager vpn(preferences, extensions);
    try {
        Wait::result(vpn.connect(berlinNode(), berlinConfig(), privateKey, false));
        FAIL() << "connected without NetworkManager";
    } catch (const DomainError &error) {
        EXPECT_EQ(error.localizedDescription(),
                  NetworkManagerError::notRunning().localizedDescription());
    }
    // Draining lets any queued status update run first, so a late switch to another status would
    // be caught by the final check.
    Wait::drain();
    EXPECT_EQ(vpn.status(), Status::disconnected);
}
