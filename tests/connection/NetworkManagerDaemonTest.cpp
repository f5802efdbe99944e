// The VPN preferences and the tunnel against the real NetworkManager, in namespaces of its own
// (see NetworkManagerDaemon): what it accepts, how it keeps it, and what the user reads when it
// fails or goes away. Every profile points at a peer on the namespace's own loopback.
#include "support/NetworkManagerDaemon.h"

#include "connection/AppModel.h"
#include "connection/SystemExtensionManager.h"
#include "connection/TunnelConfig.h"
#include "connection/VPNManager.h"
#include "platform/NetworkManagerVPNPreferences.h"
#include "support/BerlinNode.h"
#include "support/NetworkManagerInspector.h"
#include "support/NetworkManagerValues.h"
#include "support/StatusRecorder.h"
#include "support/TestSupport.h"

#include <QDBusArgument>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

using namespace NetworkManagerValues;
using Settings = NetworkManagerClient::Settings;
using UserData = QMap<QString, QString>;

// A second private key, distinct from privateKey, so an update's new secret can be told apart from
// the first.
const QString secondKey = QStringLiteral("c2Vjb25kLXByaXZhdGUta2V5LW9mLWFuLWF0dGVtcHQ=");
const QString notRunning = QStringLiteral(
    "NetworkManager is not running. Halvex VPN needs NetworkManager with WireGuard support to "
    "connect.");
// What NetworkManager says when the kernel cannot make the WireGuard device.
const QString creationFailed = QStringLiteral(
    "NetworkManager could not start the tunnel: halvex0 failed to create resources: Failed to "
    "create WireGuard interface 'halvex0' for 'Halvex VPN': Operation not supported");

WgConfig loopbackConfig(quint16 port = 51820)
{
    return WgConfig{{QStringLiteral("10.8.0.2/32"), QStringLiteral("fd00::2/64")},
                    {QStringLiteral("10.8.0.1"), QStringLiteral("fd00::1")},
                    serverKey,
                    QStringLiteral("127.0.0.1"),
                    port,
                    {QStringLiteral("10.8.0.0/24"), QStringLiteral("fd00::/64")},
                    25};
}

QString tunnelConfig(const QString &privateKey, const WgConfig &config = loopbackConfig())
{
    // Returns the JSON text of a tunnel configuration that still includes the private key, as a
    // connect hands it over.
    return QString::fromUtf8(TunnelConfig::make(privateKey, config)->toJson());
}

// The settings a connect leaves on the configuration.
TunnelProviderSettings connectedSettings(const QString &tunnel, bool onDemand)
{
    // Builds the settings a connect writes; what is read back is compared against this with
    // keyless(...) applied, because the key is kept apart as a secret.
    TunnelProviderSettings settings;
    settings.protocolConfiguration =
        TunnelProviderProtocol{VPNManager::providerBundleIdentifier,
                               QStringLiteral("Berlin, Germany (127.0.0.1)"),
                               {{QStringLiteral("tunnelConfig"), tunnel}}};
    settings.localizedDescription = VPNManager::configurationName;
    settings.isEnabled = true;
    // onDemand sets both the rule list and the flag; the first test shows it maps to the profile's
    // autoconnect, true after the first save and false after the update.
    if (onDemand)
        settings.onDemandRules = {OnDemandRuleConnect{}};
    settings.isOnDemandEnabled = onDemand;
    return settings;
}

class NetworkManagerDaemonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skips rather than fails where the daemon cannot run, reporting the reason.
        if (const std::optional<QString> reason = NetworkManagerDaemon::unavailableReason())
            GTEST_SKIP() << reason->toStdString();
        ASSERT_TRUE(daemon.start()) << daemon.log().toStdString();
    }

    void TearDown() override
    {
        // The daemon's log is printed only when something failed.
        if (HasFailure())
            std::cerr << daemon.log().toStdString();
    }

    std::shared_ptr<TunnelProviderManager> saved(const TunnelProviderSettings &settings)
    {
        // Saves through the preferences under test and waits for the result, so the profile exists
        // in NetworkManager on return.
        auto manager = std::make_shared<TunnelProviderManager>();
        manager->settings() = settings;
        Wait::result(preferences.save(manager));
        return manager;
    }

    // The one profile NetworkManager holds.
    std::pair<QDBusObjectPath, Settings> onlyProfile() const
    {
        const QList<QDBusObjectPath> profiles = networkManager.profiles();
        // EXPECT rather than ASSERT so the test can go on; with no profile an empty pair is
        // returned instead of calling first() on an empty list.
        EXPECT_EQ(profiles.size(), 1);
        return profiles.isEmpty()
                   ? std::pair<QDBusObjectPath, Settings>()
                   : std::pair(profiles.first(), networkManager.settings(profiles.first()));
    }

    // Declared first so its connection exists when the inspector and the preferences below are
    // built from it.
    NetworkManagerDaemon daemon;
    NetworkManagerInspector networkManager{daemon.connection()};
    NetworkManagerVPNPreferences preferences{daemon.connection()};
};

} // namespace

