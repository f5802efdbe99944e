/*
 * Tests the task and clock primitives. TaskHandle runs a coroutine body after the starting call
 * returns, and cancelling it wakes a pending sleep with CancellationError. ManualClock wakes
 * sleepers only when advance reaches their deadline, in deadline order. The system clock handles a
 * zero sleep and a token cancelled beforehand. SignalOrCancel resumes a waiter once when a wake
 * and a cancellation arrive in the same turn.
 */
#include "platform/Async.h"

#include "platform/Clock.h"
#include "support/ManualClock.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(TaskHandle, BodyRunsAfterTheStartingCallReturnsAndSeesItsHandle)
{
    TaskHandle stored;
    bool sawStoredHandle = false;
    bool ran = false;
    // The handle is assigned before the body runs, which is why the body sees it as non-empty and
    // ran is still false right after start.
    stored = TaskHandle::start([&](CancellationToken) -> QCoro::Task<void> {
        sawStoredHandle = static_cast<bool>(stored);
        ran = true;
        co_return;
    });
    EXPECT_FALSE(ran);
    ASSERT_TRUE(Wait::until([&] { return stored.isFinished(); }));
    EXPECT_TRUE(sawStoredHandle);
}

TEST(TaskHandle, CancelWakesASleepWithCancellationError)
{
    ManualClock clock;
    bool cancelledSeen = false;
    auto handle = TaskHandle::start([&](CancellationToken token) -> QCoro::Task<void> {
        try {
            co_await clock.sleep(40s, token);
        } catch (const CancellationError &) {
            cancelledSeen = true;
        }
    });
    // Cancelling only once the sleep is registered makes the cancellation hit a pending sleep
    // rather than an unstarted body.
    ASSERT_TRUE(Wait::until([&] { return clock.pendingSleeps() == 1; }));
    handle.cancel();
    ASSERT_TRUE(Wait::until([&] { return handle.isFinished(); }));
    EXPECT_TRUE(cancelledSeen);
    // The cancelled sleep is removed from the clock, not left pending.
    EXPECT_EQ(clock.pendingSleeps(), 0);
}

TEST(ManualClock, SleepersWakeOnlyWhenTheirDeadlineIsPassedAndInOrder)
{
    ManualClock clock;
    QStringList woke;
    auto sleeper = [&](Clock::Duration duration, const QString &name) {
        return TaskHandle::start(
            [&clock, &woke, duration, name](CancellationToken) -> QCoro::Task<void> {
                co_await clock.sleep(duration);
                woke << name;
            });
    };
    // The later deadline starts first, so the wake order below comes from deadlines, not from
    // start order.
    auto late = sleeper(1200ms, QStringLiteral("late"));
    auto early = sleeper(700ms, QStringLiteral("early"));
    ASSERT_TRUE(Wait::until([&] { return clock.pendingSleeps() == 2; }));

    // 699ms is 1ms short of the early deadline of 700ms; drain runs pending events so a wrong wake
    // would show.
    clock.advance(699ms);
    Wait::drain();
    EXPECT_TRUE(woke.isEmpty());

    // Time now stands at exactly 700ms, and reaching the deadline is enough to wake the early
    // sleeper.
    clock.advance(1ms);
    ASSERT_TRUE(Wait::until([&] { return early.isFinished(); }));
    EXPECT_EQ(woke, QStringList{QStringLiteral("early")});

    // Time moves to 10.7s, past the late deadline of 1200ms.
    clock.advance(10s);
    ASSERT_TRUE(Wait::until([&] { return late.isFinished(); }));
    EXPECT_EQ(woke, (QStringList{QStringLiteral("early"), QStringLiteral("late")}));
}

TEST(SystemClock, SleepOfZeroCompletesAndACancelledTokenThrowsAtOnce)
{
    auto &clock = Clock::system();
    const auto before = clock.now();
    Wait::result(clock.sleep(0ms));
    EXPECT_GE(clock.now(), before);

    CancellationSource source;
    source.cancel();
    // The token is already cancelled, so the sleep throws without waiting out its 10s.
    EXPECT_THROW(Wait::result(clock.sleep(10s, source.token())), CancellationError);
}

// The signal and a cancellation can both arrive before the waiter runs again: it is resumed
// once, by the first, and not a second time at its next wait.
TEST(SignalOrCancel, ASignalAndACancellationInOneTurnResumeTheWaiterOnce)
{
    QObject sender;
    QObject silent;
    CancellationSource source;
    CancellationSource later;
    int stage = 0;
    bool cancelled = false;
    bool ended = false;
    auto waiter = [&]() -> QCoro::Task<void> {
        try {
            co_await Async::SignalOrCancel(&sender, &QObject::objectNameChanged, source.token());
        } catch (const CancellationError &) {
            cancelled = true;
        }
        stage = 1;
        try {
            co_await Async::SignalOrCancel(&silent, &QObject::objectNameChanged, later.token());
            stage = 2;
        } catch (const CancellationError &) {
        }
        ended = true;
    };
    // QCoro tasks start running at once, so the waiter is already suspended on the signal when the
    // name changes.
    const QCoro::Task<void> task = waiter();
    sender.setObjectName(QStringLiteral("signalled"));
    // The cancellation arrives in the same turn as the signal, before the waiter has resumed.
    source.cancel();
    Wait::drain();
    // Stage 1 means the waiter resumed once and reached its second wait; a second resume from the
    // leftover cancellation would have moved it on.
    EXPECT_EQ(stage, 1);
    // The second wait ends here, so the coroutine finishes.
    later.cancel();
    EXPECT_TRUE(Wait::until([&] { return ended; }));
    EXPECT_FALSE(cancelled) << "the signal came first";
}

// The storm's watchdog case: the clock wakes a sleep, and the sleep's task is cancelled before
// the sleep has resumed on the event loop.
TEST(SignalOrCancel, AWaitWokenAndThenCancelledBeforeItResumesResumesOnceAsWoken)
{
    ManualClock clock;
    int wakes = 0;
    bool cancelledSeen = false;
    auto handle = TaskHandle::start([&](CancellationToken token) -> QCoro::Task<void> {
        try {
            co_await clock.sleep(1s, token);
            ++wakes;
            co_await clock.sleep(1h);
            ++wakes;
        } catch (const CancellationError &) {
            cancelledSeen = true;
        }
    });
    ASSERT_TRUE(Wait::until([&] { return clock.pendingSleeps() == 1; }));
    // The advance wakes the sleep, and the cancel comes before the event loop resumes the
    // coroutine.
    clock.advance(1s);
    handle.cancel();
    Wait::drain();
    EXPECT_EQ(wakes, 1);
    EXPECT_FALSE(cancelledSeen);
    // The one-hour sleep carries no token, so the earlier cancel does not reach it and it stays
    // pending.
    EXPECT_EQ(clock.pendingSleeps(), 1);

    // Only the advance can end the second sleep, and doing so lets the task finish with two wakes.
    clock.advance(1h);
    ASSERT_TRUE(Wait::until([&] { return handle.isFinished(); }));
    EXPECT_EQ(wakes, 2);
}
