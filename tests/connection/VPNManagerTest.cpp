/*
 * Exercises VPNManager against FakeVPNPreferences, which counts loads and saves, records
 * permission questions and can be scripted to fail or to hold its loads, plus one test against
 * FileVPNPreferences on disk. After its first loadAll, VPNManager holds a single
 * TunnelProviderManager, and held() shows that later calls reuse it by checking that loadAllCount
 * does not move. Tests read the status both from status() and from statusChanged, which
 * statusChanges records and publishedStatuses turns into a list. The cases pin the order connect
 * keeps: activate the system extension, loadAll, ask permission only for an unsaved configuration,
 * save, load back, start. They also pin disconnect's order of switching on-demand off before
 * stopping.
 */
#include "connection/VPNManager.h"

#include "connection/TunnelConfig.h"
#include "platform/FileVPNPreferences.h"
#include "platform/VPNError.h"
#include "support/BerlinNode.h"
#include "support/FakeVPNPreferences.h"
#include "support/TaskProbe.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Status = VPNManager::Status;

// Peer settings for berlinNode(); connect must encode exactly these, with privateKey, into the
// tunnelConfig entry that connectedSettings builds.
WgConfig berlinConfig()
{
    return WgConfig{{QStringLiteral("10.8.0.2/32")},
                    {QStringLiteral("1.1.1.1")},
                    QStringLiteral("c2VydmVyLXB1YmxpYy1rZXk="),
                    QStringLiteral("203.0.113.7"),
                    51820,
                    {QStringLiteral("0.0.0.0/0")},
                    25};
}

const QString privateKey = QStringLiteral("cHBmdyE3WT2jQGaja8VspKoigv3kyVCynRG5OZLMOFT=");

// A saved configuration with on-demand on and one connect rule, used to check that connect and
// disconnect switch it off.
TunnelProviderSettings onDemandSettings()
{
    TunnelProviderSettings settings = FakeVPNPreferences::bareSettings();
    settings.onDemandRules = {OnDemandRuleConnect{}};
    settings.isOnDemandEnabled = true;
    return settings;
}

// The settings VPNManager::connect must leave on the configuration for berlinNode().
TunnelProviderSettings connectedSettings(bool onDemand)
{
    TunnelProviderSettings settings;
    // The description joins the node's place with the server address from berlinConfig, and the
    // provider data carries the encoded tunnel config, private key included.
    settings.protocolConfiguration = TunnelProviderProtocol{
        QStringLiteral("com.qz.halvex.PacketTunnelSysExt"),
        QStringLiteral("Berlin, Germany (203.0.113.7)"),
        {{QStringLiteral("tunnelConfig"),
          QString::fromUtf8(TunnelConfig::make(privateKey, berlinConfig())->toJson())}}};
    settings.localizedDescription = QStringLiteral("Halvex VPN");
    settings.isEnabled = true;
    // The rule is present only with on-demand on, so a connect with it off saves no rules at all,
    // unlike disconnect, which keeps the rules and only clears the flag.
    if (onDemand)
        settings.onDemandRules = {OnDemandRuleConnect{}};
    settings.isOnDemandEnabled = onDemand;
    return settings;
}

class VPNManagerTest : public ::testing::Test {
protected:
    FakeVPNPreferences preferences;
    LocalSystemExtensionActivator activator;
    // Read by the callback given to the extension manager; setting it to false makes activation
    // throw ActivationError.
    bool installed = true;
    SystemExtensionManager extensions{activator, [this] { return installed; }};
    VPNManager vpn{preferences, extensions};
    // Records every statusChanged emission from construction on; publishedStatuses reads the first
    // argument of each.
    QSignalSpy statusChanges{&vpn, &VPNManager::statusChanged};

