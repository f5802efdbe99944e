/*
 * Tests a preferences store that keeps VPN configurations as NetworkManager connection profiles,
 * run against NetworkManagerMock on a private D-Bus. Helpers build tunnel configurations as
 * compact JSON and the settings a connect leaves on a configuration. A save becomes one WireGuard
 * profile. Its private key goes only to the secrets, the other fields go into user data, and
 * addresses and DNS servers go into the ipv4 and ipv6 sections. The tests also cover rejected
 * tunnels, refused authorization, reading back in a second instance, the autoconnect flag, foreign
 * profiles, removal, tunnel states, NetworkManager stopping and operations outliving their
 * preferences object.
 */
#include "platform/NetworkManagerVPNPreferences.h"

#include "platform/VPNError.h"
#include "support/NetworkManagerMock.h"
#include "support/NetworkManagerValues.h"
#include "support/StatusRecorder.h"
#include "support/TestSupport.h"

#include <QDBusArgument>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using namespace NetworkManagerValues;
using Settings = NetworkManagerClient::Settings;
using UserData = QMap<QString, QString>;

// Fields in changes overwrite the defaults by key, so a case can break one field and keep the
// rest. Passing {serverPublicKey: serverKey + "\nx=y"} changes only that field.
QString tunnelConfig(const QStringList &addresses, const QStringList &dns, const QString &endpoint,
                     const QJsonObject &changes = {})
{
    QJsonObject object{
        {QStringLiteral("privateKey"), privateKey},
        {QStringLiteral("addresses"), QJsonArray::fromStringList(addresses)},
        {QStringLiteral("dns"), QJsonArray::fromStringList(dns)},
        {QStringLiteral("serverPublicKey"), serverKey},
        {QStringLiteral("endpoint"), endpoint},
        {QStringLiteral("allowedIPs"),
         QJsonArray{QStringLiteral("0.0.0.0/0"), QStringLiteral("::/0")}},
        {QStringLiteral("persistentKeepalive"), 25},
    };
    for (auto it = changes.begin(); it != changes.end(); ++it)
        object.insert(it.key(), it.value());
    // Compact output puts the object on one line with no spaces.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The tunnel most tests save: one IPv4 address, one IPv4 DNS server and an IPv4 endpoint.
const QString berlinTunnel =
    tunnelConfig({QStringLiteral("10.8.0.2/32")}, {QStringLiteral("9.9.9.10")},
                 QStringLiteral("203.0.113.7:51820"));

// Settings with no server address, tunnel configuration or on-demand rules, as before any connect.
TunnelProviderSettings bareSettings()
{
    TunnelProviderSettings settings;
    settings.protocolConfiguration = TunnelProviderProtocol{
        QStringLiteral("com.qz.halvex.PacketTunnelSysExt"), QStringLiteral("Halvex VPN"), {}};
    settings.localizedDescription = QStringLiteral("Halvex VPN");
    settings.isEnabled = true;
    return settings;
}

// The settings a connect leaves on the configuration.
TunnelProviderSettings connectedSettings(const QString &tunnel, bool onDemand = true)
{
    TunnelProviderSettings settings = bareSettings();
    // The server text is fixed whatever tunnel is passed, so settings built from two tunnels
    // differ only in the tunnel and the on-demand part.
    settings.protocolConfiguration->serverAddress = QStringLiteral("Berlin, Germany (203.0.113.7)");
    settings.protocolConfiguration->providerConfiguration = {
        {QStringLiteral("tunnelConfig"), tunnel}};
    // The rule list and the flag follow the same argument; with false, the rules stay empty.
    if (onDemand)
        settings.onDemandRules = {OnDemandRuleConnect{}};
    settings.isOnDemandEnabled = onDemand;
    return settings;
}

std::shared_ptr<TunnelProviderManager> newManager(const TunnelProviderSettings &settings)
{
    auto manager = std::make_shared<TunnelProviderManager>();
    // settings() is assigned through, replacing the manager's settings in place.
    manager->settings() = settings;
    return manager;
}

// An IPv4 address as NetworkManager takes it: the four bytes in network order.
uint networkOrder(std::array<uchar, 4> bytes)
{
    uint value = 0;
    // memcpy keeps the bytes in the order given whatever the host's byte order, so on a
    // little-endian host {9, 9, 9, 10} reads as 0x0A090909.
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

UserData userData(const Settings &profile)
{
    // User data sits under the "data" key of the "user" section as a D-Bus string map; qdbus_cast
    // turns it back into a QMap.
    return qdbus_cast<UserData>(
        profile.value(QStringLiteral("user")).value(QStringLiteral("data")));
}

class NetworkManagerVPNPreferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.isRunning());
        ASSERT_TRUE(networkManager.start());
    }

    // The one profile NetworkManager holds.
    std::pair<QDBusObjectPath, Settings> onlyProfile() const
    {
        const QList<QDBusObjectPath> profiles = networkManager.profiles();
        // EXPECT rather than ASSERT because the function returns a value; with no profile it gives
        // an empty pair, so the caller's checks fail instead of crashing.
        EXPECT_EQ(profiles.size(), 1);
        return profiles.isEmpty()
                   ? std::pair<QDBusObjectPath, Settings>()
                   : std::pair(profiles.first(), networkManager.settings(profiles.first()));
    }

    std::shared_ptr<TunnelProviderManager> saved(const TunnelProviderSettings &settings)
    {
        auto manager = newManager(settings);
        // The save has finished before the manager is returned, so its identifier is already set.
        Wait::result(preferences.save(manager));
        return manager;
    }

    // Members are built in order, so the bus exists before the mock and the preferences that use
    // it, and is destroyed after them.
    PrivateBus bus;
    NetworkManagerMock networkManager{bus};
    NetworkManagerVPNPreferences preferences{bus.connection()};
};

} // namespace

