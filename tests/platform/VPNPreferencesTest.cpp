/*
 * Tests the file-backed VPN preferences and the objects around them. Saving asks permission once,
 * and it writes an owner-only JSON file by replacing it. Loading from a fresh instance gives back
 * the same configuration. Connections start from what was saved and report their status steps on
 * later turns. Operations whose preferences or connection are gone end cancelled. The fixture
 * gives each test an empty temporary directory, a scripted prompt and one preferences object on a
 * path whose parent is not there yet.
 */
#include "platform/FileVPNPreferences.h"
#include "platform/InteractivePermissionPrompt.h"
#include "platform/PacketTunnel.h"
#include "platform/VPNError.h"
#include "support/FakeVPNPreferences.h"
#include "support/StatusRecorder.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A tunnel configuration that parses; a test below derives a failing one from it by changing the
// port in the text.
const QString validTunnelConfig = QStringLiteral(
    R"({"privateKey":"cHJpdmF0ZQ==","addresses":["10.8.0.2/32"],"dns":["1.1.1.1"],)"
    R"("serverPublicKey":"c2VydmVy","endpoint":"203.0.113.7:51820","allowedIPs":["0.0.0.0/0"],)"
    R"("persistentKeepalive":25})");

// Starts from bare settings and sets a server address, the tunnel config, one connect rule and
// on-demand, so a round trip has non-default fields to compare.
TunnelProviderSettings settingsWith(const QString &tunnelConfig)
{
    TunnelProviderSettings settings = FakeVPNPreferences::bareSettings();
    settings.protocolConfiguration->serverAddress = QStringLiteral("Berlin, Germany (203.0.113.7)");
    settings.protocolConfiguration->providerConfiguration = {
        {QStringLiteral("tunnelConfig"), tunnelConfig}};
    settings.onDemandRules = {OnDemandRuleConnect{}};
    settings.isOnDemandEnabled = true;
    return settings;
}

std::shared_ptr<TunnelProviderManager> newManager(const TunnelProviderSettings &settings)
{
    auto manager = std::make_shared<TunnelProviderManager>();
    manager->settings() = settings;
    return manager;
}

// Returns 0 when stat fails, so a missing file still yields a value to compare.
ino_t inodeOf(const QString &path)
{
    struct stat info {};
    return ::stat(path.toLocal8Bit().constData(), &info) == 0 ? info.st_ino : 0;
}

// Permission bits only, or 0 if the file cannot be stat'ed.
mode_t modeOf(const QString &path)
{
    struct stat info {};
    return ::stat(path.toLocal8Bit().constData(), &info) == 0 ? (info.st_mode & 0777) : 0;
}

class FileVPNPreferencesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The parent directory of this path does not exist until something creates it.
    QString path = dir.filePath(QStringLiteral("halvex/vpn-configurations.json"));
    ScriptedPermissionPrompt prompt;
    FileVPNPreferences preferences{prompt, path};
};

} // namespace

TEST_F(FileVPNPreferencesTest, RefusedPermissionFailsTheFirstSaveAndWritesNothing)
{
    // Refusing makes the very first save fail, which must leave the manager without an identifier
    // and no file behind.
    prompt.answer = false;
    auto manager = newManager(settingsWith(validTunnelConfig));
    try {
        Wait::result(preferences.save(manager));
        FAIL() << "the save went through";
    } catch (const DomainError &error) {
        EXPECT_EQ(error.domain(), QStringLiteral("NEVPNErrorDomain"));
        EXPECT_EQ(error.code(), 5);
        EXPECT_EQ(error.localizedDescription(), QStringLiteral("permission denied"));
    }
    EXPECT_EQ(prompt.askedFor, QStringList{QStringLiteral("Halvex VPN")});
    EXPECT_TRUE(manager->identifier().isNull());
    EXPECT_FALSE(QFile::exists(path));
    // With no file present, loading all gives an empty list rather than an error.
    EXPECT_TRUE(Wait::result(preferences.loadAll()).isEmpty());
}

