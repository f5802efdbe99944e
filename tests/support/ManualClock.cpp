/*
 * A test clock whose time moves only in advance(). Each sleep files itself in a multimap keyed by
 * its deadline, advance() wakes those whose deadline has been reached in deadline order, and the
 * sleep takes its own entry out once its wait ends, whether woken or cancelled.
 */
#include "ManualClock.h"

#include "platform/Async.h"

#include <QCoroSignal>
#include <QPointer>

namespace {

class Sleeper : public QObject {
    Q_OBJECT
signals:
    void woken();
};

} // namespace

QCoro::Task<void> ManualClock::sleep(Duration duration, CancellationToken token)
{
    token.throwIfCancelled();
    Sleeper sleeper;
    // Keys repeat when two sleeps share a deadline, which the multimap allows. The returned
    // iterator lets this sleep erase exactly its own entry.
    const auto entry = m_sleepers.emplace(m_now + duration, &sleeper);
    auto wait = Async::SignalOrCancel(&sleeper, &Sleeper::woken, token);
    // A sleep of zero or less is woken through a posted call rather than a direct emit, so the
    // wake arrives from the event loop.
    if (duration <= Duration::zero())
        QMetaObject::invokeMethod(&sleeper, &Sleeper::woken, Qt::QueuedConnection);
    emit sleepStarted();
    // The wait can end after the clock is gone (a cancelled sleep resumes on the event loop).
    const QPointer<ManualClock> self(this);
    try {
        co_await wait;
    } catch (...) {
        if (self)
            m_sleepers.erase(entry);
        throw;
    }
    if (self)
        m_sleepers.erase(entry);
}

std::chrono::system_clock::time_point ManualClock::date() const
{
    // 2024-05-01 12:00:00 UTC.
    constexpr std::chrono::seconds origin{1'714'564'800};
    return std::chrono::system_clock::time_point(origin) + (m_now - start);
}

void ManualClock::advance(Duration duration)
{
    m_now += duration;
    for (const auto &[deadline, sleeper] : m_sleepers) {
        // With now at 1'000'005, a sleeper due at 1'000'003 is woken, and the loop stops at one
        // due at 1'000'010 along with every later one.
        if (deadline > m_now)
            break;
        emit static_cast<Sleeper *>(sleeper)->woken();
    }
}

#include "ManualClock.moc"
