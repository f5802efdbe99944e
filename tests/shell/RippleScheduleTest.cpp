/*
 * Tests RippleSchedule, which sets the opacity and scale of ripple ring items from a shared time.
 * Static helpers turn a ring's index, the ring count, the time and the period into a phase in [0,
 * 1). Further helpers map that phase to opacity and scale, and turn a system clock time point into
 * seconds from the reference date. An instance places the rings it is given whenever its time
 * changes, and while running it follows a clock on each animation frame. ManualClock and
 * SteppedAnimations let the tests drive that clock and those frames by hand.
 */
#include "shell/RippleSchedule.h"

#include "support/ManualClock.h"
#include "support/SteppedAnimations.h"

#include <QDateTime>
#include <QQuickItem>
#include <QTimeZone>
#include <gtest/gtest.h>

TEST(RipplePhase, RingsAreSpreadOverThePeriodAndWrap)
{
    const struct {
        int ring;
        int count;
        double time;
        double period;
        double expected;
    } cases[] = {
        {0, 3, 0, 2.8, 0},
        {1, 3, 0, 2.8, 1.0 / 3},
        {2, 3, 0, 2.8, 2.0 / 3},
        {0, 3, 1.4, 2.8, 0.5},
        {2, 3, 1.4, 2.8, 2.0 / 3 + 0.5 - 1},
        {0, 3, 2.8, 2.8, 0},
        {1, 3, 2.8 * 1000 + 0.7, 2.8, 1.0 / 3 + 0.25},
        // No rings or no positive period: nothing moves, nothing divides by zero.
        {0, 0, 5, 2.8, 0},
        {0, 3, 5, 0, 0},
        {0, 3, 5, -1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.time);
        // Worked case: ring 2 of 3 at half a period is 2/3 + 0.5 = 7/6, which wraps to 1/6; a time
        // of exactly one period wraps to 0.
        const double p = RippleSchedule::phase(c.ring, c.count, c.time, c.period);
        EXPECT_NEAR(p, c.expected, 1e-9);
        // Every phase lies in [0, 1), including the no-ring and non-positive-period cases, which
        // give 0.
        EXPECT_GE(p, 0);
        EXPECT_LT(p, 1);
    }
}

TEST(RipplePhase, ARingGrowsWhileItFades)
{
    const struct {
        double phase;
        double opacity;
        double scale;
    } cases[] = {
        {0, 0.45, 1},
        {0.5, 0.225, 1.425},
        {0.999999, 0, 1.85},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.phase);
        // Opacity falls from 0.45 toward 0 and scale rises from 1 toward 1.85 across the phase; at
        // 0.5 that gives 0.225 and 1.425.
        EXPECT_NEAR(RippleSchedule::opacity(c.phase), c.opacity, 1e-5);
        EXPECT_NEAR(RippleSchedule::scale(c.phase), c.scale, 1e-5);
    }
    // A ring of 150 points ends at 277.5 points.
    EXPECT_NEAR(150 * RippleSchedule::scale(0.999999999), 277.5, 1e-6);
}