TEST_F(NetworkManagerDaemonTest, KeepsTheProfileFieldByFieldThroughAnUpdateUntilItIsRemoved)
{
    // Saved with onDemand on, so autoconnect is expected true.
    const auto manager = saved(connectedSettings(tunnelConfig(privateKey), true));
    const auto [path, profile] = onlyProfile();

    const QVariantMap connection = profile.value(QStringLiteral("connection"));
    EXPECT_EQ(connection.value(QStringLiteral("id")), QStringLiteral("Halvex VPN"));
    // The profile's uuid is the configuration's identifier in brace-less form.
    EXPECT_EQ(connection.value(QStringLiteral("uuid")),
              manager->identifier().toString(QUuid::WithoutBraces));
    EXPECT_EQ(connection.value(QStringLiteral("type")), QStringLiteral("wireguard"));
    EXPECT_EQ(connection.value(QStringLiteral("interface-name")), QStringLiteral("halvex0"));
    // Autoconnect on is NetworkManager's default, which it leaves out.
    EXPECT_EQ(connection.value(QStringLiteral("autoconnect"), true), true);
    // The permission list names only the current user, in the form user:<name>:.
    EXPECT_EQ(qdbus_cast<QStringList>(connection.value(QStringLiteral("permissions"))),
              QStringList{
                  QStringLiteral("user:%1:").arg(NetworkManagerVPNPreferences::currentUserName())});

    const auto data =
        qdbus_cast<UserData>(profile.value(QStringLiteral("user")).value(QStringLiteral("data")));
    // The user data holds the tunnel configuration with the key stripped, plus the server label
    // given in connectedSettings.
    EXPECT_EQ(data.value(QStringLiteral("com.qz.halvex.tunnelConfig")),
              keyless(tunnelConfig(privateKey)));
    EXPECT_EQ(data.value(QStringLiteral("com.qz.halvex.serverAddress")),
              QStringLiteral("Berlin, Germany (127.0.0.1)"));

    // The key is NetworkManager's secret: only GetSecrets shows it.
    const QVariantMap wireguard = profile.value(QStringLiteral("wireguard"));
    EXPECT_FALSE(wireguard.contains(QStringLiteral("private-key")));
    EXPECT_EQ(networkManager.secrets(path, QStringLiteral("wireguard"))
                  .value(QStringLiteral("private-key")),
              privateKey);
    // The single peer carries the server key, the loopback endpoint and the allowed ranges of
    // loopbackConfig.
    expectOnePeer(wireguard, serverKey, QStringLiteral("127.0.0.1:51820"),
                  {QStringLiteral("10.8.0.0/24"), QStringLiteral("fd00::/64")});
    expectManualIPv4(profile.value(QStringLiteral("ipv4")),
                     addressData(QStringLiteral("10.8.0.2"), 32), {qToBigEndian(0x0a080001u)});
    const QVariantMap ipv6 = profile.value(QStringLiteral("ipv6"));
    EXPECT_EQ(ipv6.value(QStringLiteral("method")), QStringLiteral("manual"));
    EXPECT_EQ(mapList(ipv6.value(QStringLiteral("address-data"))),
              QList<QVariantMap>{addressData(QStringLiteral("fd00::2"), 64)});
    EXPECT_EQ(qdbus_cast<QList<QByteArray>>(ipv6.value(QStringLiteral("dns"))),
              QList<QByteArray>{QByteArray::fromHex("fd000000000000000000000000000001")});
    EXPECT_EQ(ipv6.value(QStringLiteral("dns-priority")), -50);

    // Read back through the client, the configuration is the one saved, without its key.
    NetworkManagerVPNPreferences restarted(daemon.connection());
    const auto loaded = Wait::result(restarted.loadAll());
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded.first()->identifier(), manager->identifier());
    // Read back, the settings equal those saved except that the tunnel configuration has no key.
    EXPECT_EQ(loaded.first()->settings(),
              connectedSettings(keyless(tunnelConfig(privateKey)), true));

    // A connect to another port with a new key updates the same profile.
    const QString update = tunnelConfig(secondKey, loopbackConfig(51821));
    // onDemand off here, so autoconnect must now read false.
    manager->settings() = connectedSettings(update, false);
    Wait::result(preferences.save(manager));
    const Settings updated = onlyProfile().second;
    // Same object path: the profile is changed in place, not removed and added again.
    EXPECT_EQ(onlyProfile().first, path);
    EXPECT_EQ(updated.value(QStringLiteral("connection")).value(QStringLiteral("autoconnect")),
              false);
    EXPECT_EQ(mapList(updated.value(QStringLiteral("wireguard")).value(QStringLiteral("peers")))
                  .value(0)
                  .value(QStringLiteral("endpoint")),
              QStringLiteral("127.0.0.1:51821"));
    // The secret now follows the new key.
    EXPECT_EQ(networkManager.secrets(path, QStringLiteral("wireguard"))
                  .value(QStringLiteral("private-key")),
              secondKey);

    // Saved again as read back, without a key, the profile keeps the one it holds.
    loaded.first()->settings().isOnDemandEnabled = true;
    Wait::result(restarted.save(loaded.first()));
    EXPECT_EQ(networkManager.secrets(path, QStringLiteral("wireguard"))
                  .value(QStringLiteral("private-key")),
              secondKey);

    Wait::result(preferences.remove(manager));
    // Removal leaves NetworkManager with no profile, and a fresh load finds no configuration.
    EXPECT_TRUE(networkManager.profiles().isEmpty());
    EXPECT_TRUE(Wait::result(preferences.loadAll()).isEmpty());
}

