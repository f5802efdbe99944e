#pragma once

#include "Cancellation.h"

#include <QCoroTask>
#include <chrono>

// The one source of time for timed behaviour (watchdogs, polls, retries), so tests can drive
// it by hand.
class Clock {
public:
    using Duration = std::chrono::milliseconds;

    virtual ~Clock() = default;

    // Monotonic time since an arbitrary origin.
    virtual Duration now() const = 0;
    // The calendar date and time: for what follows the date, such as a frame's date.
    virtual std::chrono::system_clock::time_point date() const = 0;
    // Completes after `duration`; throws CancellationError as soon as `token` is cancelled.
    virtual QCoro::Task<void> sleep(Duration duration, CancellationToken token = {}) = 0;

    // The real clock, backed by the steady clock and Qt timers.
    static Clock &system();
};