    // Returns the manager VPNManager holds, and fails the test if getting it caused another
    // loadAll, which would mean nothing had been held.
    std::shared_ptr<TunnelProviderManager> held()
    {
        const int loads = preferences.loadAllCount;
        auto manager = Wait::result(vpn.loadOrCreateManager());
        EXPECT_EQ(preferences.loadAllCount, loads) << "nothing was held";
        return manager;
    }

    FakeVPNConnection &connectionOf(const std::shared_ptr<TunnelProviderManager> &manager)
    {
        // Downcasts to the fake so tests can read its start and stop counters; this holds only
        // while the preferences in use are FakeVPNPreferences.
        return static_cast<FakeVPNConnection &>(manager->connection());
    }

    QList<Status> publishedStatuses() const
    {
        QList<Status> statuses;
        for (const QList<QVariant> &arguments : statusChanges)
            statuses << arguments.first().value<Status>();
        return statuses;
    }
};

} // namespace

TEST(VPNManagerStatus, MapsEveryPlatformValue)
{
    // Only platform values 1 to 5 map to a real status (1 disconnected, 2 and 4 connecting, 3
    // connected, 5 disconnecting); zero, negatives, 6 and both int extremes map to invalid.
    const std::pair<int, Status> cases[] = {
        {INT_MIN, Status::invalid}, {-1, Status::invalid},      {0, Status::invalid},
        {1, Status::disconnected},  {2, Status::connecting},    {3, Status::connected},
        {4, Status::connecting},    {5, Status::disconnecting}, {6, Status::invalid},
        {INT_MAX, Status::invalid},
    };
    for (const auto &[platform, status] : cases)
        EXPECT_EQ(VPNManager::mapStatus(platform), status) << platform;
}

TEST_F(VPNManagerTest, RefreshWithoutASavedConfigurationHoldsANewUnsavedOne)
{
    // With nothing saved, refresh holds a new unsaved configuration, which reads as invalid. The
    // test expects hasSavedConfiguration to answer true from that held one, whose identifier is
    // still null, with no second loadAll, no save and no permission prompt.
    Wait::result(vpn.refreshStatus());
    EXPECT_EQ(vpn.status(), Status::invalid);
    EXPECT_EQ(preferences.loadAllCount, 1);

    EXPECT_TRUE(Wait::result(vpn.hasSavedConfiguration()));
    EXPECT_EQ(preferences.loadAllCount, 1);
    EXPECT_TRUE(held()->identifier().isNull());
    EXPECT_TRUE(preferences.saves.isEmpty());
    EXPECT_TRUE(preferences.permission.askedFor.isEmpty());
}

TEST_F(VPNManagerTest, RefreshReadsTheSavedConnectionAndPublishesOnALaterTurn)
{
    preferences.addSaved(FakeVPNPreferences::bareSettings(), VPNConnection::connected);
    // The checks run inside a coroutine, on the same turn that refresh returns: the status is
    // already connected, but statusChanged is emitted once, on a later event-loop turn.
    auto check = [this]() -> QCoro::Task<void> {
        co_await vpn.refreshStatus();
        EXPECT_EQ(vpn.status(), Status::connected);
        EXPECT_TRUE(statusChanges.isEmpty());
    };
    Wait::result(check());
    ASSERT_TRUE(Wait::until([&] { return !statusChanges.isEmpty(); }));
    EXPECT_EQ(publishedStatuses(), QList<Status>{Status::connected});
}

TEST_F(VPNManagerTest, RefreshWithUnreadablePreferencesReadsAsDisconnected)
{
    // Pushing connecting first moves the status off its default, so the later disconnected shows
    // that a failed loadAll resets the status instead of keeping the last value.
    preferences.addSaved().push(VPNConnection::connecting);
    ASSERT_TRUE(Wait::until([&] { return vpn.status() == Status::connecting; }));
    preferences.loadAllFailure =
        VPNError::make(VPNError::Code::configurationReadWriteFailed, QStringLiteral("unreadable"));
    Wait::result(vpn.refreshStatus());
    EXPECT_EQ(vpn.status(), Status::disconnected);
    // loadAllFailure is still set, so loadOrCreateManager throws instead of creating a
    // configuration.
    EXPECT_THROW(Wait::result(vpn.loadOrCreateManager()), DomainError);
}