TEST(RipplePhase, TimeIsCountedFromTheReferenceDate)
{
    const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    const struct {
        QDateTime date;
        double seconds;
    } cases[] = {
        {reference, 0},
        {reference.addSecs(86'400), 86'400},
        {reference.addMSecs(1'500), 1.5},
        {QDateTime(QDate(2024, 5, 1), QTime(12, 0), QTimeZone::utc()),
         static_cast<double>(
             reference.secsTo(QDateTime(QDate(2024, 5, 1), QTime(12, 0), QTimeZone::utc())))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODateWithMs).toStdString());
        // The date becomes a system_clock time point at millisecond precision, so 1,500 ms must
        // read back as 1.5 seconds.
        const std::chrono::system_clock::time_point date{
            std::chrono::milliseconds(c.date.toMSecsSinceEpoch())};
        EXPECT_NEAR(RippleSchedule::referenceTime(date), c.seconds, 1e-6);
    }
}

TEST(RippleScheduleRings, PlacesEveryRingAtTheGivenTime)
{
    QQuickItem rings[3];
    RippleSchedule schedule;
    schedule.setRingCount(3);
    schedule.setPeriod(2.8);
    for (int index = 0; index < 3; ++index)
        schedule.placeRing(index, &rings[index]);
    schedule.setTime(1.4);
    // At 1.4 of 2.8 seconds ring 0 is at phase 0.5, giving opacity 0.225, and ring 1 at 1/3 + 0.5,
    // giving scale 1 + 5/6 × 0.85.
    EXPECT_NEAR(rings[0].opacity(), 0.225, 1e-6);
    EXPECT_NEAR(rings[1].scale(), 1 + (1.0 / 3 + 0.5) * 0.85, 1e-6);

    // Two schedules at the same moment draw the same rings.
    QQuickItem other;
    RippleSchedule otherSchedule;
    otherSchedule.placeRing(0, &other);
    // Without setRingCount or setPeriod this schedule matches the three-ring, 2.8-second one.
    otherSchedule.setTime(1.4);
    EXPECT_EQ(other.opacity(), rings[0].opacity());
    EXPECT_EQ(other.scale(), rings[0].scale());

    // A ring beyond the count is not drawn; a ring that is gone is let go.
    schedule.setRingCount(2);
    // Lowering the count hides ring 2 at once, before any new time is set.
    EXPECT_EQ(rings[2].opacity(), 0);
    {
        QQuickItem gone;
        // The item is destroyed at the end of the block, and the setTime below must not touch it.
        schedule.placeRing(3, &gone);
    }
    schedule.setTime(2.0);
    EXPECT_EQ(rings[2].opacity(), 0);
    EXPECT_GT(rings[0].opacity(), 0);
}

TEST(RippleScheduleRings, TicksOnlyWhileRunningAndTakesTheClocksPhaseWhenStartedAgain)
{
    ManualClock clock;
    QQuickItem ring;
    RippleSchedule schedule;
    schedule.setClock(clock);
    schedule.placeRing(0, &ring);
    // Placing a ring and setting a time do not start ticking; only setRunning(true) does.
    EXPECT_FALSE(schedule.isTicking());
    schedule.setTime(0);
    schedule.setRunning(true);
    EXPECT_TRUE(schedule.isTicking());
    // Starting takes the time from the clock at once.
    EXPECT_DOUBLE_EQ(schedule.time(), RippleSchedule::referenceTime(clock.date()));

    schedule.setRunning(false);
    EXPECT_FALSE(schedule.isTicking());
    const double stoppedAt = schedule.time();
    // While stopped nothing follows the clock; shown again, the rings stand where the clock
    // says, not where they stopped.
    clock.advance(std::chrono::milliseconds(1'300));
    // While stopped the time stays frozen even though the clock has moved 1.3 seconds.
    EXPECT_EQ(schedule.time(), stoppedAt);
    schedule.setRunning(true);
    // Restarting jumps straight to the clock's time and places the ring at once.
    EXPECT_NEAR(schedule.time(), stoppedAt + 1.3, 1e-6);
    EXPECT_NEAR(ring.opacity(),
                RippleSchedule::opacity(RippleSchedule::phase(0, 3, stoppedAt + 1.3, 2.8)), 1e-6);
}

TEST(RippleScheduleRings, PlacesTheRingsOnEveryFrameWhereTheClockSays)
{
    SteppedAnimations frames;
    ManualClock clock;
    QQuickItem rings[3];
    RippleSchedule schedule;
    schedule.setClock(clock);
    for (int index = 0; index < 3; ++index)
        schedule.placeRing(index, &rings[index]);
    schedule.setRunning(true);
    // A started animation joins the frames within a few.
    clock.advance(std::chrono::milliseconds(5));
    const auto follows = [&] {
        return schedule.time() == RippleSchedule::referenceTime(clock.date());
    };
    // Up to ten frames are allowed for the started animation to join the frame driver.
    for (int frame = 0; frame < 10 && !follows(); ++frame)
        frames.step();
    ASSERT_TRUE(follows());
    // Frames a little longer and a little shorter than the driver's, so that no frame can be
    // left out or repeated unnoticed.
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE(frame);
        // Steps alternate between 23 and 9 milliseconds.
        clock.advance(std::chrono::milliseconds(frame % 2 ? 9 : 23));
        frames.step();
        const double time = RippleSchedule::referenceTime(clock.date());
        // Exact equality: on each frame the time is read from the clock rather than added up from
        // frame lengths.
        EXPECT_EQ(schedule.time(), time);
        for (int index = 0; index < 3; ++index) {
            const double phase = RippleSchedule::phase(index, 3, time, 2.8);
            EXPECT_NEAR(rings[index].opacity(), RippleSchedule::opacity(phase), 1e-6);
            EXPECT_NEAR(rings[index].scale(), RippleSchedule::scale(phase), 1e-6);
        }
    }
}