TEST_F(FileVPNPreferencesTest, SavedConfigurationIsFoundByANewInstanceAndOnlyTheFirstSaveAsks)
{
    const TunnelProviderSettings settings = settingsWith(validTunnelConfig);
    auto manager = newManager(settings);
    Wait::result(preferences.save(manager));
    ASSERT_FALSE(manager->identifier().isNull());
    EXPECT_EQ(manager->connection().status(), VPNConnection::disconnected);
    EXPECT_EQ(modeOf(path), 0600u);

    manager->isOnDemandEnabled = false;
    Wait::result(preferences.save(manager));
    // The second save of a manager that is already saved must not ask again.
    EXPECT_EQ(prompt.askedFor.size(), 1);

    FileVPNPreferences reopened(prompt, path);
    const auto loaded = Wait::result(reopened.loadAll());
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded.first()->identifier(), manager->identifier());
    EXPECT_EQ(loaded.first()->settings(), manager->settings());

    // A copy changed only in memory; loading it must overwrite it from the file, so its settings
    // end equal to the saved ones.
    auto stale = std::make_shared<TunnelProviderManager>(*loaded.first());
    stale->localizedDescription = QStringLiteral("changed in memory only");
    Wait::result(reopened.load(stale));
    EXPECT_EQ(stale->settings(), manager->settings());
}

TEST_F(FileVPNPreferencesTest, SaveReplacesTheFileAtomicallyAndMakesItPrivate)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(R"({"configurations":[]})");
    }
    // Group and others can read the old file, so the 0600 check after saving shows the save
    // tightened the mode.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const ino_t before = inodeOf(path);
    // A reader held open on the old file keeps its old contents only if the save writes a new file
    // and renames it over the path; writing in place would change what it reads.
    QFile reader(path);
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));

    Wait::result(preferences.save(newManager(settingsWith(validTunnelConfig))));

    EXPECT_NE(inodeOf(path), before);
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(reader.readAll(), QByteArray(R"({"configurations":[]})"));
    // Only the final file is left, so no temporary file from the swap remains in the directory.
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
              QStringList{QStringLiteral("vpn-configurations.json")});
}

TEST_F(FileVPNPreferencesTest, UnreadableFileFailsLoadingAndSaving)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Truncated JSON that cannot be parsed.
    file.write("{\"configurations\": [");
    file.close();

    // Attempt 0 loads and attempt 1 saves; both must fail with the same domain and code, and the
    // save must fail before any permission is asked.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (attempt == 0)
                Wait::result(preferences.loadAll());
            else
                Wait::result(preferences.save(newManager(settingsWith(validTunnelConfig))));
            FAIL() << "attempt " << attempt << " went through";
        } catch (const DomainError &error) {
            EXPECT_EQ(error.domain(), VPNError::domain);
            EXPECT_EQ(error.code(), 5);
        }
    }
    EXPECT_TRUE(prompt.askedFor.isEmpty());
}

TEST_F(FileVPNPreferencesTest, StartedTunnelReportsConnectingThenConnectedAndStopsTheSameWay)
{
    auto manager = newManager(settingsWith(validTunnelConfig));
    Wait::result(preferences.save(manager));
    // Loaded objects share the connection of their configuration.
    auto loaded = Wait::result(preferences.loadAll()).first();
    // Same address: the loaded object and the manager that saved share one connection object, so
    // status seen through one shows in the other.
    ASSERT_EQ(&loaded->connection(), &manager->connection());
    StatusRecorder recorder(loaded->connection());

    QCoro::Task<void> start = loaded->connection().startTunnel();
    // Right after startTunnel the status is still disconnected; the steps arrive on later turns.
    EXPECT_EQ(loaded->connection().status(), VPNConnection::disconnected);
    ASSERT_TRUE(Wait::until([&] { return recorder.statuses.size() == 2; }));
    EXPECT_EQ(recorder.statuses, (QList<int>{VPNConnection::connecting, VPNConnection::connected}));

    loaded->connection().stopTunnel();
    ASSERT_TRUE(Wait::until([&] { return recorder.statuses.size() == 4; }));
    EXPECT_EQ(recorder.statuses.mid(2),
              (QList<int>{VPNConnection::disconnecting, VPNConnection::disconnected}));

    // A second stop on a stopped tunnel records nothing more.
    loaded->connection().stopTunnel();
    Wait::drain();
    EXPECT_EQ(recorder.statuses.size(), 4);
}