TEST_F(VPNManagerTest, SavedConfigurationQuestion)
{
    preferences.loadAllFailure =
        VPNError::make(VPNError::Code::configurationReadWriteFailed, QStringLiteral("unreadable"));
    // A read failure answers false instead of throwing, and with no refresh before it, an empty
    // store answers false as well.
    EXPECT_FALSE(Wait::result(vpn.hasSavedConfiguration()));
    preferences.loadAllFailure.reset();
    EXPECT_FALSE(Wait::result(vpn.hasSavedConfiguration()));

    preferences.addSaved();
    EXPECT_TRUE(Wait::result(vpn.hasSavedConfiguration()));
    EXPECT_EQ(held()->identifier(), preferences.store.first().identifier);
}

TEST_F(VPNManagerTest, InstallProfileSavesABareConfigurationAfterPermission)
{
    // On an empty store, installProfile asks permission once, saves the bare settings, loads the
    // saved configuration back once and holds it, and activates the system extension.
    Wait::result(vpn.installProfile());
    EXPECT_EQ(preferences.permission.askedFor, QStringList{QStringLiteral("Halvex VPN")});
    ASSERT_EQ(preferences.saves.size(), 1);
    EXPECT_EQ(preferences.saves.first(), FakeVPNPreferences::bareSettings());
    EXPECT_EQ(preferences.loadCount, 1);
    EXPECT_EQ(held()->identifier(), preferences.store.first().identifier);
    EXPECT_TRUE(extensions.isActivated());
}

TEST_F(VPNManagerTest, InstallProfileHoldsTheSavedConfigurationAndSavesNothing)
{
    // The saved configuration found in the store replaces the unsaved one held at start-up;
    // because it already exists, nothing is saved and no permission is asked.
    Wait::result(vpn.refreshStatus()); // holds a new unsaved configuration
    preferences.addSaved(onDemandSettings());
    Wait::result(vpn.installProfile());
    EXPECT_EQ(held()->identifier(), preferences.store.first().identifier);
    EXPECT_EQ(held()->settings(), onDemandSettings());
    EXPECT_TRUE(preferences.saves.isEmpty());
    EXPECT_TRUE(preferences.permission.askedFor.isEmpty());
}

// Start-up held an unsaved configuration, which reads as invalid; the configuration that
// installProfile holds then gives the status.
TEST_F(VPNManagerTest, InstallProfilePublishesTheStatusOfTheConfigurationItHolds)
{
    // savedBefore is the platform status of a configuration added after start-up, or nullopt when
    // installProfile has to save a bare one itself.
    const struct {
        const char *name;
        std::optional<int> savedBefore;
        Status status;
    } cases[] = {
        {"saves a bare one", std::nullopt, Status::disconnected},
        {"finds a connected one", VPNConnection::connected, Status::connected},
        {"finds a disconnected one", VPNConnection::disconnected, Status::disconnected},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Local preferences and a local manager shadow the fixture's members, so each case starts
        // from an empty store; only extensions is shared.
        FakeVPNPreferences preferences;
        VPNManager vpn{preferences, extensions};
        QSignalSpy changes(&vpn, &VPNManager::statusChanged);
        Wait::result(vpn.refreshStatus());
        ASSERT_EQ(vpn.status(), Status::invalid);
        if (c.savedBefore)
            preferences.addSaved(FakeVPNPreferences::bareSettings(), *c.savedBefore);

        Wait::result(vpn.installProfile());
        EXPECT_EQ(vpn.status(), c.status);
        // The start-up refresh and the installed configuration each publish once, and the last
        // emission carries the status of the configuration now held.
        ASSERT_TRUE(Wait::until([&] { return changes.count() == 2; }));
        EXPECT_EQ(changes.last().first().value<Status>(), c.status);
    }
}

