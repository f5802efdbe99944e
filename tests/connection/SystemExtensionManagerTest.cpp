/*
 * Tests SystemExtensionManager against a fake activator. The fake records each request and lets
 * the test ask a replacement question, request approval, finish or fail a request, optionally
 * chosen by index. The manager also takes a predicate saying whether the program is installed
 * where it must be, and the fixture answers it from the installed flag. activate() wraps the
 * manager's task in a TaskProbe that records completion, the error and how often the task ended.
 * approvalChanges counts isAwaitingApprovalChanged signals. The tests cover the shortcut once
 * activated, the refusal outside the Applications folder, approval, restart, system failure,
 * callers sharing one request, and late events.
 */
#include "connection/SystemExtensionManager.h"

#include "platform/ApplicationsFolder.h"
#include "support/FakeSystemExtensionActivator.h"
#include "support/TaskProbe.h"
#include "support/TestSupport.h"
#include "support/ViewHarness.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using Result = SystemExtensionRequest::Result;
using Kind = SystemExtensionManager::ActivationError::Kind;

// A system error whose domain and code the tests compare after it has passed through the manager.
const DomainError systemFailure(QStringLiteral("OSSystemExtensionErrorDomain"), 4,
                                QStringLiteral("Extension not found in App bundle."));

class SystemExtensionManagerTest : public ::testing::Test {
protected:
    TaskProbe<> activate() { return TaskProbe<>(manager.activate()); }

    // Gives the kind when the error is an ActivationError and nullopt otherwise, including when
    // there is no error, so a test can compare the result directly with a Kind.
    static std::optional<Kind> activationErrorOf(const TaskProbe<> &call)
    {
        const auto *error = call.errorAs<SystemExtensionManager::ActivationError>();
        return error ? std::optional(error->kind()) : std::nullopt;
    }

    FakeSystemExtensionActivator activator;
    bool installed = true;
    // Members are built in declaration order, so the activator and the flag exist before the
    // manager. The lambda reads installed on each call, so a test can change it before calling
    // activate.
    SystemExtensionManager manager{activator, [this] { return installed; }};
    // Declared after the manager, so the spy attaches to an object that already exists.
    QSignalSpy approvalChanges{&manager, &SystemExtensionManager::isAwaitingApprovalChanged};
};

} // namespace

TEST_F(SystemExtensionManagerTest, ActivatedExtensionReturnsAtOnceWithoutARequest)
{
    auto first = activate();
    ASSERT_EQ(activator.requests.size(), 1);
    EXPECT_EQ(activator.requests.first()->identifier,
              QStringLiteral("com.qz.halvex.PacketTunnelSysExt"));
    activator.finish(Result::completed);
    ASSERT_TRUE(Wait::until([&] { return first.isDone(); }));
    EXPECT_FALSE(first.error());
    EXPECT_TRUE(manager.isActivated());

    auto second = activate();
    // Once the extension is activated, activate finishes at once and sends no new request; the
    // count stays at 1.
    EXPECT_TRUE(second.isDone());
    EXPECT_FALSE(second.error());
    EXPECT_EQ(activator.requests.size(), 1);
}

TEST_F(SystemExtensionManagerTest, OutsideTheApplicationsFolderEveryCallFailsWithoutARequest)
{
    installed = false;
    MessageCollector messages;
    for (int call = 0; call < 2; ++call) {
        auto attempt = activate();
        // Done at once: the check fails before any request is made.
        ASSERT_TRUE(attempt.isDone());
        EXPECT_EQ(activationErrorOf(attempt), Kind::notInApplicationsFolder);
        EXPECT_EQ(attempt.errorAs<Error>()->localizedDescription(),
                  QStringLiteral("Halvex VPN must be moved to your Applications folder before it "
                                 "can connect."));
    }
    EXPECT_TRUE(activator.requests.isEmpty());
    EXPECT_FALSE(manager.isActivated());
    // Nothing on screen says why, so the log says where the program is and where it belongs.
    const QString line =
        QStringLiteral(
            "SystemExtensionManager: not activated: the program runs from %1, but must be "
            "installed in %2")
            .arg(QCoreApplication::applicationFilePath(), ApplicationsFolder::path());
    // Each of the two calls logs one warning, so the same line appears twice.
    EXPECT_EQ(messages.warnings(), (QStringList{line, line}));
}

TEST_F(SystemExtensionManagerTest, ApprovalKeepsTheCallerWaitingUntilTheRequestFinishes)
{
    auto call = activate();
    // The manager answers the system's replacement question with replace.
    EXPECT_EQ(activator.askToReplace(), SystemExtensionRequest::ReplacementAction::replace);

    activator.needsApproval();
    EXPECT_FALSE(manager.isAwaitingApproval()); // the work runs on a later turn
    ASSERT_TRUE(Wait::until([&] { return manager.isAwaitingApproval(); }));
    Wait::drain();
    // Approval alone does not end the call; it keeps waiting for the request's result.
    EXPECT_FALSE(call.isDone());

    activator.finish(Result::completed);
    ASSERT_TRUE(Wait::until([&] { return call.isDone(); }));
    EXPECT_FALSE(call.error());
    EXPECT_TRUE(manager.isActivated());
    EXPECT_FALSE(manager.isAwaitingApproval());
    // Two signals: one when approval is requested and one when the request finishes.
    EXPECT_EQ(approvalChanges.size(), 2);
}