TEST_F(FileVPNPreferencesTest, TunnelStartsFromTheSavedConfigurationNotFromMemory)
{
    auto manager = newManager(settingsWith(validTunnelConfig));
    Wait::result(preferences.save(manager));
    // Port 0 in the text gives a config that fails to start with DecodingError, but only once
    // saved; until then the start reads the file's valid copy.
    QString portZero = validTunnelConfig;
    portZero.replace(QStringLiteral(":51820"), QStringLiteral(":0"));
    manager->protocolConfiguration->providerConfiguration[QStringLiteral("tunnelConfig")] =
        portZero;
    StatusRecorder recorder(manager->connection());

    // Not saved yet: the valid saved one starts.
    Wait::result(manager->connection().startTunnel());
    ASSERT_TRUE(Wait::until([&] { return recorder.statuses.size() == 2; }));
    manager->connection().stopTunnel();
    ASSERT_TRUE(Wait::until([&] { return recorder.statuses.size() == 4; }));

    Wait::result(preferences.save(manager));
    EXPECT_THROW(Wait::result(manager->connection().startTunnel()), DecodingError);
    Wait::drain();
    // The failed start reports no status at all and leaves the connection disconnected.
    EXPECT_EQ(recorder.statuses.size(), 4);
    EXPECT_EQ(manager->connection().status(), VPNConnection::disconnected);
}

