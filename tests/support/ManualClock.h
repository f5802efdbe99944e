#pragma once

#include "platform/Clock.h"

#include <QObject>
#include <map>

// A clock that moves only when the test says so. Sleepers wake, in deadline order, when
// advance() passes their deadline; like real timers they resume on the event loop.
class ManualClock final : public QObject, public Clock {
    Q_OBJECT
public:
    Duration now() const override { return m_now; }
    // Moves with now(), from a fixed date.
    std::chrono::system_clock::time_point date() const override;
    QCoro::Task<void> sleep(Duration duration, CancellationToken token = {}) override;

    void advance(Duration duration);
    // Number of sleeps waiting right now.
    int pendingSleeps() const { return static_cast<int>(m_sleepers.size()); }

signals:
    void sleepStarted();

private:
    static constexpr Duration start{1'000'000};
    Duration m_now = start;
    std::multimap<Duration, QObject *> m_sleepers;
};