TEST_F(NetworkManagerVPNPreferencesTest, FirstSaveAddsOneWireGuardProfileOwnedByTheUser)
{
    const auto manager = saved(connectedSettings(berlinTunnel));
    // The save gives the manager an identifier, which becomes the profile's uuid.
    ASSERT_FALSE(manager->identifier().isNull());
    // Saving does not bring the tunnel up.
    EXPECT_EQ(manager->connection().status(), VPNConnection::disconnected);

    const auto [path, profile] = onlyProfile();
    const QVariantMap connection = profile.value(QStringLiteral("connection"));
    EXPECT_EQ(connection.value(QStringLiteral("id")), QStringLiteral("Halvex VPN"));
    EXPECT_EQ(connection.value(QStringLiteral("uuid")),
              manager->identifier().toString(QUuid::WithoutBraces));
    EXPECT_EQ(connection.value(QStringLiteral("type")), QStringLiteral("wireguard"));
    EXPECT_EQ(connection.value(QStringLiteral("interface-name")), QStringLiteral("halvex0"));
    EXPECT_EQ(connection.value(QStringLiteral("autoconnect")), true);
    const QString user = NetworkManagerVPNPreferences::currentUserName();
    // The permissions entry ties the profile to this user name, so an empty name would make that
    // check meaningless.
    ASSERT_FALSE(user.isEmpty());
    EXPECT_EQ(qdbus_cast<QStringList>(connection.value(QStringLiteral("permissions"))),
              QStringList{QStringLiteral("user:%1:").arg(user)});

    // Every configuration field except the private key goes into user data. The enabled flag is
    // stored as the text "true", and the on-demand rules are stored as JSON.
    const UserData expectedData{
        {QStringLiteral("com.qz.halvex.providerBundleIdentifier"),
         QStringLiteral("com.qz.halvex.PacketTunnelSysExt")},
        {QStringLiteral("com.qz.halvex.serverAddress"),
         QStringLiteral("Berlin, Germany (203.0.113.7)")},
        {QStringLiteral("com.qz.halvex.tunnelConfig"), keyless(berlinTunnel)},
        {QStringLiteral("com.qz.halvex.isEnabled"), QStringLiteral("true")},
        {QStringLiteral("com.qz.halvex.onDemandRules"),
         QStringLiteral(R"([{"action":"connect","interfaceTypeMatch":0}])")},
    };
    EXPECT_EQ(userData(profile), expectedData);
    // Whatever field it sits in, no user data value holds the private key.
    for (const QString &value : userData(profile))
        EXPECT_FALSE(value.contains(privateKey));

    // The key goes to NetworkManager as a secret: GetSettings never shows it.
    const QVariantMap wireguard = profile.value(QStringLiteral("wireguard"));
    EXPECT_FALSE(wireguard.contains(QStringLiteral("private-key")));
    // The private key is returned only through the secrets of the wireguard section.
    EXPECT_EQ(networkManager.secrets(path, QStringLiteral("wireguard")),
              (QVariantMap{{QStringLiteral("private-key"), privateKey}}));
    EXPECT_EQ(wireguard.value(QStringLiteral("private-key-flags")), 0u);
    expectOnePeer(wireguard, serverKey, QStringLiteral("203.0.113.7:51820"),
                  {QStringLiteral("0.0.0.0/0"), QStringLiteral("::/0")});
    // The /32 address and the DNS server in network order fill the manual IPv4 section. IPv6 is
    // disabled because this tunnel has no IPv6 address.
    expectManualIPv4(profile.value(QStringLiteral("ipv4")),
                     addressData(QStringLiteral("10.8.0.2"), 32), {networkOrder({9, 9, 9, 10})});
    EXPECT_EQ(profile.value(QStringLiteral("ipv6")),
              (QVariantMap{{QStringLiteral("method"), QStringLiteral("disabled")}}));
}