TEST_F(SystemExtensionManagerTest, RestartPendingFailsTheCallAndTheNextCallAsksAgain)
{
    auto call = activate();
    activator.needsApproval();
    activator.finish(Result::willCompleteAfterReboot);
    ASSERT_TRUE(Wait::until([&] { return call.isDone(); }));
    EXPECT_EQ(activationErrorOf(call), Kind::rebootRequired);
    EXPECT_EQ(call.errorAs<Error>()->localizedDescription(),
              QStringLiteral("Restart your Mac to finish installing the Halvex VPN network "
                             "extension."));
    // A restart result leaves the approval flag set and the manager not activated, so the next
    // call sends a fresh request.
    EXPECT_TRUE(manager.isAwaitingApproval());
    EXPECT_FALSE(manager.isActivated());

    auto again = activate();
    EXPECT_EQ(activator.requests.size(), 2);
    activator.finish(static_cast<Result>(7)); // any result but a restart counts as done
    ASSERT_TRUE(Wait::until([&] { return again.isDone(); }));
    EXPECT_FALSE(again.error());
    EXPECT_TRUE(manager.isActivated());
    EXPECT_FALSE(manager.isAwaitingApproval());
}

TEST_F(SystemExtensionManagerTest, SystemFailureReachesTheCallerUnchanged)
{
    auto call = activate();
    activator.needsApproval();
    activator.fail(std::make_exception_ptr(systemFailure));
    ASSERT_TRUE(Wait::until([&] { return call.isDone(); }));
    const auto *error = call.errorAs<DomainError>();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->domain(), systemFailure.domain());
    EXPECT_EQ(error->code(), 4);
    // The failure clears the approval flag. Because nothing was activated, the next call sends a
    // second request.
    EXPECT_FALSE(manager.isAwaitingApproval());
    EXPECT_FALSE(manager.isActivated());

    auto again = activate();
    EXPECT_EQ(activator.requests.size(), 2);
    activator.finish(Result::completed);
    ASSERT_TRUE(Wait::until([&] { return again.isDone(); }));
    EXPECT_TRUE(manager.isActivated());
}

// Two calls made before the request ends share a single request, and each ends exactly once with
// the same outcome. Each case builds its own fake and manager so that cases do not affect one
// another.
TEST_F(SystemExtensionManagerTest, CallersWaitingTogetherShareTheRequestAndEachEndsOnce)
{
    struct Case {
        const char *name;
        std::function<void(FakeSystemExtensionActivator &)> end;
        bool succeeds;
    };
    const Case cases[] = {
        {"completed", [](auto &fake) { fake.finish(Result::completed); }, true},
        {"restart", [](auto &fake) { fake.finish(Result::willCompleteAfterReboot); }, false},
        {"failed", [](auto &fake) { fake.fail(std::make_exception_ptr(systemFailure)); }, false},
    };
    for (const Case &c : cases) {
        FakeSystemExtensionActivator fake;
        SystemExtensionManager shared(fake, [] { return true; });
        TaskProbe<> first(shared.activate());
        TaskProbe<> second(shared.activate());
        EXPECT_EQ(fake.requests.size(), 1) << c.name;
        c.end(fake);
        ASSERT_TRUE(Wait::until([&] { return first.isDone() && second.isDone(); })) << c.name;
        // The drain gives any duplicate ending time to arrive, so endings() would count it.
        Wait::drain();
        for (const TaskProbe<> *call : {&first, &second}) {
            EXPECT_EQ(call->endings(), 1) << c.name;
            EXPECT_EQ(!call->error(), c.succeeds) << c.name;
        }
        EXPECT_EQ(shared.isActivated(), c.succeeds) << c.name;
    }
}

TEST_F(SystemExtensionManagerTest, EventsWithNobodyWaitingAreDropped)
{
    auto call = activate();
    activator.fail(std::make_exception_ptr(systemFailure));
    ASSERT_TRUE(Wait::until([&] { return call.isDone(); }));

    // Late events of the ended request.
    activator.needsApproval(0);
    ASSERT_TRUE(Wait::until([&] { return manager.isAwaitingApproval(); }));
    activator.finish(Result::completed, 0);
    Wait::drain();
    EXPECT_FALSE(manager.isActivated());
    EXPECT_TRUE(manager.isAwaitingApproval());
    activator.fail(std::make_exception_ptr(systemFailure), 0);
    ASSERT_TRUE(Wait::until([&] { return !manager.isAwaitingApproval(); }));

    // An old request's result does not end a newer request.
    auto next = activate();
    ASSERT_EQ(activator.requests.size(), 2);
    // While request 1 is pending, a completion from request 0 is ignored; only request 1's own
    // completion ends the call.
    activator.finish(Result::completed, 0);
    Wait::drain();
    EXPECT_FALSE(next.isDone());
    EXPECT_FALSE(manager.isActivated());
    activator.finish(Result::completed, 1);
    ASSERT_TRUE(Wait::until([&] { return next.isDone(); }));
    EXPECT_TRUE(manager.isActivated());
}