TEST_F(VPNManagerTest, RefusedPermissionFailsInstallProfileAndKeepsWhatWasHeld)
{
    Wait::result(vpn.refreshStatus());
    const auto before = held();
    // A refused answer must fail with the platform's NEVPNErrorDomain and leave both the held
    // configuration and the empty store as they were.
    preferences.permission.answer = false;
    try {
        Wait::result(vpn.installProfile());
        FAIL() << "installProfile went through";
    } catch (const DomainError &error) {
        EXPECT_EQ(error.domain(), QStringLiteral("NEVPNErrorDomain"));
    }
    EXPECT_EQ(held(), before);
    EXPECT_TRUE(preferences.store.isEmpty());
}

TEST_F(VPNManagerTest, FailedActivationStopsInstallAndConnectBeforeThePreferences)
{
    // Activation is checked before the preferences are touched, so both calls throw
    // ActivationError with no loadAll and no save.
    installed = false;
    EXPECT_THROW(Wait::result(vpn.installProfile()), SystemExtensionManager::ActivationError);
    EXPECT_THROW(Wait::result(vpn.connect(berlinNode(), berlinConfig(), privateKey, false)),
                 SystemExtensionManager::ActivationError);
    EXPECT_EQ(preferences.loadAllCount, 0);
    EXPECT_TRUE(preferences.saves.isEmpty());
}

TEST_F(VPNManagerTest, ConnectWritesTheSessionSavesLoadsBackAndStarts)
{
    // With on-demand on and an empty store, connect asks permission once, saves the full connected
    // settings once, loads back once and starts the held connection once.
    Wait::result(vpn.connect(berlinNode(), berlinConfig(), privateKey, true));
    EXPECT_EQ(preferences.permission.askedFor, QStringList{QStringLiteral("Halvex VPN")});
    ASSERT_EQ(preferences.saves.size(), 1);
    EXPECT_EQ(preferences.saves.first(), connectedSettings(true));
    EXPECT_EQ(preferences.loadCount, 1);
    const auto manager = held();
    EXPECT_EQ(manager->identifier(), preferences.store.first().identifier);
    EXPECT_EQ(connectionOf(manager).startCount, 1);
}

TEST_F(VPNManagerTest, ConnectWithOnDemandOffClearsItOnAConfigurationThatHadIt)
{
    // An already saved configuration skips the permission question, and a connect with on-demand
    // off saves settings without the rule over the saved on-demand ones.
    FakeVPNConnection &connection = preferences.addSaved(onDemandSettings());
    Wait::result(vpn.connect(berlinNode(), berlinConfig(), privateKey, false));
    ASSERT_EQ(preferences.saves.size(), 1);
    EXPECT_EQ(preferences.saves.first(), connectedSettings(false));
    EXPECT_TRUE(preferences.permission.askedFor.isEmpty());
    EXPECT_EQ(connection.startCount, 1);
}

TEST_F(VPNManagerTest, KeepaliveOutOfRangeFailsWithTheEncodingErrorAndChangesNothing)
{
    preferences.addSaved(onDemandSettings());
    // Both values lie outside the keepalive range connect accepts, and each must fail in encoding,
    // with VPNManager's own error, before anything is saved or started.
    for (const qint64 keepalive : {qint64(65536), qint64(-1)}) {
        WgConfig config = berlinConfig();
        config.persistentKeepalive = keepalive;
        try {
            Wait::result(vpn.connect(berlinNode(), config, privateKey, false));
            FAIL() << "connected with keepalive " << keepalive;
        } catch (const DomainError &error) {
            EXPECT_EQ(error.domain(), QStringLiteral("VPNManager"));
            EXPECT_EQ(error.code(), 1);
            EXPECT_EQ(error.localizedDescription(),
                      QStringLiteral("failed to encode tunnel config"));
        }
    }
    // The unchanged held settings, the empty save list and the zero start count together show that
    // a failed encoding leaves the saved configuration untouched.
    EXPECT_EQ(held()->settings(), onDemandSettings());
    EXPECT_TRUE(preferences.saves.isEmpty());
    EXPECT_EQ(preferences.connection(preferences.store.first().identifier)->startCount, 0);
}