TEST_F(NetworkManagerVPNPreferencesTest, IPv6AddressesServersAndEndpointsAreWrittenForIPv6)
{
    // fd00::3 has no prefix and is expected as /128. The only DNS server is IPv6, and the endpoint
    // is an IPv6 host with a port after its last colon.
    saved(connectedSettings(tunnelConfig(
        {QStringLiteral("10.8.0.2/32"), QStringLiteral("fd00::2/64"), QStringLiteral("fd00::3")},
        {QStringLiteral("2606:4700:4700::1111")}, QStringLiteral("2001:db8::1:51820"))));

    const Settings profile = onlyProfile().second;
    const QList<QVariantMap> peers =
        mapList(profile.value(QStringLiteral("wireguard")).value(QStringLiteral("peers")));
    ASSERT_EQ(peers.size(), 1);
    // The endpoint splits at the last colon into host 2001:db8::1 and port 51820, and the host is
    // written in brackets.
    EXPECT_EQ(peers.first().value(QStringLiteral("endpoint")),
              QStringLiteral("[2001:db8::1]:51820"));
    const QVariantMap ipv4 = profile.value(QStringLiteral("ipv4"));
    EXPECT_EQ(mapList(ipv4.value(QStringLiteral("address-data"))),
              QList<QVariantMap>{addressData(QStringLiteral("10.8.0.2"), 32)});
    // With the only DNS server on IPv6, the IPv4 section gets neither a server list nor a
    // priority.
    EXPECT_FALSE(ipv4.contains(QStringLiteral("dns")));
    EXPECT_FALSE(ipv4.contains(QStringLiteral("dns-priority")));
    const QVariantMap ipv6 = profile.value(QStringLiteral("ipv6"));
    EXPECT_EQ(ipv6.value(QStringLiteral("method")), QStringLiteral("manual"));
    EXPECT_EQ(mapList(ipv6.value(QStringLiteral("address-data"))),
              (QList<QVariantMap>{addressData(QStringLiteral("fd00::2"), 64),
                                  addressData(QStringLiteral("fd00::3"), 128)}));
    // The IPv6 DNS server is written as its 16 raw address bytes, not as text.
    EXPECT_EQ(qdbus_cast<QList<QByteArray>>(ipv6.value(QStringLiteral("dns"))),
              QList<QByteArray>{QByteArray::fromHex("26064700470000000000000000001111")});
    // The -50 priority goes with the family that carries the DNS servers.
    EXPECT_EQ(ipv6.value(QStringLiteral("dns-priority")), -50);
}