TEST_F(NetworkManagerDaemonTest, StartsAndStopsTheTunnelWhereTheKernelCanAndSaysWhyWhereItCannot)
{
    const auto manager = saved(connectedSettings(tunnelConfig(privateKey), false));
    VPNConnection &connection = manager->connection();
    // Records every status change of the connection for the checks at the end.
    StatusRecorder recorder(connection);

    // Without WireGuard in the kernel the start fails with a NetworkManager-domain error and
    // leaves nothing behind: no active connection, a disconnected status and only the loopback
    // device.
    if (!NetworkManagerDaemon::kernelHasWireGuard()) {
        const DomainError error = domainErrorOf([&] { Wait::result(connection.startTunnel()); });
        EXPECT_EQ(error.domain(), QStringLiteral("NetworkManager"));
        EXPECT_EQ(AppModel::friendlyMessage(error), creationFailed);
        Wait::drain();
        EXPECT_TRUE(networkManager.activeConnections().isEmpty());
        EXPECT_EQ(connection.status(), VPNConnection::disconnected);
        EXPECT_EQ(daemon.devices(), QStringList{QStringLiteral("lo")});
        return;
    }

    Wait::result(connection.startTunnel());
    ASSERT_TRUE(Wait::until([&] { return connection.status() == VPNConnection::connected; }));
    ASSERT_EQ(networkManager.activeConnections().size(), 1);
    // A started tunnel adds the profile's interface next to lo.
    EXPECT_EQ(daemon.devices(), (QStringList{QStringLiteral("lo"), QStringLiteral("halvex0")}));

    connection.stopTunnel();
    ASSERT_TRUE(Wait::until([&] { return connection.status() == VPNConnection::disconnected; }));
    EXPECT_TRUE(Wait::until([&] { return networkManager.activeConnections().isEmpty(); }));
    // connected must have been seen at some point, and disconnected must be the last status
    // recorded.
    EXPECT_TRUE(recorder.statuses.contains(VPNConnection::connected));
    EXPECT_EQ(recorder.statuses.last(), VPNConnection::disconnected);
}

TEST_F(NetworkManagerDaemonTest, ARestartWhileTheClientHoldsTheProfileIsToldAndThenForgotten)
{
    saved(connectedSettings(tunnelConfig(privateKey), false));
    LocalSystemExtensionActivator activator;
    SystemExtensionManager extensions(activator, [] { return true; });
    VPNManager vpn(preferences, extensions);
    // Refreshing makes the manager load the saved profile, which it then holds while the daemon is
    // stopped and restarted.
    Wait::result(vpn.refreshStatus());
    ASSERT_TRUE(Wait::result(vpn.hasSavedConfiguration()));

    // With the daemon stopped, the next connect must fail with the not-running text and leave the
    // status disconnected.
    daemon.stop();
    const DomainError missing = domainErrorOf(
        [&] { Wait::result(vpn.connect(berlinNode(), loopbackConfig(), secondKey, false)); });
    EXPECT_EQ(AppModel::friendlyMessage(missing), notRunning);
    Wait::drain();
    EXPECT_EQ(vpn.status(), VPNManager::Status::disconnected);

    ASSERT_TRUE(daemon.start()) << daemon.log().toStdString();
    // After the restart the outcome depends on the kernel: a creation failure without WireGuard,
    // otherwise a full connect and disconnect.
    if (!NetworkManagerDaemon::kernelHasWireGuard()) {
        const DomainError refused = domainErrorOf(
            [&] { Wait::result(vpn.connect(berlinNode(), loopbackConfig(), secondKey, false)); });
        EXPECT_EQ(AppModel::friendlyMessage(refused), creationFailed);
    } else {
        Wait::result(vpn.connect(berlinNode(), loopbackConfig(), secondKey, false));
        ASSERT_TRUE(Wait::until([&] { return vpn.status() == VPNManager::Status::connected; }));
        Wait::result(vpn.disconnect());
        ASSERT_TRUE(Wait::until([&] { return vpn.status() == VPNManager::Status::disconnected; }));
    }
    // The held configuration is still the one profile, now with this connect's key.
    const QDBusObjectPath path = onlyProfile().first;
    EXPECT_EQ(networkManager.secrets(path, QStringLiteral("wireguard"))
                  .value(QStringLiteral("private-key")),
              secondKey);
}