TEST_F(VPNManagerTest, ConnectPassesThePlatformErrorOfEachStep)
{
    // Each case scripts one step to fail and gives the saves and starts that must have happened by
    // then, which fixes the order of steps: loadAll, save, load back, start.
    struct Case {
        const char *name;
        std::function<void(FakeVPNPreferences &, FakeVPNConnection &)> script;
        VPNError::Code code;
        int saves;
        int starts;
    };
    const auto error = [](VPNError::Code code) {
        return VPNError::make(code, QStringLiteral("scripted"));
    };
    const Case cases[] = {
        {"preferences unreadable",
         [&](auto &prefs, auto &) {
             prefs.loadAllFailure = error(VPNError::Code::configurationReadWriteFailed);
         },
         VPNError::Code::configurationReadWriteFailed, 0, 0},
        {"save fails",
         [&](auto &prefs, auto &) {
             prefs.saveFailure = error(VPNError::Code::configurationStale);
         },
         VPNError::Code::configurationStale, 0, 0},
        {"load back fails",
         [&](auto &prefs, auto &) {
             prefs.loadFailure = error(VPNError::Code::configurationInvalid);
         },
         VPNError::Code::configurationInvalid, 1, 0},
        {"start refused",
         [&](auto &, auto &connection) {
             connection.startRefusal = error(VPNError::Code::configurationDisabled);
         },
         VPNError::Code::configurationDisabled, 1, 1},
    };
    // Each case gets fresh preferences and a fresh manager so counts start at zero; the store
    // already holds a configuration, so no permission question comes before the save.
    for (const Case &c : cases) {
        FakeVPNPreferences prefs;
        FakeVPNConnection &connection = prefs.addSaved();
        VPNManager manager(prefs, extensions);
        c.script(prefs, connection);
        try {
            Wait::result(manager.connect(berlinNode(), berlinConfig(), privateKey, true));
            ADD_FAILURE() << c.name << ": connected";
        } catch (const DomainError &failure) {
            // Each step's VPNError must reach the caller with its domain and code unchanged, not
            // rewrapped.
            EXPECT_EQ(failure.domain(), VPNError::domain) << c.name;
            EXPECT_EQ(failure.code(), static_cast<int>(c.code)) << c.name;
        }
        EXPECT_EQ(prefs.saves.size(), c.saves) << c.name;
        EXPECT_EQ(connection.startCount, c.starts) << c.name;
    }
}

TEST_F(VPNManagerTest, DisconnectTurnsOnDemandOffBeforeStopping)
{
    struct Case {
        const char *name;
        bool onDemand;
        bool saveFails;
        int saves;
    };
    // saves is how many saves must be recorded: none when on-demand is already off, and none when
    // the scripted save fails, yet stop still runs once in every case.
    const Case cases[] = {
        {"on-demand on", true, false, 1},
        {"on-demand already off", false, false, 0},
        {"turning it off cannot be saved", true, true, 0},
    };
    for (const Case &c : cases) {
        FakeVPNPreferences prefs;
        FakeVPNConnection &connection =
            prefs.addSaved(c.onDemand ? onDemandSettings() : FakeVPNPreferences::bareSettings());
        if (c.saveFails)
            prefs.saveFailure =
                VPNError::make(VPNError::Code::configurationStale, QStringLiteral("scripted"));
        VPNManager manager(prefs, extensions);
        Wait::result(manager.disconnect());
        ASSERT_EQ(prefs.saves.size(), c.saves) << c.name;
        if (c.saves > 0) {
            // The saved copy keeps its on-demand rules and only clears the flag.
            EXPECT_FALSE(prefs.saves.first().isOnDemandEnabled) << c.name;
            EXPECT_EQ(prefs.saves.first().onDemandRules, onDemandSettings().onDemandRules)
                << c.name;
        }
        EXPECT_EQ(connection.stopCount, 1) << c.name;
    }
}