TEST_F(NetworkManagerVPNPreferencesTest,
       TunnelThatNetworkManagerCannotTakeFailsTheSaveAndAddsNothing)
{
    // Each case pairs a tunnel the save must refuse with the key path the DecodingError names. The
    // cases are a bad IPv4 octet, a /33 prefix, an empty IPv6 prefix, a DNS name instead of an
    // address, an endpoint without a port, a configuration with no addresses, and field breaks
    // through newlines or semicolons. The short private key is refused at privateKey.
    const struct {
        QString tunnel;
        QString keyPath;
    } cases[] = {
        {tunnelConfig({QStringLiteral("10.8.0.300/32")}, {}, QStringLiteral("203.0.113.7:51820")),
         QStringLiteral("addresses[0]")},
        {tunnelConfig({QStringLiteral("10.8.0.2/32"), QStringLiteral("10.8.0.3/33")}, {},
                      QStringLiteral("203.0.113.7:51820")),
         QStringLiteral("addresses[1]")},
        {tunnelConfig({QStringLiteral("fd00::2/")}, {}, QStringLiteral("203.0.113.7:51820")),
         QStringLiteral("addresses[0]")},
        {tunnelConfig({}, {QStringLiteral("dns.example")}, QStringLiteral("203.0.113.7:51820")),
         QStringLiteral("dns[0]")},
        {tunnelConfig({}, {}, QStringLiteral("203.0.113.7")), QStringLiteral("endpoint")},
        {QStringLiteral(R"({"privateKey":"a2V5"})"), QStringLiteral("addresses")},
        // Nothing that could end a field and start another reaches NetworkManager.
        {tunnelConfig({}, {}, QStringLiteral("evil\n[connection]:51820")),
         QStringLiteral("endpoint")},
        {tunnelConfig({}, {}, QStringLiteral("host;id=x:51820")), QStringLiteral("endpoint")},
        {tunnelConfig({}, {}, QStringLiteral("203.0.113.7:51820"),
                      {{QStringLiteral("serverPublicKey"), serverKey + QStringLiteral("\nx=y")}}),
         QStringLiteral("serverPublicKey")},
        {tunnelConfig({}, {}, QStringLiteral("203.0.113.7:51820"),
                      {{QStringLiteral("privateKey"), QStringLiteral("a2V5")}}),
         QStringLiteral("privateKey")},
        {tunnelConfig(
             {}, {}, QStringLiteral("203.0.113.7:51820"),
             {{QStringLiteral("allowedIPs"), QJsonArray{QStringLiteral("0.0.0.0/0\n[ipv4]")}}}),
         QStringLiteral("allowedIPs[0]")},
    };
    for (const auto &[tunnel, keyPath] : cases) {
        auto manager = newManager(connectedSettings(tunnel));
        try {
            Wait::result(preferences.save(manager));
            // Reaching this line means the save succeeded, which counts as a failure.
            ADD_FAILURE() << tunnel.toStdString() << " was saved";
        } catch (const DecodingError &error) {
            EXPECT_EQ(error.keyPath(), keyPath) << tunnel.toStdString();
        }
        // A refused save leaves the manager without an identifier.
        EXPECT_TRUE(manager->identifier().isNull());
    }
    // No case left a profile behind.
    EXPECT_TRUE(networkManager.profiles().isEmpty());
}

TEST_F(NetworkManagerVPNPreferencesTest,
       RefusedAuthorizationFailsTheFirstSaveWithThePermissionError)
{
    // From here on the mock refuses the authorization the save asks for.
    networkManager.refuseAuthorization(true);
    auto manager = newManager(bareSettings());
    const DomainError error = domainErrorOf([&] { Wait::result(preferences.save(manager)); });
    EXPECT_EQ(error.domain(), QStringLiteral("NEVPNErrorDomain"));
    EXPECT_EQ(error.code(), 5);
    EXPECT_EQ(error.localizedDescription(), QStringLiteral("permission denied"));
    // The refused save neither assigns an identifier nor adds a profile.
    EXPECT_TRUE(manager->identifier().isNull());
    EXPECT_TRUE(networkManager.profiles().isEmpty());
}

TEST_F(NetworkManagerVPNPreferencesTest, ASecondInstanceFindsTheProfileAndLaterSavesUpdateIt)
{
    const auto manager = saved(connectedSettings(berlinTunnel));
    const QDBusObjectPath path = onlyProfile().first;

    // A second instance on the same bus finds the profile the first one saved.
    NetworkManagerVPNPreferences restarted(bus.connection());
    const auto loaded = Wait::result(restarted.loadAll());
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded.first()->identifier(), manager->identifier());
    // What is read back matches the saved settings with a keyless tunnel, because the private key
    // is not kept in user data.
    EXPECT_EQ(loaded.first()->settings(), connectedSettings(keyless(berlinTunnel)));

    const QString otherTunnel =
        tunnelConfig({QStringLiteral("10.8.0.9/32")}, {}, QStringLiteral("198.51.100.4:51820"));
    loaded.first()->settings() = connectedSettings(otherTunnel, false);
    Wait::result(restarted.save(loaded.first()));
    // A later save updates the profile at the same object path instead of adding one.
    EXPECT_EQ(onlyProfile().first, path);
    EXPECT_EQ(userData(onlyProfile().second).value(QStringLiteral("com.qz.halvex.tunnelConfig")),
              keyless(otherTunnel));

    // The object in memory is overwritten by what NetworkManager holds.
    Wait::result(preferences.load(manager));
    // Loading replaces the settings held in memory by the first instance with what the second one
    // saved.
    EXPECT_EQ(manager->settings(), connectedSettings(keyless(otherTunnel), false));
}

