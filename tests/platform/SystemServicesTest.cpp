/*
 * Exercises system-facing services: a local extension activator that answers through a delegate, a
 * path test for the install folder, the network path monitor on the real system and against a held
 * NetworkManager on a private bus, and reading the launch time out of an X11 startup id. Several
 * tests first check that nothing was reported right after the call, and only then wait on the
 * event loop. This is because these services must answer on a later turn, never inside the call
 * itself.
 */
#include "platform/ApplicationsFolder.h"
#include "platform/NetworkPathMonitor.h"
#include "platform/SystemExtensionRequest.h"
#include "platform/X11Activation.h"
#include "support/HeldService.h"
#include "support/PrivateBus.h"
#include "support/TestSupport.h"
#include "support/ViewHarness.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Records each delegate callback as a line of text so a test can compare the whole sequence at
// once; it always agrees to replace an existing extension.
class RecordingDelegate final : public SystemExtensionRequestDelegate {
public:
    SystemExtensionRequest::ReplacementAction
    actionForReplacingExtension(const SystemExtensionRequest &, const SystemExtensionProperties &,
                                const SystemExtensionProperties &) override
    {
        return SystemExtensionRequest::ReplacementAction::replace;
    }
    void requestNeedsUserApproval(const SystemExtensionRequest &) override { events << "approval"; }
    void requestDidFinish(const SystemExtensionRequest &request,
                          SystemExtensionRequest::Result result) override
    {
        // The result enum is cast to int, so the expected string spells it as a number.
        events << QStringLiteral("finished %1 %2")
                      .arg(request.identifier)
                      .arg(static_cast<int>(result));
    }
    void requestDidFail(const SystemExtensionRequest &, std::exception_ptr) override
    {
        events << "failed";
    }

    QStringList events;
};

} // namespace

TEST(LocalSystemExtensionActivator, CompletesEveryRequestOnALaterTurn)
{
    RecordingDelegate delegate;
    LocalSystemExtensionActivator activator;
    activator.submitRequest(std::make_shared<SystemExtensionRequest>(
        SystemExtensionRequest{QStringLiteral("com.qz.halvex.PacketTunnelSysExt"), &delegate}));
    // Nothing may be reported from inside submitRequest itself.
    EXPECT_TRUE(delegate.events.isEmpty());
    ASSERT_TRUE(Wait::until([&] { return !delegate.events.isEmpty(); }));
    EXPECT_EQ(delegate.events,
              QStringList{QStringLiteral("finished com.qz.halvex.PacketTunnelSysExt 0")});
}

TEST(ApplicationsFolder, OnlyPathsInsideTheFolderCount)
{
    struct Case {
        const char *path;
        bool inside;
    };
    // The ../ case needs the path resolved before comparing, /usr/local/binaries shows that a bare
    // string prefix is not enough, and the folder itself does not count as inside itself.
    const Case cases[] = {
        {"/usr/local/bin/halvex", true},
        {"/usr/local/bin/sub/halvex", true},
        {"/usr/local/bin/../bin/halvex", true},
        {"/usr/local/binaries/halvex", false},
        {"/usr/local/halvex", false},
        {"/home/user/Downloads/halvex", false},
        {"/usr/local/bin", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ApplicationsFolder::contains(QString::fromUtf8(c.path),
                                               QStringLiteral("/usr/local/bin/")),
                  c.inside)
            << c.path;
    // A test program runs from the build tree, which is never installed.
    EXPECT_FALSE(ApplicationsFolder::containsRunningApplication())
        << QCoreApplication::applicationFilePath().toStdString();
}

TEST(SystemNetworkPathMonitor, ReportsThePathOnceAfterStartReturns)
{
    SystemNetworkPathMonitor monitor;
    QList<bool> reports;
    QObject::connect(&monitor, &NetworkPathMonitor::pathUpdated,
                     [&](bool satisfied) { reports << satisfied; });
    monitor.start();
    EXPECT_TRUE(reports.isEmpty());
    ASSERT_TRUE(Wait::until([&] { return !reports.isEmpty(); }));
    // Draining after the first report lets any second report queued behind it arrive, so the count
    // of one is meaningful.
    Wait::drain();
    EXPECT_EQ(reports.size(), 1);
}

// NetworkManager on a system bus of the test's own holds its answers: the monitor asks it without
// waiting, and follows the network once it answers; one that never answers leaves the path
// usable, said in one line.
TEST(SystemNetworkPathMonitor, FollowsTheNetworkOnceNetworkManagerHasAnswered)
{
    PrivateBus bus;
    // Both cases share one private bus; each gets its own held NetworkManager, collector and
    // monitor, destroyed at the end of the loop body.
    const struct {
        const char *name;
        bool answers;
    } cases[] = {{"answers late", true}, {"never answers", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        HeldService networkManager(bus.address(), QStringLiteral("org.freedesktop.NetworkManager"),
                                   QStringLiteral("/org/freedesktop/NetworkManager"));
        MessageCollector messages;
        SystemNetworkPathMonitor monitor(bus.connection());
        QList<bool> reports;
        QObject::connect(&monitor, &NetworkPathMonitor::pathUpdated,
                         [&](bool satisfied) { reports << satisfied; });
        monitor.start();
        // A held count of one shows the monitor has sent its request; the drain then shows it
        // reported nothing while that request is pending.
        ASSERT_TRUE(Wait::until([&] { return networkManager.heldCount() == 1; }));
        Wait::drain();
        EXPECT_TRUE(reports.isEmpty());

        if (c.answers)
            networkManager.answer(70u);
        else
            networkManager.giveUp();
        ASSERT_TRUE(Wait::until([&] { return !reports.isEmpty(); }));
        if (!c.answers) {
            EXPECT_EQ(reports, QList<bool>{true});
            EXPECT_EQ(messages.warnings(), QStringList{QStringLiteral(
                                               "SystemNetworkPathMonitor: NetworkManager does not "
                                               "answer; the network counts as usable")});
            messages.forgive(messages.warnings().constFirst());
        }
    }
}

// A startup id ends with the time of the user's action that launched the program, as the
// launcher stamps it; without one, the launch carries no time.
TEST(X11Activation, TheLaunchTimeIsTheStartupIdsTimeStamp)
{
    // The digits after _TIME must form one unsigned 32-bit number. 4294967295 is the largest that
    // fits, and one more is rejected. An empty suffix, trailing letters, a sign, a missing _TIME
    // and an empty id give no time. So does zero.
    const struct {
        const char *id;
        std::optional<quint32> time;
    } cases[] = {
        {"launcher-12-host-halvex-0_TIME5678", 5678},
        {"_TIME4294967295", 4294967295u},
        {"launcher-12-host-halvex-0", std::nullopt},
        {"launcher-12-host-halvex-0_TIME", std::nullopt},
        {"launcher_TIME0", std::nullopt},
        {"launcher_TIME4294967296", std::nullopt},
        {"launcher_TIME12x", std::nullopt},
        {"launcher_TIME-5", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(X11Activation::launchTime(QString::fromLatin1(c.id)), c.time) << c.id;
}