TEST_F(VPNManagerTest, DisconnectWithUnreadablePreferencesStopsNothingAndDoesNotFail)
{
    FakeVPNConnection &connection = preferences.addSaved();
    preferences.loadAllFailure =
        VPNError::make(VPNError::Code::configurationReadWriteFailed, QStringLiteral("unreadable"));
    // disconnect completes without throwing despite the read failure, and with no configuration
    // loaded it stops nothing.
    Wait::result(vpn.disconnect());
    EXPECT_EQ(connection.stopCount, 0);
}

TEST_F(VPNManagerTest, AnyConnectionsNotificationUpdatesTheStatusAsReadWhenTheStepRuns)
{
    // The status follows a notification from any configuration, not only the held one; other is a
    // second saved connection, asserted to differ from the held one.
    preferences.addSaved();
    Wait::result(vpn.refreshStatus());
    ASSERT_EQ(vpn.status(), Status::disconnected);
    FakeVPNConnection &other = preferences.addSaved();
    ASSERT_NE(&other, &held()->connection());

    other.push(VPNConnection::connecting);
    other.push(VPNConnection::connected);
    ASSERT_TRUE(Wait::until([&] { return vpn.status() == Status::connected; }));
    // Both connecting and connected were pushed, yet only connected is published, because the
    // status is read when the queued step runs, not when the notification was posted.
    Wait::drain();
    EXPECT_EQ(publishedStatuses(), QList<Status>{Status::connected});

    // A reasserting connection reads as connecting.
    other.push(VPNConnection::reasserting);
    ASSERT_TRUE(Wait::until([&] { return vpn.status() == Status::connecting; }));
}

TEST_F(VPNManagerTest, NotificationWithoutAConnectionChangesNothing)
{
    QObject stranger;
    // A null sender and a sender that is not a connection must both be ignored, with no status
    // change and no emission.
    VPNStatusCenter::shared().post(nullptr);
    VPNStatusCenter::shared().post(&stranger);
    Wait::drain();
    EXPECT_EQ(vpn.status(), Status::disconnected);
    EXPECT_TRUE(statusChanges.isEmpty());
}

// Operations that find nothing held wait for one load together, so they all hold, save and
// start the same configuration.
TEST_F(VPNManagerTest, OperationsFindingNothingHeldShareOneLoad)
{
    // holdLoads parks loadAll, so all four calls are in flight at once; they must share one load,
    // and the connect among them must save and start the configuration the others then hold.
    preferences.holdLoads = true;
    TaskProbe<> refresh(vpn.refreshStatus());
    TaskProbe<bool> saved(vpn.hasSavedConfiguration());
    TaskProbe<std::shared_ptr<TunnelProviderManager>> loaded(vpn.loadOrCreateManager());
    TaskProbe<> connect(vpn.connect(berlinNode(), berlinConfig(), privateKey, false));
    ASSERT_TRUE(Wait::until([&] { return preferences.loadAllCount == 1; }));
    Wait::drain();
    // Draining after the first load shows that no second load is parked behind it.
    EXPECT_EQ(preferences.heldLoads, 1);

    preferences.releaseLoads();
    ASSERT_TRUE(Wait::until(
        [&] { return refresh.isDone() && saved.isDone() && loaded.isDone() && connect.isDone(); }));
    EXPECT_FALSE(connect.error());
    EXPECT_EQ(preferences.loadAllCount, 1);
    EXPECT_EQ(saved.value(), true);
    const auto manager = held();
    EXPECT_EQ(*loaded.value(), manager);
    ASSERT_EQ(preferences.store.size(), 1);
    EXPECT_EQ(manager->identifier(), preferences.store.first().identifier);
    EXPECT_EQ(connectionOf(manager).startCount, 1);

    // disconnect stops that same connection, which shows the shared load left a single manager
    // held.
    Wait::result(vpn.disconnect());
    EXPECT_EQ(connectionOf(manager).stopCount, 1);
}