TEST_F(NetworkManagerVPNPreferencesTest, AConfigurationReadBackAndSavedAgainKeepsItsKey)
{
    saved(connectedSettings(berlinTunnel));
    const QDBusObjectPath path = onlyProfile().first;

    NetworkManagerVPNPreferences restarted(bus.connection());
    const auto loaded = Wait::result(restarted.loadAll());
    ASSERT_EQ(loaded.size(), 1);
    // Only the on-demand flag changes; the loaded tunnel carries no key, yet the save keeps the
    // secret already stored.
    loaded.first()->settings().isOnDemandEnabled = false;
    Wait::result(restarted.save(loaded.first()));

    EXPECT_EQ(networkManager.secrets(path, QStringLiteral("wireguard")),
              (QVariantMap{{QStringLiteral("private-key"), privateKey}}));
    // With on-demand now off, the saved profile has autoconnect false.
    EXPECT_EQ(onlyProfile()
                  .second.value(QStringLiteral("connection"))
                  .value(QStringLiteral("autoconnect")),
              false);
}

TEST_F(NetworkManagerVPNPreferencesTest, AutoconnectIsTheOnDemandFlag)
{
    // Each pass removes its profile at the end, so onlyProfile finds exactly one in the next pass.
    for (const bool onDemand : {true, false}) {
        const auto manager = saved(connectedSettings(berlinTunnel, onDemand));
        const auto [path, profile] = onlyProfile();
        EXPECT_EQ(profile.value(QStringLiteral("connection")).value(QStringLiteral("autoconnect")),
                  onDemand);
        // Loading reads isOnDemandEnabled back from autoconnect.
        EXPECT_EQ(Wait::result(preferences.loadAll()).first()->isOnDemandEnabled, onDemand);
        networkManager.remove(path);
    }

    // NetworkManager leaves out an autoconnect flag that is on, its default.
    auto manager = saved(connectedSettings(berlinTunnel, false));
    Settings profile = onlyProfile().second;
    // The profile is re-added without autoconnect, and loading treats the missing flag as on.
    profile[QStringLiteral("connection")].remove(QStringLiteral("autoconnect"));
    networkManager.remove(onlyProfile().first);
    networkManager.add(profile);
    EXPECT_TRUE(Wait::result(preferences.loadAll()).first()->isOnDemandEnabled);
}

TEST_F(NetworkManagerVPNPreferencesTest, BareConfigurationIsSavedWithoutATunnel)
{
    // These settings never set on-demand, and the save writes autoconnect false.
    const auto manager = saved(bareSettings());
    const auto [path, profile] = onlyProfile();
    EXPECT_EQ(profile.value(QStringLiteral("connection")).value(QStringLiteral("autoconnect")),
              false);
    EXPECT_FALSE(userData(profile).contains(QStringLiteral("com.qz.halvex.tunnelConfig")));
    EXPECT_FALSE(profile.value(QStringLiteral("wireguard")).contains(QStringLiteral("peers")));
    EXPECT_TRUE(networkManager.secrets(path, QStringLiteral("wireguard")).isEmpty());
    // With no tunnel, both address families are disabled.
    for (const QString &family : {QStringLiteral("ipv4"), QStringLiteral("ipv6")})
        EXPECT_EQ(profile.value(family),
                  (QVariantMap{{QStringLiteral("method"), QStringLiteral("disabled")}}));

    Wait::result(preferences.load(manager));
    // Reading back gives the bare settings again, with no tunnel fields added.
    EXPECT_EQ(manager->settings(), bareSettings());
}

