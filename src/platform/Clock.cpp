/*
 * Provides the real clock: monotonic milliseconds from the steady clock, wall time from the system
 * clock, and sleeps built on a single-shot timer raced against cancellation.
 */
#include "Clock.h"

#include "Async.h"

#include <QTimer>

namespace {

class SystemClock final : public Clock {
public:
    Duration now() const override
    {
        return std::chrono::duration_cast<Duration>(
            std::chrono::steady_clock::now().time_since_epoch());
    }

    std::chrono::system_clock::time_point date() const override
    {
        return std::chrono::system_clock::now();
    }

    QCoro::Task<void> sleep(Duration duration, CancellationToken token) override
    {
        token.throwIfCancelled();
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        auto wait = Async::SignalOrCancel(&timer, &QTimer::timeout, token);
        // Starting before the co_await is harmless: the timeout can only fire on a later
        // event-loop turn, after await_suspend has connected to it.
        timer.start(duration);
        co_await wait;
    }
};

} // namespace

Clock &Clock::system()
{
    static SystemClock clock;
    return clock;
}