TEST_F(VPNManagerTest, SharedLoadFailureReachesEveryCallerAndHoldsNothing)
{
    // A failed shared load reaches both loaders as a DomainError and the saved-configuration
    // question as false, with one loadAll in all; nothing stays held, so the next question loads
    // again.
    preferences.holdLoads = true;
    preferences.loadAllFailure =
        VPNError::make(VPNError::Code::configurationReadWriteFailed, QStringLiteral("unreadable"));
    TaskProbe<std::shared_ptr<TunnelProviderManager>> first(vpn.loadOrCreateManager());
    TaskProbe<std::shared_ptr<TunnelProviderManager>> second(vpn.loadOrCreateManager());
    TaskProbe<bool> saved(vpn.hasSavedConfiguration());
    preferences.releaseLoads();
    ASSERT_TRUE(Wait::until([&] { return first.isDone() && second.isDone() && saved.isDone(); }));
    EXPECT_NE(first.errorAs<DomainError>(), nullptr);
    EXPECT_NE(second.errorAs<DomainError>(), nullptr);
    EXPECT_EQ(saved.value(), false);
    EXPECT_EQ(preferences.loadAllCount, 1);

    preferences.loadAllFailure.reset();
    EXPECT_FALSE(Wait::result(vpn.hasSavedConfiguration()));
    EXPECT_EQ(preferences.loadAllCount, 2);
}

TEST_F(VPNManagerTest, ConfigurationSavedToTheFileIsFoundByASecondManager)
{
    QTemporaryDir dir;
    // The path has a directory inside the temporary one that does not exist yet, so the file
    // preferences must create it for the stat below to succeed.
    const QString path = dir.filePath(QStringLiteral("halvex/vpn-configurations.json"));
    ScriptedPermissionPrompt prompt;
    {
        FileVPNPreferences file(prompt, path);
        VPNManager first(file, extensions);
        Wait::result(first.connect(berlinNode(), berlinConfig(), privateKey, true));
        ASSERT_TRUE(Wait::until([&] { return first.status() == Status::connected; }));
        Wait::result(first.disconnect());
        ASSERT_TRUE(Wait::until([&] { return first.status() == Status::disconnected; }));
    }
    struct stat info {};
    ASSERT_EQ(::stat(path.toLocal8Bit().constData(), &info), 0);
    // The file must be readable and writable by its owner only, with permission bits 0600.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    FileVPNPreferences file(prompt, path);
    VPNManager second(file, extensions);
    EXPECT_TRUE(Wait::result(second.hasSavedConfiguration()));
    const auto manager = Wait::result(second.loadOrCreateManager());
    TunnelProviderSettings expected = connectedSettings(true);
    expected.isOnDemandEnabled = false; // turned off by the disconnect
    EXPECT_EQ(manager->settings(), expected);

    // The saved configuration is used again: no second permission question.
    WgConfig unusable = berlinConfig();
    // Port zero makes connect throw DecodingError, and after draining the status must still be
    // disconnected.
    unusable.port = 0;
    EXPECT_THROW(Wait::result(second.connect(berlinNode(), unusable, privateKey, false)),
                 DecodingError);
    EXPECT_EQ(prompt.askedFor.size(), 1);
    Wait::drain();
    EXPECT_EQ(second.status(), Status::disconnected);
}