TEST_F(NetworkManagerVPNPreferencesTest, ProfilesOfOthersAreNeitherLoadedNorTouched)
{
    const Settings office{
        {QStringLiteral("connection"),
         {{QStringLiteral("id"), QStringLiteral("Office")},
          {QStringLiteral("uuid"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
          {QStringLiteral("type"), QStringLiteral("wireguard")}}}};
    // A WireGuard profile the preferences did not save is not loaded.
    const QDBusObjectPath officePath = networkManager.add(office);
    EXPECT_TRUE(Wait::result(preferences.loadAll()).isEmpty());

    saved(connectedSettings(berlinTunnel));
    EXPECT_EQ(networkManager.profiles().size(), 2);
    // Saving its own configuration leaves the foreign profile exactly as it was.
    EXPECT_EQ(networkManager.settings(officePath), office);
    EXPECT_EQ(Wait::result(preferences.loadAll()).size(), 1);
}

TEST_F(NetworkManagerVPNPreferencesTest, RemoveDeletesTheProfile)
{
    const auto manager = saved(connectedSettings(berlinTunnel));
    Wait::result(preferences.remove(manager));
    EXPECT_TRUE(networkManager.profiles().isEmpty());
    EXPECT_TRUE(Wait::result(preferences.loadAll()).isEmpty());
    // Loading a removed configuration fails with VPNError code 1, as starting a deleted profile
    // does.
    const DomainError error = domainErrorOf([&] { Wait::result(preferences.load(manager)); });
    EXPECT_EQ(error.domain(), VPNError::domain);
    EXPECT_EQ(error.code(), 1);
}

TEST_F(NetworkManagerVPNPreferencesTest, StartAndStopFollowTheActiveConnectionThroughItsStates)
{
    const auto manager = saved(connectedSettings(berlinTunnel));
    VPNConnection &connection = manager->connection();
    StatusRecorder recorder(connection);

    // Starting adds one active connection in NetworkManager, and the status goes to connecting
    // before NetworkManager reports any state.
    Wait::result(connection.startTunnel());
    const QList<QDBusObjectPath> active = networkManager.activeConnections();
    ASSERT_EQ(active.size(), 1);
    // Counting recorded statuses shows that each state change gives exactly one status, with no
    // repeats.
    ASSERT_TRUE(Wait::until([&] { return recorder.statuses.size() == 1; }));
    EXPECT_EQ(recorder.statuses.last(), VPNConnection::connecting);

    networkManager.setState(active.first(), NetworkManagerClient::activated);
    ASSERT_TRUE(Wait::until([&] { return recorder.statuses.size() == 2; }));
    EXPECT_EQ(recorder.statuses.last(), VPNConnection::connected);

    // Stopping asks NetworkManager to deactivate; the status stays disconnecting until the mock
    // reports deactivated.
    connection.stopTunnel();
    ASSERT_TRUE(Wait::until([&] { return recorder.statuses.size() == 3; }));
    EXPECT_EQ(recorder.statuses.last(), VPNConnection::disconnecting);
    EXPECT_EQ(networkManager.state(active.first()), NetworkManagerClient::deactivating);

    networkManager.setState(active.first(), NetworkManagerClient::deactivated);
    ASSERT_TRUE(Wait::until([&] { return recorder.statuses.size() == 4; }));
    EXPECT_EQ(recorder.statuses.last(), VPNConnection::disconnected);
    EXPECT_TRUE(networkManager.activeConnections().isEmpty());

    // Nothing is active: stopping again changes nothing.
    connection.stopTunnel();
    Wait::drain();
    // With nothing active, the second stop records no further status.
    EXPECT_EQ(recorder.statuses.size(), 4);
}

TEST_F(NetworkManagerVPNPreferencesTest, ATunnelAlreadyUpIsReportedByTheLoadedConnection)
{
    const auto manager = saved(connectedSettings(berlinTunnel));
    Wait::result(manager->connection().startTunnel());
    networkManager.setState(networkManager.activeConnections().value(0),
                            NetworkManagerClient::activated);

    // A fresh instance takes the status of an already active connection when it loads.
    NetworkManagerVPNPreferences restarted(bus.connection());
    const auto loaded = Wait::result(restarted.loadAll());
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded.first()->connection().status(), VPNConnection::connected);
}

TEST_F(NetworkManagerVPNPreferencesTest, StartingAProfileDeletedMeanwhileFails)
{
    const auto manager = saved(connectedSettings(berlinTunnel));
    // The profile is removed behind the preferences' back, so the start finds nothing to activate.
    networkManager.remove(onlyProfile().first);
    const DomainError error =
        domainErrorOf([&] { Wait::result(manager->connection().startTunnel()); });
    EXPECT_EQ(error.domain(), VPNError::domain);
    EXPECT_EQ(error.code(), 1);
    EXPECT_TRUE(networkManager.activeConnections().isEmpty());
}

TEST_F(NetworkManagerVPNPreferencesTest,
       NetworkManagerStoppingTakesTheTunnelDownAndFailsWhatFollows)
{
    const auto manager = saved(connectedSettings(berlinTunnel));
    VPNConnection &connection = manager->connection();
    Wait::result(connection.startTunnel());
    networkManager.setState(networkManager.activeConnections().value(0),
                            NetworkManagerClient::activated);
    ASSERT_TRUE(Wait::until([&] { return connection.status() == VPNConnection::connected; }));

    // Stopping NetworkManager brings the tunnel down, and a later start fails with the not-running
    // error.
    networkManager.stop();
    ASSERT_TRUE(Wait::until([&] { return connection.status() == VPNConnection::disconnected; }));
    const DomainError error = domainErrorOf([&] { Wait::result(connection.startTunnel()); });
    EXPECT_EQ(error.localizedDescription(),
              NetworkManagerError::notRunning().localizedDescription());
}

// The application may end while an operation still waits for its turn on the event loop.
TEST_F(NetworkManagerVPNPreferencesTest, OperationsOfPreferencesThatAreGoneEndCancelled)
{
    // The description is changed only in memory. Afterwards, memory shows that no load overwrote
    // it, and the profile shows that no save wrote it.
    const auto existing = saved(connectedSettings(berlinTunnel));
    const Settings before = onlyProfile().second;
    existing->localizedDescription = QStringLiteral("changed");

    using Operation = std::function<QCoro::Task<void>(NetworkManagerVPNPreferences &)>;
    const std::vector<std::pair<const char *, Operation>> operations{
        {"load all",
         [](NetworkManagerVPNPreferences &gone) { return Wait::ignoringResult(gone.loadAll()); }},
        {"save a new configuration",
         [](NetworkManagerVPNPreferences &gone) {
             return gone.save(newManager(connectedSettings(berlinTunnel)));
         }},
        {"save a saved configuration",
         [&](NetworkManagerVPNPreferences &gone) { return gone.save(existing); }},
        {"load a saved configuration",
         [&](NetworkManagerVPNPreferences &gone) { return gone.load(existing); }},
        {"remove a saved configuration",
         [&](NetworkManagerVPNPreferences &gone) { return gone.remove(existing); }},
    };
    for (const auto &[name, start] : operations) {
        SCOPED_TRACE(name);
        auto gone = std::make_unique<NetworkManagerVPNPreferences>(bus.connection());
        // Each operation is started and its preferences object is destroyed before it runs; every
        // one must end with CancellationError.
        QCoro::Task<void> operation = start(*gone);
        gone.reset();
        EXPECT_THROW(Wait::result(std::move(operation)), CancellationError);
    }
    EXPECT_EQ(existing->localizedDescription, QStringLiteral("changed"));
    const Settings after = onlyProfile().second;
    EXPECT_EQ(after.value(QStringLiteral("connection")).value(QStringLiteral("id")),
              before.value(QStringLiteral("connection")).value(QStringLiteral("id")));
    EXPECT_EQ(userData(after), userData(before));
}

TEST(NetworkManagerVPNPreferences, WithoutNetworkManagerEveryOperationFailsInWords)
{
    // This bus has no NetworkManager on it, so each operation meets a missing service.
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    NetworkManagerVPNPreferences preferences(bus.connection());
    auto manager = newManager(connectedSettings(berlinTunnel));
    const std::function<void()> operations[] = {
        [&] { Wait::result(preferences.loadAll()); },
        [&] { Wait::result(preferences.save(manager)); },
        [&] { Wait::result(preferences.load(manager)); },
    };
    for (const auto &operation : operations) {
        const DomainError error = domainErrorOf(operation);
        EXPECT_EQ(error.domain(), QStringLiteral("NetworkManager"));
        // The error text is checked word for word, since it is what the user sees.
        EXPECT_EQ(error.localizedDescription(),
                  QStringLiteral("NetworkManager is not running. Halvex VPN needs NetworkManager "
                                 "with WireGuard support to connect."));
    }
}