// The application may end while an operation still waits for its turn on the event loop.
TEST_F(FileVPNPreferencesTest, OperationsOfPreferencesThatAreGoneEndCancelledAndLeaveTheFile)
{
    auto existing = newManager(settingsWith(validTunnelConfig));
    Wait::result(preferences.save(existing));
    prompt.askedFor.clear();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    existing->localizedDescription = QStringLiteral("changed");

    using Operation = std::function<QCoro::Task<void>(FileVPNPreferences &)>;
    // Each operation begins on preferences that are destroyed before its task runs. Each must then
    // throw CancellationError and ask no permission. It must also leave the in-memory description
    // alone and the file byte for byte as it was.
    const std::vector<std::pair<const char *, Operation>> operations{
        {"load all", [](FileVPNPreferences &gone) { return Wait::ignoringResult(gone.loadAll()); }},
        {"save a new configuration",
         [](FileVPNPreferences &gone) {
             return gone.save(newManager(settingsWith(validTunnelConfig)));
         }},
        {"save a saved configuration",
         [&](FileVPNPreferences &gone) { return gone.save(existing); }},
        {"load a saved configuration",
         [&](FileVPNPreferences &gone) { return gone.load(existing); }},
    };
    for (const auto &[name, start] : operations) {
        SCOPED_TRACE(name);
        auto gone = std::make_unique<FileVPNPreferences>(prompt, path);
        QCoro::Task<void> operation = start(*gone);
        gone.reset();
        EXPECT_THROW(Wait::result(std::move(operation)), CancellationError);
    }
    EXPECT_TRUE(prompt.askedFor.isEmpty());
    EXPECT_EQ(existing->localizedDescription, QStringLiteral("changed"));
    file.seek(0);
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(FileVPNPreferencesTest, AStartOfAConnectionThatIsGoneEndsCancelled)
{
    auto manager = newManager(settingsWith(validTunnelConfig));
    Wait::result(preferences.save(manager));
    auto reopened = std::make_unique<FileVPNPreferences>(prompt, path);
    auto loaded = Wait::result(reopened->loadAll()).first();
    QCoro::Task<void> start = loaded->connection().startTunnel();
    // Both the loaded manager and its preferences are released before the start gets to run.
    loaded.reset();
    reopened.reset();
    EXPECT_THROW(Wait::result(std::move(start)), CancellationError);
}

TEST(TunnelProviderManager, NewConfigurationIsInvalidAndCannotStart)
{
    TunnelProviderManager manager;
    EXPECT_TRUE(manager.identifier().isNull());
    // A never-saved manager's connection is invalid, and starting it fails in the VPN error domain
    // with code 1.
    EXPECT_EQ(manager.connection().status(), VPNConnection::invalid);
    try {
        Wait::result(manager.connection().startTunnel());
        FAIL() << "an unsaved configuration started";
    } catch (const DomainError &error) {
        EXPECT_EQ(error.domain(), VPNError::domain);
        EXPECT_EQ(error.code(), 1);
    }
}

TEST(PacketTunnel, StopBeforeTheFirstStepCallsTheStartOff)
{
    PacketTunnel tunnel;
    QList<int> statuses;
    QObject::connect(&tunnel, &PacketTunnel::statusChanged,
                     [&](int status) { statuses << status; });
    // start parses the settings at once, so they can be read before any status change. A stop
    // before the event loop runs calls the start off, with no status reported, and clears the
    // settings.
    tunnel.start(validTunnelConfig);
    ASSERT_TRUE(tunnel.settings().has_value());
    EXPECT_EQ(tunnel.settings()->persistentKeepalive, 25);
    tunnel.stop();
    Wait::drain();
    EXPECT_TRUE(statuses.isEmpty());
    EXPECT_EQ(tunnel.status(), VPNConnection::disconnected);
    EXPECT_FALSE(tunnel.settings().has_value());
}

TEST(VPNStatusCenter, NotificationsArriveLaterAndAGoneObjectArrivesAsNone)
{
    QList<QObject *> delivered;
    QObject context;
    QObject::connect(&VPNStatusCenter::shared(), &VPNStatusCenter::statusDidChange, &context,
                     [&](QObject *object) { delivered << object; });
    QObject kept;
    auto *gone = new QObject;
    VPNStatusCenter::shared().post(&kept);
    VPNStatusCenter::shared().post(gone);
    VPNStatusCenter::shared().post(nullptr);
    // Deleted after posting but before delivery, so it must arrive as null, like the explicit
    // null, in posting order.
    delete gone;
    EXPECT_TRUE(delivered.isEmpty());
    ASSERT_TRUE(Wait::until([&] { return delivered.size() == 3; }));
    EXPECT_EQ(delivered, (QList<QObject *>{&kept, nullptr, nullptr}));
}

TEST(InteractivePermissionPrompt, QuestionsAskedMeanwhileShareTheOneAnswer)
{
    InteractivePermissionPrompt prompt;
    int changes = 0;
    QObject::connect(&prompt, &InteractivePermissionPrompt::isAskingChanged, [&] { ++changes; });
    // Answering with no question pending changes nothing, not even the asking state.
    prompt.answer(true); // nobody asked
    EXPECT_EQ(changes, 0);

    std::optional<bool> first;
    std::optional<bool> second;
    auto ask = [&prompt](std::optional<bool> &answer) -> QCoro::Task<void> {
        answer = co_await prompt.requestPermission(QStringLiteral("Halvex VPN"));
    };
    // Both coroutines suspend in requestPermission; the second joins the first question, so
    // isAsking changes only once.
    ask(first);
    ask(second);
    EXPECT_TRUE(prompt.isAsking());
    EXPECT_EQ(prompt.configurationName(), QStringLiteral("Halvex VPN"));
    EXPECT_EQ(changes, 1);

    // One answer resumes both waiters and clears isAsking, the second change.
    prompt.answer(false);
    EXPECT_FALSE(prompt.isAsking());
    ASSERT_TRUE(Wait::until([&] { return first && second; }));
    EXPECT_FALSE(*first);
    EXPECT_FALSE(*second);
    EXPECT_EQ(changes, 2);
}
